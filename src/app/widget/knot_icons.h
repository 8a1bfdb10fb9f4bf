#pragma once
// The icons of the shared icon sheet as QML asks for them, by key. Only asked once the home
// screen has seen the registry ready, so the image service is there.

#include "model/sprite_sheet.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvella {

class KnotIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The frame of icon `key` (the sheet's frame key + ".png"). A key without a frame in the
    /// sheet gives an invalid frame, which draws nothing: the row that asked stays without icon.
    Q_INVOKABLE corvella::SpriteFrame frame(const QString &key) const;
};

} // namespace corvella
