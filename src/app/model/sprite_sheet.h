#pragma once
// A sprite sheet: one decoded image holding many pictures, and the table of where each picture
// lies in it. Frames are drawn straight out of the sheet (its texture), never copied out.

#include <QHash>
#include <QList>
#include <QImage>
#include <QMetaType>
#include <QMutex>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

class QQuickWindow;
class QSGTexture;

namespace corvella {

/// A sheet that cannot be built: its frame table is unreadable or does not fit its image. The
/// message names the asset and, where there is one, the frame.
class SpriteSheetError : public std::runtime_error {
public:
    explicit SpriteSheetError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

/// Where one picture lies in its sheet and where it goes inside its source-size box.
struct FrameLayout {
    QSizeF sourceSize;    ///< the whole picture before its transparent borders were trimmed
    bool rotated = false; ///< stored a quarter turn clockwise
    QRectF frame;         ///< sheet pixels; for a rotated frame x, y and the upright width and height
    QRectF placement;     ///< where the stored picture goes inside the source-size box

    /// The sheet pixels the stored picture occupies (width and height swapped when rotated).
    QRectF storedRect() const;

    friend bool operator==(const FrameLayout &, const FrameLayout &) = default;
};

/// The decoded image of one sheet, shared by its frames, and the textures made from it: at most
/// one per window, shared by every item of that window that shows a frame of this sheet. The
/// sheet only remembers the textures; the scene-graph nodes that draw with one own it, so a
/// texture goes when the last node using it goes.
class SheetImage {
public:
    explicit SheetImage(QImage image) : m_image(std::move(image)) {}
    SheetImage(const SheetImage &) = delete;
    SheetImage &operator=(const SheetImage &) = delete;

    const QImage &image() const { return m_image; }

    /// The texture of this sheet in `window`, made from the image the first time it is asked
    /// for there. Call it where the window's scene graph may make textures (updatePaintNode).
    std::shared_ptr<QSGTexture> textureFor(QQuickWindow *window) const;
    /// The texture of this sheet in `window` if one is alive, without making one.
    std::weak_ptr<QSGTexture> textureIn(QQuickWindow *window) const;

private:
    QImage m_image;
    mutable QMutex m_mutex; // the render threads of several windows may ask at once
    mutable std::vector<std::pair<QQuickWindow *, std::weak_ptr<QSGTexture>>> m_textures;
};

/// One picture of a sheet. A small handle: copies are the same frame, and frames compare by
/// identity, so a painter can tell "another frame" from "the same frame again" in O(1).
/// A frame keeps its sheet image alive for as long as something still shows it.
class SpriteFrame {
    Q_GADGET
    QML_VALUE_TYPE(spriteFrame)
    Q_PROPERTY(bool valid READ isValid CONSTANT)
    Q_PROPERTY(QSizeF sourceSize READ sourceSize CONSTANT)

public:
    SpriteFrame() = default;
    SpriteFrame(std::shared_ptr<const SheetImage> sheet, const FrameLayout &layout);

    bool isValid() const { return d != nullptr; }
    /// The layout; an empty one for an invalid frame.
    const FrameLayout &layout() const;
    QSizeF sourceSize() const { return layout().sourceSize; }
    /// The sheet the frame lies in; null for an invalid frame.
    const std::shared_ptr<const SheetImage> &sheet() const;

    friend bool operator==(const SpriteFrame &a, const SpriteFrame &b) { return a.d == b.d; }

private:
    struct Data {
        std::shared_ptr<const SheetImage> sheet;
        FrameLayout layout;
    };
    std::shared_ptr<const Data> d;
};

/// A decoded sheet image with its frame table (frame name to frame).
class SpriteSheet {
public:
    /// Builds the frames of `table` over `image`. Throws SpriteSheetError naming `asset` when a
    /// frame does not lie inside the image.
    SpriteSheet(QImage image, const QHash<QString, FrameLayout> &table, const QString &asset = {});
    SpriteSheet(const SpriteSheet &) = delete;
    SpriteSheet &operator=(const SpriteSheet &) = delete;

    /// The frame of that name; an invalid frame when there is none.
    SpriteFrame frame(const QString &name) const { return m_frames.value(name); }
    bool contains(const QString &name) const { return m_frames.contains(name); }
    /// The number of distinct frame names.
    qsizetype frameCount() const { return m_frames.size(); }
    QStringList frameNames() const { return m_frames.keys(); }
    /// The shared image; null once released.
    const std::shared_ptr<const SheetImage> &image() const { return m_image; }
    /// A tying sequence's steps: the last frame of each, as its frame table gives them.
    const QList<int> &stepEnds() const { return m_stepEnds; }
    void setStepEnds(QList<int> ends) { m_stepEnds = std::move(ends); }

    /// Empties the frame table and lets go of the image. Its memory (and the textures made from
    /// it) is freed as soon as no item still shows one of its frames.
    void release();

private:
    std::shared_ptr<const SheetImage> m_image;
    QHash<QString, SpriteFrame> m_frames;
    QList<int> m_stepEnds;
};

} // namespace corvella
