// The root's named routes in the real app: a page opened with a callback reports how it
// closed, a page put in place of another (a related knot) closes that one without a result,
// and Escape or Alt+Left go back one page at a time, never past the home screen.

#include "model/category.h"
#include "support/running_app.h"

#include <QJSValue>

#include <gtest/gtest.h>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

Category category(const QString &code, const QString &name) {
    Category c;
    c.code = code;
    c.transText = name;
    return c;
}

QVariantMap listArguments(const Category &c) {
    return {{u"category"_s, QVariant::fromValue(c)}, {u"langCode"_s, u"en_us"_s}};
}

} // namespace

TEST(Navigation, ReplacedPagesCloseWithoutAResultAndBackStopsAtHome) {
    test::RunningApp app;
    ASSERT_TRUE(app.waitForHome());
    // Records how each page it was given to closed: "nothing" or the result's text.
    QJSValue closings =
        app.engine.evaluate(u"(function () { const log = []; const f = function (result) {"
                            u" log.push(result === undefined ? 'nothing' : String(result)); };"
                            u" f.log = log; return f; })()"_s);
    ASSERT_TRUE(closings.isCallable());

    const auto open = [&](const Category &c, const QJSValue &onClosed) {
        QVariant page;
        QMetaObject::invokeMethod(app.window, "openRoute", Q_RETURN_ARG(QVariant, page),
                                  Q_ARG(QVariant, u"/KnotListPage"_s), Q_ARG(QVariant, listArguments(c)),
                                  Q_ARG(QVariant, QVariant::fromValue(onClosed)));
    };
    const auto topCategory = [&] { return app.currentPage()->property("category").value<Category>().code; };

    open(category(u"BASIC"_s, u"Basic Knots"_s), closings);
    ASSERT_TRUE(test::waitUntil([&] { return app.depth() == 2; }));
    EXPECT_EQ(topCategory(), u"BASIC"_s);

    // In place of the open page: the page it replaced reports that it closed without a result.
    QMetaObject::invokeMethod(app.window, "replaceRoute", Q_ARG(QVariant, u"/KnotListPage"_s),
                              Q_ARG(QVariant, listArguments(category(u"LOOPS"_s, u"Loops"_s))));
    EXPECT_TRUE(test::waitUntil([&] { return topCategory() == u"LOOPS"_s; }));
    EXPECT_EQ(app.depth(), 2);
    EXPECT_EQ(closings.property(u"log"_s).toVariant().toStringList(), QStringList{u"nothing"_s});

    // Back from it returns to where the first page was opened: the home screen.
    ASSERT_TRUE(app.back());
    EXPECT_EQ(app.currentPage()->objectName(), u"homePage"_s);

    // Alt+Left goes back as Escape does; at the home screen neither does anything.
    open(category(u"BASIC"_s, u"Basic Knots"_s), closings);
    ASSERT_TRUE(test::waitUntil([&] { return app.depth() == 2; }));
    QTest::keyClick(app.window, Qt::Key_Left, Qt::AltModifier);
    ASSERT_TRUE(test::waitUntil([&] { return app.depth() == 1; }));
    EXPECT_EQ(closings.property(u"log"_s).toVariant().toStringList(),
              (QStringList{u"nothing"_s, u"nothing"_s}));
    QTest::keyClick(app.window, Qt::Key_Escape);
    test::waitUntil([] { return false; }, 200);
    EXPECT_EQ(app.depth(), 1);
    EXPECT_EQ(app.currentPage()->objectName(), u"homePage"_s);
}
