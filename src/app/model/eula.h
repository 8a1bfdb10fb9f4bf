#pragma once
// The texts of the about screen in one language.

#include <QString>
#include <QVariantMap>

namespace corvella {

struct Eula {
    Q_GADGET
    Q_PROPERTY(QString license MEMBER license)
    Q_PROPERTY(QString contact MEMBER contact)
    Q_PROPERTY(QString abok MEMBER abok)
    Q_PROPERTY(QString cc MEMBER cc)
    Q_PROPERTY(QString p1 MEMBER p1)
    Q_PROPERTY(QString p2 MEMBER p2)
    Q_PROPERTY(QString p3 MEMBER p3)
    Q_PROPERTY(QString p4 MEMBER p4)
    Q_PROPERTY(QString p5 MEMBER p5)
    Q_PROPERTY(QString p6 MEMBER p6)
    Q_PROPERTY(QString p7 MEMBER p7)

public:
    QString license;
    QString contact;
    QString abok;
    QString cc;
    QString p1;
    QString p2;
    QString p3;
    QString p4;
    QString p5;
    QString p6;
    QString p7;

    /// Reads the eleven texts of the about JSON object, all required.
    static Eula fromMap(const QVariantMap &map);

    friend bool operator==(const Eula &, const Eula &) = default;
};

} // namespace corvella
