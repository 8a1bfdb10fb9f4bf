#pragma once
// State of the knot list screen: coming back from a knot (which may have kept the display
// awake) lets the display sleep again.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvella {

class KnotListPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Releases the screen wake lock.
    explicit KnotListPageState(QObject *parent = nullptr);
};

} // namespace corvella
