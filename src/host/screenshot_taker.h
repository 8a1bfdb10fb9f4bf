#pragma once
// Saves a window's picture once it has settled, for runs without a display.

#include <QObject>
#include <QPointer>
#include <QTimer>

class QQuickWindow;

namespace corvella::host {

class ScreenshotTaker : public QObject {
    Q_OBJECT
public:
    /// The window has settled once it has drawn a frame and then none for this long.
    static constexpr int quietPeriodMs = 1500;
    /// Taken by then at the latest, even if the window keeps drawing (a running animation).
    static constexpr int deadlineMs = 15000;

    ScreenshotTaker(QQuickWindow *window, QString directory, QObject *parent = nullptr);

signals:
    /// The picture was saved (0) or could not be (non-zero, with one line on stderr).
    void finished(int exitCode);

private:
    void onFrameSwapped();
    void take();

    QPointer<QQuickWindow> m_window;
    QString m_directory;
    QTimer m_quiet;
    QTimer m_deadline;
    bool m_taken = false;
};

} // namespace corvella::host
