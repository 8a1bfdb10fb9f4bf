// The desktop services that answer from the system or hand an address to the desktop:
// device facts, the mail composer, the store review, the databases directory, the URL opener.
#include "app_config.h"
#include "services/device_info.h"
#include "services/mail_composer.h"
#include "services/sqlite_database.h"
#include "services/store_review.h"
#include "services/url_opener.h"
#include "support/test_support.h"
#include "url_catcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace corvella::host {
namespace {

using test::UrlCatcher;

// Creates missing parent directories first. Permissions are applied after closing, and only when
// some are given, which is how the test makes its xdg-mime script executable.
void writeFile(const QString &path, const QByteArray &content, QFileDevice::Permissions permissions = {}) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
    file.close();
    if (permissions)
        file.setPermissions(permissions);
}

/// Sets an environment variable for one scope and puts back what was there.
class ScopedEnv {
public:
    // Records whether the variable existed and its old value before overwriting it. m_name is kept
    // as a pointer, so the name must outlive the object, as the string literals used here do.
    ScopedEnv(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        qputenv(name, value);
    }
    // m_had tells an absent variable from one that was set to empty, so the environment is put
    // back exactly as it was.
    ~ScopedEnv() { m_had ? qputenv(m_name, m_old) : qunsetenv(m_name); }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// --- device information -------------------------------------------------------------

TEST(DesktopDeviceInfo, ReadsTheSystemItRunsOn) {
    // Each case builds a fake root with the firmware product name and the two os-release files.
    // The /usr/lib file is read when /etc has none, as the second case shows.
    struct Case {
        const char *label;
        QByteArray productName;  // empty: no firmware file
        QByteArray etcOsRelease; // empty: no file
        QByteArray usrLibOsRelease;
        platform::DeviceFacts expected;
    };
    // The kernel type with its first letter upper-cased, for example "linux" becomes "Linux". This
    // is the system name expected when no os-release file exists.
    const QString kernelName = QSysInfo::kernelType().replace(0, 1, QSysInfo::kernelType().left(1).toUpper());
    // Case 1: a trailing newline is trimmed, NAME_EXTRA must not be taken for NAME, and VERSION_ID
    // gives "12" rather than VERSION's "12 (bookworm)". Case 2: unquoted and single-quoted values.
    // Cases 3 and 4: the CPU architecture stands in for a missing machine name, the kernel version
    // for a missing version, and the kernel name for a missing system name.
    const Case cases[] = {
        {"full system",
         "ThinkPad X1 Carbon\n",
         "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nVERSION=\"12 "
         "(bookworm)\"\n"
         "VERSION_ID=\"12\"\nNAME_EXTRA=nothing\n",
         {},
         {QStringLiteral("ThinkPad X1 Carbon"), QStringLiteral("Debian GNU/Linux"), QStringLiteral("12")}},
        {"vendor os-release only, unquoted",
         "Standard PC\n",
         {},
         "NAME=Fedora Linux\nVERSION_ID='40'\n",
         {QStringLiteral("Standard PC"), QStringLiteral("Fedora Linux"), QStringLiteral("40")}},
        {"rolling release without a version",
         {},
         "NAME=\"Arch Linux\"\n",
         {},
         {QSysInfo::currentCpuArchitecture(), QStringLiteral("Arch Linux"), QSysInfo::kernelVersion()}},
        {"nothing readable",
         {},
         {},
         {},
         {QSysInfo::currentCpuArchitecture(), kernelName, QSysInfo::kernelVersion()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh root per case, so files written for one case are not seen by the next.
        QTemporaryDir root;
        if (!c.productName.isEmpty())
            writeFile(root.filePath(QStringLiteral("sys/devices/virtual/dmi/id/product_name")),
                      c.productName);
        if (!c.etcOsRelease.isEmpty())
            writeFile(root.filePath(QStringLiteral("etc/os-release")), c.etcOsRelease);
        if (!c.usrLibOsRelease.isEmpty())
            writeFile(root.filePath(QStringLiteral("usr/lib/os-release")), c.usrLibOsRelease);

        const platform::DeviceFacts facts = DesktopDeviceInfo::readFacts(root.path());
        EXPECT_EQ(facts.machine, c.expected.machine);
        EXPECT_EQ(facts.systemName, c.expected.systemName);
        EXPECT_EQ(facts.systemVersion, c.expected.systemVersion);
    }

    // And on this machine, something real and nothing borrowed from the phone.
    const platform::DeviceFacts here = corvella::test::await(DesktopDeviceInfo().deviceInfo());
    EXPECT_FALSE(here.machine.isEmpty());
    EXPECT_FALSE(here.systemName.isEmpty());
    EXPECT_FALSE(here.systemVersion.isEmpty());
    EXPECT_FALSE(here.systemName.startsWith(QStringLiteral("iOS")));
}

// --- e-mail composer ---------------------------------------------------------------

QString decodedField(const QUrl &url, const QString &key) {
    // FullyDecoded undoes the percent-encoding, so the value compares equal to the original text.
    return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}

// Recipients are joined with commas into the path. The subject holds &, %, # and + so that any
// missing encoding would split or alter the query. Bare '\n' in the body must become "\r\n", and
// an empty bcc list adds no bcc item.
TEST(DesktopMailComposer, MailtoLinkCarriesEveryFieldIntact) {
    platform::MailRequest request;
    request.recipients = {QStringLiteral("help@corvella.app"), QStringLiteral("second@example.org")};
    request.cc = {QStringLiteral("copy@example.org")};
    request.subject = QStringLiteral("Knots & rope: C++ 100% = fun? #1");
    request.body = QStringLiteral("Line one\nLine two: Käse + Brot\n");

    const QUrl url = DesktopMailComposer::mailtoUrl(request);
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QStringLiteral("help@corvella.app,second@example.org"));
    EXPECT_EQ(decodedField(url, QStringLiteral("subject")), request.subject);
    EXPECT_EQ(decodedField(url, QStringLiteral("cc")), QStringLiteral("copy@example.org"));
    EXPECT_FALSE(QUrlQuery(url).hasQueryItem(QStringLiteral("bcc")));
    EXPECT_EQ(decodedField(url, QStringLiteral("body")),
              QStringLiteral("Line one\r\nLine two: Käse + Brot\r\n"));
    // Many mail apps read a bare '+' as a blank.
    EXPECT_FALSE(url.toEncoded().contains('+'));
}

// For an HTML body the tags are stripped and &amp; is decoded. The break between the two
// paragraphs becomes "\r\n", and the bcc addresses are joined with a comma.
TEST(DesktopMailComposer, HtmlBodyTravelsAsItsText) {
    platform::MailRequest request;
    request.recipients = {QStringLiteral("help@corvella.app")};
    request.bcc = {QStringLiteral("hidden@example.org"), QStringLiteral("other@example.org")};
    request.isHtml = true;
    request.body = QStringLiteral("<p>Hello <b>there</b> &amp; welcome</p><p>Second</p>");

    const QUrl url = DesktopMailComposer::mailtoUrl(request);
    EXPECT_EQ(decodedField(url, QStringLiteral("body")), QStringLiteral("Hello there & welcome\r\nSecond"));
    EXPECT_EQ(decodedField(url, QStringLiteral("bcc")),
              QStringLiteral("hidden@example.org,other@example.org"));
}

// compose hands the link to QDesktopServices, where the catcher receives it. A request with
// attachments fails with a message naming them and opens nothing, so the count stays at 1.
TEST(DesktopMailComposer, ComposeOpensTheLinkButRefusesAttachments) {
    UrlCatcher catcher({QStringLiteral("mailto")});
    DesktopMailComposer composer;
    platform::MailRequest request;
    request.recipients = {QStringLiteral("help@corvella.app")};
    request.subject = QStringLiteral("Hello");

    corvella::test::await(composer.compose(request));
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.first(), DesktopMailComposer::mailtoUrl(request));

    request.attachmentPaths = {QStringLiteral("/tmp/log.txt")};
    EXPECT_TRUE(corvella::test::failureOf(composer.compose(request)).contains(QStringLiteral("attachments")));
    EXPECT_EQ(catcher.opened.size(), 1);
}

// isAvailable asks the xdg-mime found on PATH for the mail handler. Only a non-empty answer from a
// successful run counts as available.
TEST(DesktopMailComposer, AvailableOnlyWhenTheDesktopNamesAMailHandler) {
    struct Case {
        const char *label;
        QByteArray script; // empty: no xdg-mime on the path
        bool expected;
    };
    const Case cases[] = {
        {"handler named", "#!/bin/sh\necho thunderbird.desktop\n", true},
        {"no handler", "#!/bin/sh\necho\n", false},
        {"query fails", "#!/bin/sh\nexit 4\n", false},
        {"no xdg-mime", {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir bin;
        if (!c.script.isEmpty())
            writeFile(bin.filePath(QStringLiteral("xdg-mime")), c.script,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // PATH holds only the temporary directory, so a real xdg-mime is never found. The scripts
        // still run because their #!/bin/sh is an absolute path.
        ScopedEnv path("PATH", bin.path().toLocal8Bit());
        EXPECT_EQ(corvella::test::await(DesktopMailComposer().isAvailable()), c.expected);
    }
}

// --- store review and URL opener ---------------------------------------------------

TEST(DesktopStoreReview, NoPromptOnlyTheStorePage) {
    // No review prompt exists on the desktop, so isAvailable is false and requestReview opens
    // nothing. openStoreListing appends the given id to storeWebBase, and an empty id falls back
    // to AppConfig::appStoreId.
    UrlCatcher catcher({QStringLiteral("https"), QStringLiteral("http")});
    DesktopStoreReview review;

    EXPECT_FALSE(corvella::test::await(review.isAvailable()));
    corvella::test::await(review.requestReview());
    EXPECT_TRUE(catcher.opened.isEmpty());

    corvella::test::await(review.openStoreListing(QStringLiteral("42")));
    corvella::test::await(review.openStoreListing(QString()));
    ASSERT_EQ(catcher.opened.size(), 2);
    EXPECT_EQ(catcher.opened[0], QUrl(AppConfig::storeWebBase + QStringLiteral("42")));
    EXPECT_EQ(catcher.opened[1], QUrl(AppConfig::storeWebBase + AppConfig::appStoreId));
}

TEST(DesktopUrlOpener, HandsTheAddressToTheDesktop) {
    UrlCatcher catcher({QStringLiteral("https")});
    const QUrl link(QStringLiteral("https://corvella.app/knots/bowline"));
    EXPECT_TRUE(corvella::test::await(DesktopUrlOpener().openUrl(link)));
    EXPECT_EQ(catcher.opened, QList<QUrl>{link});
}

// --- SQLite database ---------------------------------------------------------------

TEST(DesktopSqliteDatabase, DatabasesLiveInTheDataDirWhenOneIsGiven) {
    // The given directory does not exist yet, including "nested", so databasesPath must create it
    // with its parents. The inner scope restores the variable before the second half runs.
    QTemporaryDir dir;
    const QString given = dir.filePath(QStringLiteral("nested/data"));
    {
        ScopedEnv dataDir("CORVELLA_DATA_DIR", given.toLocal8Bit());
        const QString path = corvella::test::await(DesktopSqliteDatabase().databasesPath());
        EXPECT_EQ(path, given);
        EXPECT_TRUE(QFileInfo(path).isDir());
    }
    // The variable is set to empty, not removed, and an empty value is treated as not given. The
    // fallback is AppDataLocation plus "/databases", under the test-mode paths enabled in main.
    ScopedEnv noDataDir("CORVELLA_DATA_DIR", QByteArray());
    const QString fallback = corvella::test::await(DesktopSqliteDatabase().databasesPath());
    EXPECT_EQ(fallback, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                            QStringLiteral("/databases"));
}

} // namespace
} // namespace corvella::host
