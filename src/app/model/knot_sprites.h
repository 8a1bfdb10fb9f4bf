#pragma once
// The two sprite sheets of one knot: its tying sequence and the full turn of the finished knot.
// Owned by the knot detail screen, which releases both when it closes.

#include "model/sprite_sheet.h"

#include <QMetaType>

#include <memory>

namespace corvella {

struct KnotSprites {
    std::shared_ptr<SpriteSheet> sprites;    ///< the tying sequence, one frame per step
    std::shared_ptr<SpriteSheet> sprites360; ///< the full turn of the finished knot

    /// Empties both frame tables and lets go of both sheet images.
    void release() {
        for (const auto &sheet : {sprites, sprites360})
            if (sheet)
                sheet->release();
    }

    friend bool operator==(const KnotSprites &, const KnotSprites &) = default;
};

} // namespace corvella

Q_DECLARE_METATYPE(corvella::KnotSprites)
