#pragma once
// State of the diagnostics screen: the version, the notice line and the stored review-prompt
// counters next to the limits of the review-prompt rule, as fixed English lines.

#include "model/review_request.h"
#include "page/review_rule.h"
#include "util/async_value.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace corvella {

class DatabaseService;

/// The six lines of the screen for the stored counters.
QStringList diagnosticsLines(const ReviewRequest &counters);

class DiagnosticsPageState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(corvella::AsyncValue *lines READ lines CONSTANT)

public:
    /// Over the registry's DatabaseService.
    explicit DiagnosticsPageState(QObject *parent = nullptr);
    /// Over `database`, which must outlive the state.
    explicit DiagnosticsPageState(DatabaseService &database, QObject *parent = nullptr);

    /// diagnosticsLines of the counters; pending, then ready or failed.
    AsyncValue *lines() { return &m_lines; }
    /// Reads the counters (again); QML does so when the element is complete.
    void load();

    void classBegin() override {}
    void componentComplete() override { load(); }

private:
    DatabaseService &m_database;
    AsyncValue m_lines;
};

} // namespace corvella
