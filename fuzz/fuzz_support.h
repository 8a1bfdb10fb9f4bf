#pragma once
// Shared by the fuzz targets: the application object some of the code needs, the input as text,
// and a scratch folder. A target runs the same under libFuzzer (its own process, no application
// yet) and inside the corpus replay test (whose main has made a QGuiApplication already).

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace corvella::fuzz {

/// Makes an offscreen QGuiApplication, as the tests' main does, unless an application exists;
/// it lives until the process ends.
inline void ensureApplication() {
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "corvella_fuzz";
    static char *argv[] = {name, nullptr};
    static auto *app = new QGuiApplication(argc, argv);
    (void)app;
}

/// The input bytes, not copied; valid for the call only.
inline QByteArray bytesOf(const uint8_t *data, size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

/// A fresh empty folder, removed with everything in it when the object goes. In memory where the
/// machine has /dev/shm: the database code syncs its files, which costs little there.
inline std::unique_ptr<QTemporaryDir> scratchFolder() {
    const QString shm = QStringLiteral("/dev/shm");
    if (QDir(shm).exists() && QFileInfo(shm).isWritable()) {
        auto folder = std::make_unique<QTemporaryDir>(shm + QStringLiteral("/corvella-fuzz-XXXXXX"));
        if (folder->isValid())
            return folder;
    }
    return std::make_unique<QTemporaryDir>();
}

} // namespace corvella::fuzz
