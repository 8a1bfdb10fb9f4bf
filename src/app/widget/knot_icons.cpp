/*
 * Hands QML the icon sheet's frame for a key, or an empty frame when the lookup throws.
 */
#include "widget/knot_icons.h"

#include "service/image_service.h"
#include "service_locator.h"

namespace corvella {

SpriteFrame KnotIcons::frame(const QString &key) const {
    try {
        return locator().lookup<ImageService>().knotIconFrame(key);
    } catch (const std::exception &) {
        return {};
    }
}

} // namespace corvella
