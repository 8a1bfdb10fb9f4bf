// The desktop share sheet: refuses an empty text, shows the text near its anchor, copies it
// to the clipboard and closes.
#include "services/share_sheet.h"
#include "support/test_support.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>

#include <gtest/gtest.h>

namespace corvella::host {
namespace {

// The sheet is found among the top-level windows by its objectName. The result is nullptr when no
// such window exists or it is not a QQuickView.
QQuickView *findSheet() {
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window->objectName() == QLatin1String("shareSheet"))
            return qobject_cast<QQuickView *>(window);
    return nullptr;
}

// Emits the button's clicked signal directly, with no mouse event, so the result does not depend
// on where the button is laid out.
void click(QQuickView *sheet, const char *buttonName) {
    QObject *button = sheet->rootObject()->findChild<QObject *>(QLatin1String(buttonName));
    ASSERT_NE(button, nullptr) << buttonName;
    QMetaObject::invokeMethod(button, "clicked");
}

// An empty text is refused before any window is made.
TEST(DesktopShareSheet, RefusesAnEmptyText) {
    DesktopShareSheet share;
    EXPECT_FALSE(corvella::test::failureOf(share.share(QString(), QStringLiteral("Bowline"), {})).isEmpty());
    EXPECT_EQ(findSheet(), nullptr);
}

TEST(DesktopShareSheet, ShowsTheTextCopiesItAndCloses) {
    DesktopShareSheet share;
    const QString link = QStringLiteral("https://corvella.app/knots/bowline");
    corvella::test::await(share.share(link, QStringLiteral("Bowline"), QRectF(40, 60, 48, 48)));

    QQuickView *sheet = findSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->title(), QStringLiteral("Bowline"));
    // The anchor is (40, 60, 48, 48): x stays 40 and y is 60 + 48 = 108, the anchor's bottom edge.
    EXPECT_EQ(sheet->position(), QPoint(40, 108)); // just below the anchor
    EXPECT_EQ(sheet->rootObject()->findChild<QObject *>(QStringLiteral("sharedTextArea"))->property("text"),
              link);

    // The clipboard is cleared first, so the text read afterwards can only have come from the copy
    // button.
    QGuiApplication::clipboard()->clear();
    click(sheet, "copyButton");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link);

    click(sheet, "closeButton");
    EXPECT_FALSE(sheet->isVisible());

    // The next share reuses the window with the new text.
    const QString other = QStringLiteral("https://corvella.app/knots/clove-hitch");
    corvella::test::await(share.share(other, QStringLiteral("Clove hitch"), {}));
    // The same window object comes back with the new text, and the "copied" flag from the earlier
    // copy is reset to false.
    EXPECT_EQ(findSheet(), sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->rootObject()->property("sharedText").toString(), other);
    EXPECT_FALSE(sheet->rootObject()->property("copied").toBool());
}

TEST(DesktopShareSheet, StaysOnScreenWhenAnchoredAtItsEdge) {
    DesktopShareSheet share;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A 10 x 10 anchor in the bottom-right corner of the available area. Placing the sheet below
    // it would put the sheet off screen, so the sheet must be moved back inside.
    const QRectF corner(screen.right() - 10, screen.bottom() - 10, 10, 10);
    corvella::test::await(share.share(QStringLiteral("text"), QStringLiteral("subject"), corner));

    QQuickView *sheet = findSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(screen.contains(sheet->geometry())) << sheet->geometry().x() << "," << sheet->geometry().y();
}

} // namespace
} // namespace corvella::host
