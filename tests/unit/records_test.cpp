// The records: reading database rows and JSON objects, the lenient readings, the map and text forms.
#include "model/category.h"
#include "model/category_type.h"
#include "model/eula.h"
#include "model/knot.h"
#include "model/knot_detail_data.h"
#include "model/language.h"
#include "model/record_map.h"
#include "model/review_request.h"
#include "model/setting.h"
#include "model/translation.h"
#include "model/type_error.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace corvella {
namespace {

// Rows come from SQLite with 64-bit integers; NULL arrives as an invalid QVariant.
QVariant integer(qint64 value) {
    // QVariant(qint64) has the LongLong type, which differs from the int type of QVariant(7). The
    // favorite cases use both kinds.
    return QVariant(value);
}

// This is a complete, valid knot row. Tests derive bad rows from it with with() and without(), so
// only the changed key can cause a failure.
QVariantMap knotRow() {
    return {
        {u"knotId"_s, integer(7)},      {u"name"_s, u"bowline"_s},    {u"image"_s, u"bowline"_s},
        {u"abok"_s, integer(1010)},     {u"favorite"_s, integer(1)},  {u"initAngle"_s, integer(-30)},
        {u"zoomAngle"_s, integer(90)},  {u"zoomFactor"_s, 1.5},       {u"langCode"_s, u"en_us"_s},
        {u"transText"_s, u"Bowline"_s}, {u"sortOrder"_s, integer(0)},
    };
}

// The count of 12 is what CountIsZeroWhenAbsentOrNull removes or nulls.
QVariantMap categoryRow() {
    return {
        {u"name"_s, u"climbing"_s},   {u"code"_s, u"CLIMB"_s},     {u"image"_s, u"climbing"_s},
        {u"type"_s, u"CATEGORY"_s},   {u"langCode"_s, u"de_de"_s}, {u"transText"_s, u"Klettern"_s},
        {u"sortOrder"_s, integer(3)}, {u"count"_s, integer(12)},
    };
}

// An invalid QVariant for lastReviewRequestDate stands for the SQL NULL before any review request.
QVariantMap reviewRow() {
    return {
        {u"reviewRequestCount"_s, integer(0)},
        {u"lastReviewRequestDate"_s, QVariant()},
        {u"knotsViewedCount"_s, integer(5)},
        {u"appOpenedCount"_s, integer(2)},
    };
}

// A knot's descriptive JSON object, read the way the asset layer reads it.
QVariantMap detailJson() {
    // JSON numbers become doubles after toVariant, so unknownKey arrives as a real. It is absent
    // from the expected text form. The abok field is text here, unlike the knot row's integer.
    const QByteArray json = R"({
        "name": "bowline", "title": "Bowline", "note": "", "purpose": "loop",
        "usage": "Makes a fixed loop.", "showWarning": true, "history": "Old.",
        "synonyms": ["King of knots", "Bowlin"], "related": ["sheet_bend"],
        "abok": "1010", "type": "LOOP", "structure": "", "strength": "Good",
        "unknownKey": 42
    })";
    return QJsonDocument::fromJson(json).toVariant().toMap();
}

// Both helpers take the map by value, so the fixture is copied and the caller's map is left
// unchanged. Inserting a key that already exists replaces its value.
QVariantMap with(QVariantMap map, const QString &key, const QVariant &value) {
    map.insert(key, value);
    return map;
}

QVariantMap without(QVariantMap map, const QString &key) {
    map.remove(key);
    return map;
}

// The text form starts with transText, then lists the keys in row order. favorite prints as 1, as
// it came from the row.
TEST(KnotTest, ReadsARowAndWritesItsTextForm) {
    const Knot knot = Knot::fromMap(knotRow());
    EXPECT_EQ(knot.knotId, 7);
    EXPECT_EQ(knot.initAngle, -30);
    EXPECT_TRUE(knot.favorite);
    EXPECT_EQ(knot.toString(),
              u"Bowline: {knotId: 7, name: bowline, image: bowline, abok: 1010, favorite: 1, "
              u"initAngle: -30, zoomAngle: 90, zoomFactor: 1.5, langCode: en_us, "
              u"transText: Bowline, sortOrder: 0}"_s);
}

