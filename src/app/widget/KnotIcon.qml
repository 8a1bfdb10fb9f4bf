import QtQuick
import Corvella

// An icon of the shared icon sheet by its key, drawn into a square of the item's size.
Item {
    id: icon

    property string key

    implicitWidth: 56
    implicitHeight: 56

    TextureImage {
        texture: KnotIcons.frame(icon.key)
        // The sheet's icons are 128 x 128 items; scaled, they fill any square.
        scale: Math.min(icon.width, icon.height) / 128
        transformOrigin: Item.TopLeft
    }
}
