#pragma once
// How any element asks for a screen. The root owns the one StackView and answers these
// requests; elements deep in a list or a drawer only name the route and its arguments.

#include <QJSValue>
#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace corvella {

class Router : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Opens the named route with its arguments. When the page closes, `onClosed` (a function,
    /// when given) is called with the page's result: its `result` property when it was closed
    /// by going back, nothing when another page replaced it.
    Q_INVOKABLE void open(const QString &route, const QVariantMap &arguments = {},
                          const QJSValue &onClosed = {}) {
        emit openRequested(route, arguments, onClosed);
    }
    /// Opens a page that is not a named route (the search page) with these properties.
    Q_INVOKABLE void openPage(const QUrl &page, const QVariantMap &properties = {}) {
        emit pageRequested(page, properties);
    }
    /// Closes the current page without a result, then opens the named route in its place.
    Q_INVOKABLE void replace(const QString &route, const QVariantMap &arguments = {}) {
        emit replaceRequested(route, arguments);
    }
    /// Closes the current page as its back control does (nothing when only the home is open).
    Q_INVOKABLE void back() { emit backRequested(); }

signals:
    void openRequested(const QString &route, const QVariantMap &arguments, const QJSValue &onClosed);
    void pageRequested(const QUrl &page, const QVariantMap &properties);
    void replaceRequested(const QString &route, const QVariantMap &arguments);
    void backRequested();
};

} // namespace corvella