TEST(KnotTest, FavoriteIsTrueOnlyForTheInteger1) {
    // Only an integer equal to 1 counts, in either the qint64 or the int kind. Text "1", real 1.0,
    // bool true and 2 all read as false rather than throwing, unlike required keys.
    const std::pair<QVariant, bool> cases[] = {
        {integer(1), true},
        {QVariant(1), true},
        {integer(0), false},
        {QVariant(), false},
        {QVariant::fromValue(nullptr), false},
        {u"1"_s, false},
        {1.0, false},
        {true, false},
        {integer(2), false},
    };
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(Knot::fromMap(with(knotRow(), u"favorite"_s, value)).favorite, expected)
            << valueText(value).toStdString();
    EXPECT_FALSE(Knot::fromMap(without(knotRow(), u"favorite"_s)).favorite);
}

TEST(KnotTest, ToMapWritesFavoriteAsInteger) {
    Knot knot = Knot::fromMap(knotRow());
    // Whatever the bool, toMap writes favorite as a LongLong 1 or 0, the same kind a SQLite row
    // carries, so it reads back as the same value.
    for (const bool favorite : {true, false}) {
        knot.favorite = favorite;
        const QVariant written = toVariantMap(knot.toMap()).value(u"favorite"_s);
        EXPECT_EQ(written.metaType().id(), QMetaType::LongLong);
        EXPECT_EQ(written.toLongLong(), favorite ? 1 : 0);
    }
}

TEST(KnotTest, ZoomFactorReadsAnyDecimalTextForm) {
    // zoomFactor accepts integers, reals and decimal text. Integer 2 reads as 2.0, and the text
    // form prints it as "2.0".
    const std::pair<QVariant, double> cases[] = {
        {integer(2), 2.0},
        {u"1.5"_s, 1.5},
        {0.75, 0.75},
        {u"3"_s, 3.0},
    };
    for (const auto &[value, expected] : cases) {
        const Knot knot = Knot::fromMap(with(knotRow(), u"zoomFactor"_s, value));
        EXPECT_DOUBLE_EQ(knot.zoomFactor, expected) << valueText(value).toStdString();
    }
    EXPECT_TRUE(
        Knot::fromMap(with(knotRow(), u"zoomFactor"_s, integer(2))).toString().contains(u"zoomFactor: 2.0,"));

    // Null, letters, empty text, a bool, a one-element list and the text "inf" are all refused
    // with TypeError.
    const QVariant refused[] = {QVariant(), u"abc"_s, u""_s, true, QVariantList{u"1.5"_s}, u"inf"_s};
    for (const QVariant &value : refused)
        EXPECT_THROW(Knot::fromMap(with(knotRow(), u"zoomFactor"_s, value)), TypeError)
            << valueText(value).toStdString();
    // Unlike favorite, a missing zoomFactor throws.
    EXPECT_THROW(Knot::fromMap(without(knotRow(), u"zoomFactor"_s)), TypeError);
}

