#pragma once
// What the app itself fixes about its data: the language codes it can choose, the label keys
// its screens name, the settings it saves, the keys of its JSON records and the images it
// loads by name. The generator writes to these and the asset checker holds the assets to them.

#include <QStringList>

namespace corvella::catalogue {

/// Every language code the app can resolve the device locale to or the user can pick.
inline const QStringList kAppLanguages{
    QStringLiteral("ar_ar"), QStringLiteral("cs_cz"), QStringLiteral("da_da"), QStringLiteral("de_de"),
    QStringLiteral("el_gr"), QStringLiteral("en_gb"), QStringLiteral("en_us"), QStringLiteral("es_es"),
    QStringLiteral("fi_fi"), QStringLiteral("fr_fr"), QStringLiteral("he_il"), QStringLiteral("it_it"),
    QStringLiteral("ja_ja"), QStringLiteral("ko_kr"), QStringLiteral("nl_nl"), QStringLiteral("no_no"),
    QStringLiteral("pl_pl"), QStringLiteral("pt_br"), QStringLiteral("pt_pt"), QStringLiteral("ru_ru"),
    QStringLiteral("sv_sv"), QStringLiteral("tr_tr"), QStringLiteral("zh_cn"), QStringLiteral("zh_tw")};

/// Label keys the screens look up; a language without one of them cannot draw that screen.
inline const QStringList kUsedLabels = [] {
    QStringList keys;
    // clang-format off
    for (const char *key :
         {"ABOK", "ABOUT", "AKA", "ANIMATION", "APPEARANCE", "AUTOMATIC", "CLASSIFICATION", "CONTACT_US", "DARK",
          "DISABLE_SCREEN_TIMEOUT", "EMAIL_BODY_1", "EMAIL_BODY_2", "EMAIL_FRIEND", "EMAIL_SUBJECT",
          "ENABLE_CONTINUOUS", "ENGLISH_NAMES", "FAV_ADD", "FAV_REMOVE", "GLOSSARY", "HISTORY", "KNOT_SINGULAR",
          "LIGHT", "MISCELLANEOUS", "NOTE", "PROBLEM", "RATE_APP", "RELATED", "REPEAT_DELAY", "SEARCH",
          "SELECT_LANGUAGE", "SET_LANGUAGE", "SETTINGS", "SHARE", "SHOW_TABBAR_COUNTS", "SPEED", "STRENGTH",
          "STRUCTURE", "SUGGEST", "SUGGEST_BODY_1", "SUGGEST_BODY_2", "SUGGEST_BODY_3", "SUGGEST_BODY_4",
          "SUGGEST_SUBJECT", "SUPPORT_BODY_1", "SUPPORT_SUBJECT", "SWIPE_SENSITIVITY", "USAGE", "WARNING"})
        keys << QString::fromLatin1(key);
    // clang-format on
    // The knot screen when a knot cannot be shown, or only without its description.
    keys << QStringLiteral("KNOT_UNAVAILABLE") << QStringLiteral("KNOT_UNAVAILABLE_BACK")
         << QStringLiteral("KNOT_UNAVAILABLE_TEXTS");
    // The notices of a repaired working database and the messages when it cannot be used.
    for (const char *key : {"DATA_FAVORITES_LOST", "DATA_KEPT", "DATA_OK", "DATA_REPAIRED", "DATA_SETTINGS_LOST",
                            "DATA_START_FAILED", "DATA_UNWRITABLE"})
        keys << QString::fromLatin1(key);
    // The steps of the tying sequence, the look-alikes and the two teaching settings.
    for (const char *key : {"LEFT_HANDED", "LOOKALIKES", "NEXT_STEP", "PAUSE_AFTER_STEP", "PREVIOUS_STEP", "STEP_OF"})
        keys << QString::fromLatin1(key);
    return keys;
}();

/// Settings the app saves; saving updates an existing row and never inserts one.
inline const QStringList kSettingNames{QStringLiteral("language"),
                                       QStringLiteral("displaymode"),
                                       QStringLiteral("tabbar_count"),
                                       QStringLiteral("continuous_loop"),
                                       QStringLiteral("repeat_delay"),
                                       QStringLiteral("sensitivity"),
                                       QStringLiteral("disable_screen_timeout"),
                                       QStringLiteral("speedfactor"),
                                       QStringLiteral("left_handed"),
                                       QStringLiteral("pause_after_step")};

/// The home screen's three kinds of category, each with a name in every language.
inline const QStringList kCategoryTypes{QStringLiteral("CATEGORY"), QStringLiteral("TYPE"),
                                        QStringLiteral("COLLECTION")};

/// The keys of a knot's English description, in the record's order.
inline const QStringList kDescriptionKeys{
    QStringLiteral("name"),    QStringLiteral("title"),    QStringLiteral("note"),
    QStringLiteral("purpose"), QStringLiteral("usage"),    QStringLiteral("showWarning"),
    QStringLiteral("history"), QStringLiteral("synonyms"), QStringLiteral("related"),
    QStringLiteral("abok"),    QStringLiteral("type"),     QStringLiteral("structure"),
    QStringLiteral("strength")};

/// The keys of the about texts, in the record's order.
inline const QStringList kEulaKeys{
    QStringLiteral("license"), QStringLiteral("contact"), QStringLiteral("abok"), QStringLiteral("cc"),
    QStringLiteral("p1"),      QStringLiteral("p2"),      QStringLiteral("p3"),   QStringLiteral("p4"),
    QStringLiteral("p5"),      QStringLiteral("p6"),      QStringLiteral("p7")};

/// Pictures the settings screen and the navigation menu load by name.
inline const QStringList kRequiredImages{
    QStringLiteral("assets/images/system.png"), QStringLiteral("assets/images/dark.png"),
    QStringLiteral("assets/images/light.png"), QStringLiteral("assets/icon/brenvask-icon.png")};

/// Frames of a knot's sheets: the tying sequence has at least this many, the turn exactly this many.
constexpr int kMinSequenceFrames = 60;
constexpr int kTurnFrames = 72;
constexpr int kMaxSheetSide = 4096;

} // namespace corvella::catalogue
