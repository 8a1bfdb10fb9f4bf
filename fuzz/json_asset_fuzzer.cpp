// Fuzz target: the JSON text assets. The input is read as each kind the data service reads: a
// knot's description (and its translation), the warning and knot-type label tables, the
// glossary and the licence text. JsonAssetError and TypeError are the documented failures.

#include "fuzz_support.h"

#include "model/eula.h"
#include "model/glossary_item.h"
#include "model/knot_detail_data.h"
#include "service/json_asset.h"

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

template <class Read> void expectingAssetErrors(Read read) {
    try {
        read();
    } catch (const JsonAssetError &) {
    } catch (const TypeError &) {
    }
}

void readAsObject(const QString &text, const QString &key) {
    const QJsonObject object = JsonAsset::parseObject(text, key);
    expectingAssetErrors([&] {
        const KnotDetailData knot = JsonAsset::record<KnotDetailData>(object, key);
        (void)knot.toMap();
    });
    expectingAssetErrors([&] { (void)JsonAsset::record<Eula>(object, key).license; });
    // The translated texts of a knot, the warning of a language, the label of a knot type.
    expectingAssetErrors([&] { (void)JsonAsset::text(object, u"title"_s, key); });
    expectingAssetErrors([&] { (void)JsonAsset::textList(object, u"synonyms"_s, key); });
    for (auto entry = object.constBegin(); entry != object.constEnd(); ++entry)
        expectingAssetErrors([&] { (void)JsonAsset::text(object, entry.key(), key); });
}

void readAsArray(const QString &text, const QString &key) {
    const QJsonArray array = JsonAsset::parseArray(text, key);
    expectingAssetErrors([&] {
        for (const GlossaryItem &item : JsonAsset::records<GlossaryItem>(array, key))
            (void)item.toMap();
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    corvella::fuzz::ensureApplication();
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    const QString key = u"assets/json/fuzz.json"_s;
    expectingAssetErrors([&] { readAsObject(text, key); });
    expectingAssetErrors([&] { readAsArray(text, key); });
    return 0;
}
