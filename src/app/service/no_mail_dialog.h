#pragma once
// The fixed texts of the dialog shown instead of the e-mail composer when the device has no
// mail app. English in every language, as the support address is the way out.

#include "app_config.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace corvella {

/// A screen declares `property noMailDialog dialog` and binds the dialog's texts to it.
struct NoMailDialog {
    Q_GADGET
    QML_VALUE_TYPE(noMailDialog)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString button MEMBER button CONSTANT)

public:
    QString title = QStringLiteral("Email App Not Found");
    QString text =
        QStringLiteral("Default email app is unavailable. Please contact us at ") + AppConfig::supportEmail;
    /// The one button; it closes the dialog.
    QString button = QStringLiteral("OK");
};

} // namespace corvella
