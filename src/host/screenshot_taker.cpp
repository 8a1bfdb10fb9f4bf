#include "screenshot_taker.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>

#include <cstdio>

namespace corvella::host {

ScreenshotTaker::ScreenshotTaker(QQuickWindow *window, QString directory, QObject *parent)
    : QObject(parent), m_window(window), m_directory(std::move(directory)) {
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(quietPeriodMs);
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(deadlineMs);
    connect(&m_quiet, &QTimer::timeout, this, &ScreenshotTaker::take);
    connect(&m_deadline, &QTimer::timeout, this, &ScreenshotTaker::take);
    // frameSwapped may come from the render thread; the context object queues it here.
    connect(window, &QQuickWindow::frameSwapped, this, &ScreenshotTaker::onFrameSwapped);
    m_deadline.start();
}

void ScreenshotTaker::onFrameSwapped() {
    // Every new frame restarts the quiet period: the first screen fills in as its settings
    // and data arrive, and each arrival draws again.
    if (!m_taken)
        m_quiet.start();
}

void ScreenshotTaker::take() {
    if (m_taken)
        return;
    m_taken = true;
    m_quiet.stop();
    m_deadline.stop();

    const QString path = QDir(m_directory).filePath(QStringLiteral("first-screen.png"));
    QString problem;
    if (!m_window)
        problem = QStringLiteral("the window is gone");
    else if (!QDir().mkpath(m_directory))
        problem = QStringLiteral("cannot create %1").arg(m_directory);
    else if (const QImage picture = m_window->grabWindow(); picture.isNull())
        problem = QStringLiteral("the window could not be grabbed");
    else if (!picture.save(path, "PNG"))
        problem = QStringLiteral("cannot write %1").arg(path);

    if (!problem.isEmpty()) {
        std::fprintf(stderr, "Corvella: no screenshot: %s\n", problem.toUtf8().constData());
        emit finished(1);
        return;
    }
    std::printf("%s\n", path.toUtf8().constData());
    std::fflush(stdout);
    emit finished(0);
}

} // namespace corvella::host
