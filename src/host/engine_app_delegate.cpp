#include "engine_app_delegate.h"

#include "platform/app_entry.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>
#include <exception>

namespace corvella::host {

namespace {

/// QLibrary repeats the path in front of the loader's own reason; keep only the reason.
QString loaderReason(const QLibrary &library) {
    QString reason = library.errorString();
    const QString prefix = QStringLiteral("Cannot load library %1: ").arg(library.fileName());
    if (reason.startsWith(prefix))
        reason = reason.mid(prefix.size());
    if (reason.startsWith(QLatin1Char('(')) && reason.endsWith(QLatin1Char(')')))
        reason = reason.mid(1, reason.size() - 2);
    // The dynamic loader names the file once more in front of its reason.
    if (const qsizetype colon = reason.indexOf(QStringLiteral(": "));
        reason.startsWith(QLatin1Char('/')) && colon > 0)
        reason = reason.mid(colon + 2);
    return reason.simplified();
}

/// Writes the one line that says why the app could not start. Written directly, not through
/// the message handler, so that it stays exactly one line whatever pattern or rules are set.
bool fail(const QString &message) {
    const QByteArray line = "Corvella: " + message.simplified().toUtf8() + '\n';
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    return false;
}

} // namespace

EngineAppDelegate::EngineAppDelegate() = default;
EngineAppDelegate::~EngineAppDelegate() = default;

bool EngineAppDelegate::didFinishLaunching(QGuiApplication &application, const LaunchOptions &options) {
    Q_UNUSED(application)
    m_engine = std::make_unique<QQmlApplicationEngine>();

    const QString path = options.appLibraryPath;
    if (!QFileInfo::exists(path))
        return fail(QStringLiteral("cannot load the app library %1: no such file").arg(path));

    m_library.setFileName(path);
    // Resolve everything now: a missing symbol is then a load error here, not a crash later.
    m_library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!m_library.load())
        return fail(QStringLiteral("cannot load the app library %1: %2").arg(path, loaderReason(m_library)));

    const auto entry =
        reinterpret_cast<platform::AppEntryPoint>(m_library.resolve(platform::appEntryPointName));
    if (!entry)
        return fail(QStringLiteral("the app library %1 has no entry point %2")
                        .arg(path, QLatin1String(platform::appEntryPointName)));

    int status = 0;
    try {
        status = entry(this, m_engine.get());
    } catch (const std::exception &e) {
        return fail(
            QStringLiteral("the app library %1 failed to start: %2").arg(path, QString::fromUtf8(e.what())));
    } catch (...) {
        return fail(QStringLiteral("the app library %1 failed to start").arg(path));
    }
    if (status != 0)
        return fail(QStringLiteral("the app library %1 did not start (its entry point returned %2)")
                        .arg(path)
                        .arg(status));
    if (m_engine->rootObjects().isEmpty())
        return fail(QStringLiteral("the app library %1 loaded no root object").arg(path));
    return true;
}

QQuickWindow *EngineAppDelegate::rootWindow() const {
    if (!m_engine)
        return nullptr;
    for (QObject *root : m_engine->rootObjects())
        if (auto *window = qobject_cast<QQuickWindow *>(root))
            return window;
    return nullptr;
}

} // namespace corvella::host
