#include "rope/webp_codec.h"

#include <webp/encode.h>

#include <stdexcept>
#include <string>

namespace corvella::rope {

namespace {

constexpr float kQuality = 90;
// Method 2 without the sharp colour conversion encodes in under half the time of method 4 with
// it, for 5 % more bytes; side by side at six times magnification the difference is a faint
// softening of a few edge pixels, invisible at the size the viewer draws.
constexpr int kMethod = 2;

int writeTo(const uint8_t *data, size_t size, const WebPPicture *picture) {
    static_cast<QByteArray *>(picture->custom_ptr)->append(reinterpret_cast<const char *>(data), qsizetype(size));
    return 1;
}

} // namespace

QByteArray encodeWebp(const QImage &image) {
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, kQuality) || !WebPPictureInit(&picture))
        throw std::runtime_error("the WebP encoder is not usable");
    config.method = kMethod;
    config.alpha_quality = 100;   // the rope's outline stays exact
    config.alpha_filtering = 0;   // filtering makes these planes no smaller, only slower
    config.thread_level = 0;
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    picture.width = rgba.width();
    picture.height = rgba.height();
    QByteArray bytes;
    picture.writer = writeTo;
    picture.custom_ptr = &bytes;
    const bool ok = WebPPictureImportRGBA(&picture, rgba.constBits(), int(rgba.bytesPerLine())) &&
                    WebPEncode(&config, &picture);
    const int error = picture.error_code;
    WebPPictureFree(&picture);
    if (!ok)
        throw std::runtime_error("WebP encoding failed (error " + std::to_string(error) + ")");
    return bytes;
}

} // namespace corvella::rope
