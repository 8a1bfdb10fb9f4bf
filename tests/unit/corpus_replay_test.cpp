// Replays the corpus under tests/corpus: every file goes through the entry point of its fuzz
// target (fuzz/<target>_fuzzer.cpp, compiled in here with its entry renamed), one test per
// file. Each input must come back without an abort, an escaping exception or a hang: under a
// second, watched by a watchdog that names the input if it does not come back at all.

#include "corpus_input.h"
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

extern "C" {
int corvella_fuzz_frame_table(const uint8_t *, size_t);
int corvella_fuzz_json_asset(const uint8_t *, size_t);
int corvella_fuzz_markup(const uint8_t *, size_t);
int corvella_fuzz_settings(const uint8_t *, size_t);
int corvella_fuzz_database(const uint8_t *, size_t);
}

namespace {

using Entry = int (*)(const uint8_t *, size_t);

struct Target {
    const char *folder;
    Entry entry;
};

constexpr Target kTargets[] = {
    {"frame_table", corvella_fuzz_frame_table}, {"json_asset", corvella_fuzz_json_asset},
    {"markup", corvella_fuzz_markup},           {"settings", corvella_fuzz_settings},
    {"database", corvella_fuzz_database},
};

struct CorpusCase {
    QString path;
    Entry entry;
    QString name; ///< the test's name: target and file name, as an identifier
};

/// Names the input in gtest's and ctest's output instead of dumping the struct's bytes.
void PrintTo(const CorpusCase &input, std::ostream *os) {
    *os << QDir(QStringLiteral(CORVELLA_CORPUS_DIR)).relativeFilePath(input.path).toStdString();
}

std::vector<CorpusCase> corpusCases() {
    std::vector<CorpusCase> cases;
    for (const Target &target : kTargets) {
        const QString folder = QStringLiteral(CORVELLA_CORPUS_DIR "/") + QString::fromLatin1(target.folder);
        for (const QString &path : corvella::fuzz::corpusFiles(folder)) {
            QString name = QString::fromLatin1(target.folder) + u'_' + QFileInfo(path).fileName();
            for (QChar &c : name)
                if (!c.isLetterOrNumber() || c.unicode() > 127)
                    c = u'_';
            cases.push_back({path, target.entry, name});
        }
    }
    return cases;
}

/// Waits beside one input: says which input is slow after the budget, and ends the process
/// with the input's name if it has not come back long after that (a hang, not a slow input).
class Watchdog {
public:
    Watchdog(const QString &input, std::chrono::milliseconds budget, std::chrono::milliseconds limit)
        : m_input(input.toStdString()), m_thread([this, budget, limit] { watch(budget, limit); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

private:
    void watch(std::chrono::milliseconds budget, std::chrono::milliseconds limit) {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, budget, [this] { return m_done; }))
            return;
        std::fprintf(stderr, "corpus input %s: still running after %lld ms\n", m_input.c_str(),
                     static_cast<long long>(budget.count()));
        if (m_wake.wait_for(lock, limit - budget, [this] { return m_done; }))
            return;
        std::fprintf(stderr, "corpus input %s: hangs (no return after %lld ms)\n", m_input.c_str(),
                     static_cast<long long>(limit.count()));
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }

    std::string m_input;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread; // last: it starts watching once the rest is ready
};

class CorpusReplay : public testing::TestWithParam<CorpusCase> {};

// The time one input may take. An optimised build handles each in well under a second; a
// Debug build under the sanitizers runs the same code several times slower, and the bound is
// there to catch a hang or a blow-up in the size of the input, not to time the code.
#ifdef NDEBUG
constexpr auto kInputBudget = 1s;
#else
constexpr auto kInputBudget = 10s;
#endif

TEST_P(CorpusReplay, InputIsHandledQuicklyWithoutFault) {
    const CorpusCase &input = GetParam();
    const QString file = QDir(QStringLiteral(CORVELLA_CORPUS_DIR)).relativeFilePath(input.path);
    const QByteArray bytes = corvella::fuzz::corpusInput(
        input.path, corvella::test::fixtureAssetRoot() + QStringLiteral("/assets/knots.db"));
    const auto start = std::chrono::steady_clock::now();
    {
        Watchdog watchdog(file, kInputBudget, 30 * kInputBudget);
        EXPECT_NO_THROW(input.entry(reinterpret_cast<const uint8_t *>(bytes.constData()), bytes.size()))
            << file.toStdString();
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, kInputBudget) << file.toStdString() << " took "
                           << std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() << " ms";
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusReplay, testing::ValuesIn(corpusCases()),
                         [](const testing::TestParamInfo<CorpusCase> &info) { return info.param.name.toStdString(); });

} // namespace
