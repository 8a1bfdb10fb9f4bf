// Shared main of every GoogleTest binary: a real QGuiApplication (offscreen) so that
// futures, timers and Qt Quick windows work as they do in the app.
#include <QGuiApplication>
#include <QStandardPaths>

#include <gmock/gmock.h>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
