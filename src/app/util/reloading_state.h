#pragma once
// Base of the state objects that load data from their inputs (a language, a category code, a
// rebuild counter). Any number of input changes within one turn of the event loop make one
// load on the next turn, so a page whose bindings settle one by one queries once, with all of
// its new inputs, and a save issued in the same turn is already queued ahead of that load.

#include <QObject>
#include <QtQml/qqmlparserstatus.h>

namespace corvella {

class ReloadingState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)

public:
    explicit ReloadingState(QObject *parent = nullptr);

    /// Asks for a load on the next turn of the event loop. Made from QML, the state waits for
    /// its component to complete, so its first load sees every initial input.
    void scheduleReload();

protected:
    /// Starts the load from the current inputs.
    virtual void reload() = 0;

    void classBegin() override;
    void componentComplete() override;

private:
    bool m_complete = true; // false only between classBegin and componentComplete
    bool m_scheduled = false;
};

} // namespace corvella
