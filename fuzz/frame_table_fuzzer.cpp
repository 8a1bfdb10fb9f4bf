// Fuzz target: the frame table of a sprite sheet (its JSON bytes), read as the sheet loader
// reads it and then built over a small sheet image. A table that cannot be used must fail with
// SpriteSheetError; anything else (another exception, an abort, a hang) is a fault.

#include "fuzz_support.h"

#include "model/sprite_sheet.h"
#include "service/frame_table_reader.h"

#include <QImage>

using namespace corvella;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    corvella::fuzz::ensureApplication();
    const QString asset = QStringLiteral("assets/sprites/fuzz.json");
    try {
        const QHash<QString, FrameLayout> table = readFrameTable(fuzz::bytesOf(data, size), asset);
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const SpriteSheet sheet(std::move(image), table, asset);
        for (const QString &name : sheet.frameNames()) {
            const SpriteFrame frame = sheet.frame(name);
            (void)frame.layout().storedRect();
        }
    } catch (const SpriteSheetError &) {
        // The documented failure: the knot screen reports it.
    }
    return 0;
}
