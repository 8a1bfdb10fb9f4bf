// The floor under the app's cold start: a bare Qt Quick window built by the same build, in the
// app's window size and Material style, with a title bar and one line of text, on the same
// platform plugin. It quits as soon as its first frame is shown. bench_cold_start starts it as
// a child beside the real app.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <cstdlib>

namespace {

const char *const kWindow = R"(
import QtQuick
import QtQuick.Controls.Material

ApplicationWindow {
    width: 412
    height: 915
    visible: true
    header: ToolBar {
        Label {
            anchors.centerIn: parent
            text: "Corvella"
        }
    }
    Label {
        anchors.centerIn: parent
        text: "Knots"
    }
}
)";

} // namespace

int main(int argc, char **argv) {
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData(kWindow);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 2;
    // Shown: the frame is on screen. Called on the thread that rendered it.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [] { std::_Exit(0); }, Qt::DirectConnection);
    QTimer::singleShot(30000, [] { std::_Exit(3); });
    return application.exec();
}
