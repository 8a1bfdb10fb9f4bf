// Descriptive markup where it once hurt: reading the hostile texts the tests replay, and a
// window laying out a section that holds a 1 MiB word.

#include "service/theme.h"
#include "support/adversarial_markup.h"
#include "util/text_util.h"
#include "widget/description_text.h"

#include <QGuiApplication>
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
BENCHMARK(BM_ParseHostileMarkup)->DenseRange(0, int(corvella::test::adversarialMarkup().size()) - 1)
    ->Unit(benchmark::kMillisecond);

/// A window 375 wide showing one rich text the way a descriptive section does.
struct SectionWindow {
    SectionWindow(const char *wrapMode) {
        window.resize(375, 812);
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQuick\nText { width: 375; textFormat: Text.RichText; wrapMode: ") +
                              wrapMode + " }",
                          QUrl());
        text.reset(qobject_cast<QQuickItem *>(component.create()));
        text->setParentItem(window.contentItem());
        window.show();
    }
    /// Sets `rich` and draws one frame.
    void show(const QString &rich) {
        text->setProperty("text", rich);
        window.grabWindow();
    }
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> text;
};

/// A usage text of one 1 MiB word through the app's path (markup reading, then the section's
/// rich text), laid out and drawn; `range(0)` picks the wrap mode.
void BM_LayoutLongWord(benchmark::State &state) {
    const char *mode = state.range(0) == 0 ? "Text.WrapAtWordBoundaryOrAnywhere" : "Text.Wrap";
    state.SetLabel(mode);
    const corvella::Theme theme = corvella::makeLightTheme();
    const QString rich = corvella::getRichDescriptionText(theme, QStringLiteral("Uses"),
                                                          QString::fromLatin1(corvella::test::longWord()));
    SectionWindow section(mode);
    for (auto _ : state) {
        section.show(QString());
        section.show(rich);
    }
    state.counters["height"] = section.text->height();
}
BENCHMARK(BM_LayoutLongWord)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