// Each required key fails when absent, null or of another kind; these are the kinds the stores mix up.
TEST(RecordsTest, RequiredKeysRejectAbsentNullAndOtherKinds) {
    // Wrapping each read in a std::function lets one loop check that every case throws TypeError
    // and name the case that does not.
    struct Case {
        const char *what;
        std::function<void()> read;
    };
    // Null is tested in both forms, the invalid QVariant and QVariant::fromValue(nullptr). A list
    // that mixes text and an integer is refused as a whole, and the int 1 is refused where a bool
    // is expected.
    const Case cases[] = {
        {"knot id as text", [] { Knot::fromMap(with(knotRow(), u"knotId"_s, u"7"_s)); }},
        {"knot id as real", [] { Knot::fromMap(with(knotRow(), u"knotId"_s, 7.0)); }},
        {"knot name null", [] { Knot::fromMap(with(knotRow(), u"name"_s, QVariant())); }},
        {"knot name json null",
         [] { Knot::fromMap(with(knotRow(), u"name"_s, QVariant::fromValue(nullptr))); }},
        {"knot name as integer", [] { Knot::fromMap(with(knotRow(), u"name"_s, integer(3))); }},
        {"knot sort order absent", [] { Knot::fromMap(without(knotRow(), u"sortOrder"_s)); }},
        {"detail strength absent", [] { KnotDetailData::fromMap(without(detailJson(), u"strength"_s)); }},
        {"detail showWarning as 1", [] { KnotDetailData::fromMap(with(detailJson(), u"showWarning"_s, 1)); }},
        {"detail synonyms as text",
         [] { KnotDetailData::fromMap(with(detailJson(), u"synonyms"_s, u"x"_s)); }},
        {"detail related holding integer",
         [] {
             KnotDetailData::fromMap(with(detailJson(), u"related"_s, QVariantList{u"a"_s, 2}));
         }},
        {"category count as text", [] { Category::fromMap(with(categoryRow(), u"count"_s, u"3"_s)); }},
        {"category type absent", [] { Category::fromMap(without(categoryRow(), u"type"_s)); }},
        {"review counter null",
         [] { ReviewRequest::fromMap(with(reviewRow(), u"appOpenedCount"_s, QVariant())); }},
        {"review date as integer",
         [] { ReviewRequest::fromMap(with(reviewRow(), u"lastReviewRequestDate"_s, integer(1))); }},
        {"setting value null",
         [] {
             Setting::fromMap({{u"name"_s, u"theme"_s}, {u"value"_s, QVariant()}});
         }},
        {"language name absent",
         [] {
             Language::fromMap({{u"code"_s, u"en_us"_s}});
         }},
        {"category type objId absent",
         [] {
             CategoryType::fromMap({{u"transText"_s, u"Typ"_s}});
         }},
        {"translation sort order as text",
         [] {
             Translation::fromMap({{u"objId"_s, u"A"_s},
                                   {u"objType"_s, u"LABEL"_s},
                                   {u"langCode"_s, u"en_us"_s},
                                   {u"transText"_s, u"a"_s},
                                   {u"sortOrder"_s, u"0"_s}});
         }},
    };
    for (const Case &c : cases)
        EXPECT_THROW(c.read(), TypeError) << c.what;
}

