#pragma once
// State of the settings screen: the appearance choice, the animation (with the left-handed and
// the pause-after-each-step switches) and the two miscellaneous switches, read once from the settings map the screen was opened with and saved at once on
// every change. Also the screen's layout numbers, which depend on the orientation.

#include "model/setting.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace corvella {

/// A sensitivity as stored: the shortest text that reads back to the same number, with at
/// least one decimal (10 → "10.0", 12.25 → "12.25").
QString formatSensitivity(double value);
/// A repeat delay as stored: the whole number of seconds followed by ".0" (7 → "7.0").
QString formatRepeatDelay(double seconds);

class SettingsPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap settings READ settings WRITE setSettings NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString groupValue READ groupValue NOTIFY changed)
    Q_PROPERTY(bool loop READ loop NOTIFY changed)
    Q_PROPERTY(double repeatDelay READ repeatDelay NOTIFY changed)
    Q_PROPERTY(QString repeatDelayLabel READ repeatDelayLabel NOTIFY changed)
    Q_PROPERTY(bool tabCount READ tabCount NOTIFY changed)
    Q_PROPERTY(double sensitivity READ sensitivity NOTIFY changed)
    Q_PROPERTY(bool screenTimeout READ screenTimeout NOTIFY changed)
    Q_PROPERTY(bool leftHanded READ leftHanded NOTIFY changed)
    Q_PROPERTY(bool pauseAfterStep READ pauseAfterStep NOTIFY changed)
    Q_PROPERTY(QVariantList tiles READ tiles CONSTANT)

public:
    using Save = std::function<void(const Setting &)>;

    /// Saves through the registry's SettingsService.
    explicit SettingsPageState(QObject *parent = nullptr);
    SettingsPageState(Save save, QString assetRoot, QObject *parent = nullptr);

    QVariantMap settings() const { return m_settings; }
    /// Reads the map the screen was opened with; later maps are ignored, as the screen keeps
    /// its own state from then on.
    void setSettings(const QVariantMap &settings);
    /// Why the map cannot be shown (a number missing or not decimal); empty when it can.
    QString errorText() const { return m_errorText; }

    QString groupValue() const { return m_groupValue; }
    bool loop() const { return m_loop; }
    double repeatDelay() const { return m_repeatDelay; }
    /// The repeat delay slider's value label: whole seconds followed by "s".
    QString repeatDelayLabel() const;
    bool tabCount() const { return m_tabCount; }
    double sensitivity() const { return m_sensitivity; }
    bool screenTimeout() const { return m_screenTimeout; }
    bool leftHanded() const { return m_leftHanded; }
    bool pauseAfterStep() const { return m_pauseAfterStep; }
    /// The three appearance tiles: picture (file URL), caption (label key), tooltip, mode.
    QVariantList tiles() const { return m_tiles; }

    /// A picture tile: selects the mode and saves it, also when it is already selected.
    Q_INVOKABLE void onPictureTileSelected(const QString &mode);
    /// A radio button: as a tile, but the button that is already on does nothing.
    Q_INVOKABLE void onRadioButtonSelected(const QString &mode);
    Q_INVOKABLE void onSetSensitivity(double value);
    Q_INVOKABLE void onLoopSwitch(bool on);
    Q_INVOKABLE void onRepeatDelay(double value);
    Q_INVOKABLE void onShowTabBarCount(bool on);
    Q_INVOKABLE void onDisableScreenTimeout(bool on);
    Q_INVOKABLE void onLeftHanded(bool on);
    Q_INVOKABLE void onPauseAfterStep(bool on);

    // Layout for a screen of width w and height h; landscape when wider than high.

    /// Width of the appearance rows: the screen's in portrait, two thirds of it in landscape.
    Q_INVOKABLE static double appearanceWidth(double w, double h);
    /// Width of one picture tile: (w - 34) / 4 in portrait, a quarter of the appearance rows
    /// in landscape.
    Q_INVOKABLE static double tileWidth(double w, double h);
    /// Width of the switch rows: the screen's in portrait, (w - 34) * 2 / 3 in landscape.
    Q_INVOKABLE static double switchRowWidth(double w, double h);
    /// Width of the slider rows: the switch rows' and, in landscape, 4 more.
    Q_INVOKABLE static double sliderRowWidth(double w, double h);

signals:
    void changed();

private:
    void readSettings(const QVariantMap &settings);
    void save(const QString &name, const QString &value);
    void selectMode(const QString &mode);

    Save m_save;
    QVariantList m_tiles;
    QVariantMap m_settings;
    bool m_read = false;
    QString m_errorText;
    // The state before the map is read: no mode, every switch off, delay 2, sensitivity 10.
    QString m_groupValue;
    bool m_loop = false;
    double m_repeatDelay = 2;
    bool m_tabCount = false;
    double m_sensitivity = 10;
    bool m_screenTimeout = false;
    bool m_leftHanded = false;
    bool m_pauseAfterStep = false;
};

} // namespace corvella
