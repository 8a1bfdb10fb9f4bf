// Descriptive markup where it once hurt: reading the hostile texts the tests replay, and a
// window laying out a section that holds a 1 MiB word.

#include "service/theme.h"
#include "support/adversarial_markup.h"
#include "util/text_util.h"
#include "widget/description_text.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <memory>

using corvella::TextUtil;

namespace {

void BM_ParseHostileMarkup(benchmark::State &state) {
    const auto input = corvella::test::adversarialMarkup().at(std::size_t(state.range(0)));
    state.SetLabel(input.name);
    for (auto _ : state)
        benchmark::DoNotOptimize(TextUtil::parseHtmlBytes(input.bytes));
    state.SetBytesProcessed(state.iterations() * input.bytes.size());
}
BENCHMARK(BM_ParseHostileMarkup)
    ->DenseRange(0, int(corvella::test::adversarialMarkup().size()) - 1)
    ->Unit(benchmark::kMillisecond);

/// A window 375 wide showing one text item.
struct TextWindow {
    explicit TextWindow(const QByteArray &item) {
        window.resize(375, 812);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n" + item, QUrl());
        text.reset(qobject_cast<QQuickItem *>(component.create()));
        text->setParentItem(window.contentItem());
        window.show();
    }
    /// Sets `shown` and draws one frame.
    void show(const QString &shown) {
        text->setProperty("text", shown);
        window.grabWindow();
    }
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> text;
};

void layout(benchmark::State &state, const QByteArray &item, const QString &shown) {
    TextWindow window(item);
    for (auto _ : state) {
        window.show(QString());
        window.show(shown);
    }
    state.counters["height"] = window.text->height();
}

QString word(qsizetype length) {
    return QString::fromLatin1(corvella::test::longWord().first(length));
}

/// A usage text of one 1 MiB word through the app's path: the markup reading, then the
/// section's rich text, laid out and drawn.
void BM_LayoutLongWordSection(benchmark::State &state) {
    const QString rich =
        corvella::getRichDescriptionText(corvella::makeLightTheme(), QStringLiteral("Uses"), word(1 << 20));
    layout(state,
           "Text { width: 375; textFormat: Text.RichText; wrapMode: Text.WrapAtWordBoundaryOrAnywhere }",
           rich);
}
BENCHMARK(BM_LayoutLongWordSection)->Unit(benchmark::kMillisecond)->Iterations(3);

/// A plain wrapping text of a word of `range(0)` characters, uncapped: what layout costs
/// without the cap.
void BM_LayoutWordUncapped(benchmark::State &state) {
    layout(state, "Text { width: 375; wrapMode: Text.WrapAtWordBoundaryOrAnywhere }", word(state.range(0)));
}
BENCHMARK(BM_LayoutWordUncapped)
    ->Arg(10'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

/// A one-line title elided on the right, holding a 1 MiB word, capped as the screens cap it
/// and uncapped.
void BM_LayoutElidedTitle(benchmark::State &state) {
    const QString title = word(1 << 20);
    layout(state, "Text { width: 375; elide: Text.ElideRight }",
           state.range(0) ? TextUtil::capDisplayLength(title) : title);
}
BENCHMARK(BM_LayoutElidedTitle)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("corvella.text.warning=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