TEST(RecordsTest, TypeErrorNamesRecordKeyExpectedAndFound) {
    // A read that succeeds returns "no error", so a missing throw shows up as a mismatched
    // message. The message format is "<Record>.fromMap: key "<key>" expected <kind>, found
    // <kind>", with "nothing (key absent)" for a missing key and "real" for 2.5.
    const auto messageOf = [](const std::function<void()> &read) {
        try {
            read();
        } catch (const TypeError &e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(messageOf([] { Knot::fromMap(with(knotRow(), u"name"_s, QVariant())); }),
              R"(Knot.fromMap: key "name" expected text, found null)");
    EXPECT_EQ(messageOf([] { KnotDetailData::fromMap(without(detailJson(), u"strength"_s)); }),
              R"(KnotDetailData.fromMap: key "strength" expected text, found nothing (key absent))");
    EXPECT_EQ(messageOf([] { Category::fromMap(with(categoryRow(), u"sortOrder"_s, 2.5)); }),
              R"(Category.fromMap: key "sortOrder" expected integer, found real)");
}

TEST(KnotDetailDataTest, ReadsJsonAndWritesItsTextForm) {
    // fromMap leaves englishNames and relatedKnots empty even though related holds sheet_bend. The
    // text form shows the empty note and structure as nothing after the colon.
    const KnotDetailData data = KnotDetailData::fromMap(detailJson());
    EXPECT_EQ(data.synonyms, (QStringList{u"King of knots"_s, u"Bowlin"_s}));
    EXPECT_TRUE(data.englishNames.isEmpty());
    EXPECT_TRUE(data.relatedKnots.isEmpty());
    EXPECT_EQ(data.toString(),
              u"Bowline: {name: bowline, title: Bowline, note: , purpose: loop, usage: Makes a fixed loop., "
              u"showWarning: true, history: Old., synonyms: [King of knots, Bowlin], related: [sheet_bend], "
              u"abok: 1010, type: LOOP, structure: , strength: Good}"_s);
}

// langCode, warning and typeLabel are not in the JSON. Their getters throw std::logic_error until
// the matching setter runs, and an empty warning still counts as set.
TEST(KnotDetailDataTest, SetLaterFieldsThrowUntilSet) {
    KnotDetailData data = KnotDetailData::fromMap(detailJson());
    EXPECT_THROW(data.langCode(), std::logic_error);
    EXPECT_THROW(data.warning(), std::logic_error);
    EXPECT_THROW(data.typeLabel(), std::logic_error);

    data.setLangCode(u"fr_fr"_s);
    data.setWarning(u""_s);
    data.setTypeLabel(u"Boucle"_s);
    EXPECT_EQ(data.langCode(), u"fr_fr"_s);
    EXPECT_EQ(data.warning(), u""_s);
    EXPECT_EQ(data.typeLabel(), u"Boucle"_s);
    // They never leak into the map form.
    EXPECT_EQ(data.toMap().size(), 13);
}

// Only absence and null are lenient here, since a count given as text still throws as a
// required-key case.
TEST(CategoryTest, CountIsZeroWhenAbsentOrNull) {
    EXPECT_EQ(Category::fromMap(categoryRow()).count, 12);
    EXPECT_EQ(Category::fromMap(without(categoryRow(), u"count"_s)).count, 0);
    EXPECT_EQ(Category::fromMap(with(categoryRow(), u"count"_s, QVariant())).count, 0);
    EXPECT_EQ(Category::fromMap(categoryRow()).toString(),
              u"CLIMB: {name: climbing, code: CLIMB, image: climbing, type: CATEGORY, langCode: de_de, "
              u"transText: Klettern, sortOrder: 3, count: 12}"_s);
}

// A null date stays null. toMap writes it back as an invalid QVariant, not empty text, and the
// text form prints "null".
TEST(ReviewRequestTest, NullDateStaysNull) {
    ReviewRequest request = ReviewRequest::fromMap(reviewRow());
    EXPECT_TRUE(request.lastReviewRequestDate.isNull());
    EXPECT_FALSE(toVariantMap(request.toMap()).value(u"lastReviewRequestDate"_s).isValid());
    EXPECT_EQ(
        request.toString(),
        u"{reviewRequestCount: 0, lastReviewRequestDate: null, knotsViewedCount: 5, appOpenedCount: 2}"_s);

    // Date text is kept as the same string, with no parsing or reformatting.
    request =
        ReviewRequest::fromMap(with(reviewRow(), u"lastReviewRequestDate"_s, u"2024-03-01 10:20:30.123"_s));
    EXPECT_EQ(request.lastReviewRequestDate, u"2024-03-01 10:20:30.123"_s);
    // An empty text is a value, not the null before the first request.
    EXPECT_FALSE(ReviewRequest::fromMap(with(reviewRow(), u"lastReviewRequestDate"_s, QVariant(QString())))
                     .lastReviewRequestDate.isNull());
}

TEST(RecordsTest, SmallRecordsTextForms) {
    // The extra key is ignored and does not appear in the text form, which starts "objType/objId".
    const QVariantMap translationRow = {
        {u"objId"_s, u"FAV_ADD"_s},   {u"objType"_s, u"LABEL"_s},   {u"langCode"_s, u"en_us"_s},
        {u"transText"_s, u"Added"_s}, {u"sortOrder"_s, integer(0)}, {u"extra"_s, integer(9)},
    };
    EXPECT_EQ(
        Translation::fromMap(translationRow).toString(),
        u"LABEL/FAV_ADD: {objId: FAV_ADD, objType: LABEL, langCode: en_us, transText: Added, sortOrder: 0}"_s);

    const CategoryType type = CategoryType::fromMap({{u"objId"_s, u"TYPE"_s}, {u"transText"_s, u"Types"_s}});
    EXPECT_EQ(type.toString(), u"TYPE: {objId: TYPE, transText: Types}"_s);

    // The Setting text form is "name: value", while its map form goes through mapText with both
    // key names.
    const Setting setting(u"displayMode"_s, u"dark"_s);
    EXPECT_EQ(setting.toString(), u"displayMode: dark"_s);
    EXPECT_EQ(mapText(setting.toMap()), u"{name: displayMode, value: dark}"_s);

    // A non-Latin name is kept as given.
    const Language language = Language::fromMap({{u"code"_s, u"he_il"_s}, {u"name"_s, u"עברית"_s}});
    EXPECT_EQ(language.name, u"עברית"_s);
}

// Every value is set to its key in upper case, then each of the 11 keys is dropped in turn, and
// each drop must throw.
TEST(RecordsTest, EulaNeedsAllElevenTexts) {
    const QStringList keys = {u"license"_s, u"contact"_s, u"abok"_s, u"cc"_s, u"p1"_s, u"p2"_s,
                              u"p3"_s,      u"p4"_s,      u"p5"_s,   u"p6"_s, u"p7"_s};
    QVariantMap json;
    for (const QString &key : keys)
        json.insert(key, key.toUpper());
    const Eula eula = Eula::fromMap(json);
    EXPECT_EQ(eula.license, u"LICENSE"_s);
    EXPECT_EQ(eula.p7, u"P7"_s);
    for (const QString &key : keys)
        EXPECT_THROW(Eula::fromMap(without(json, key)), TypeError) << key.toStdString();
}

// Reading back what toMap wrote gives the same record: catches a key spelt differently on the two sides.
TEST(RecordsTest, ToMapReadsBackThroughFromMap) {
    Knot knot = Knot::fromMap(knotRow());
    // favorite is set to false so the round trip also covers the 0 that toMap writes, since
    // knotRow holds 1.
    knot.favorite = false;
    EXPECT_EQ(Knot::fromMap(toVariantMap(knot.toMap())), knot);

    const KnotDetailData data = KnotDetailData::fromMap(detailJson());
    EXPECT_EQ(KnotDetailData::fromMap(toVariantMap(data.toMap())), data);

    const Category category = Category::fromMap(categoryRow());
    EXPECT_EQ(Category::fromMap(toVariantMap(category.toMap())), category);

    // Both the null date and a set date must survive the round trip.
    for (const QVariant &date : {QVariant(), QVariant(u"2024-03-01 10:20:30.123"_s)}) {
        const ReviewRequest request =
            ReviewRequest::fromMap(with(reviewRow(), u"lastReviewRequestDate"_s, date));
        EXPECT_EQ(ReviewRequest::fromMap(toVariantMap(request.toMap())), request);
    }

    // Records built directly, not read from a map, must round-trip too.
    const Translation translation{u"KNOT"_s, u"LABEL"_s, u"en_us"_s, u"Knot"_s, 2};
    EXPECT_EQ(Translation::fromMap(toVariantMap(translation.toMap())), translation);
    const CategoryType type{u"TYPE"_s, u"Types"_s};
    EXPECT_EQ(CategoryType::fromMap(toVariantMap(type.toMap())), type);
    const Setting setting(u"language"_s, u"pt_br"_s);
    EXPECT_EQ(Setting::fromMap(toVariantMap(setting.toMap())), setting);
}

TEST(RecordMapTest, ValueTextRules) {
    // Whole reals keep ".0", and 1e20 is written in full rather than with an exponent. 1/3 prints
    // with 16 digits. Text prints unquoted even when it holds a comma. Lists print in brackets
    // with ", " between items, recursively, and both null forms print "null".
    const std::pair<QVariant, QString> cases[] = {
        {QVariant(), u"null"_s},
        {QVariant::fromValue(nullptr), u"null"_s},
        {true, u"true"_s},
        {false, u"false"_s},
        {integer(-42), u"-42"_s},
        {2.0, u"2.0"_s},
        {1.5, u"1.5"_s},
        {0.1, u"0.1"_s},
        {1.0 / 3.0, u"0.3333333333333333"_s},
        {1e20, u"100000000000000000000.0"_s},
        {u"a, b"_s, u"a, b"_s},
        {QStringList{u"x"_s, u"y"_s}, u"[x, y]"_s},
        {QVariantList{integer(1), QVariant(), QVariantList{2.0}}, u"[1, null, [2.0]]"_s},
        {QVariantList{}, u"[]"_s},
    };
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(valueText(value), expected) << expected.toStdString();
    // An empty map prints as "{}".
    EXPECT_EQ(mapText({}), u"{}"_s);
}

} // namespace
} // namespace corvella
