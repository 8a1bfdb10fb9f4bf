#include "util/webp_image.h"

#include <webp/decode.h>

namespace corvella {

bool isWebp(const QByteArray &bytes) {
    return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP";
}

QImage decodeWebp(const QByteArray &bytes) {
    if (!isWebp(bytes))
        return {};
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        return {};
    const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
    const auto size = static_cast<size_t>(bytes.size());
    if (WebPGetFeatures(data, size, &config.input) != VP8_STATUS_OK)
        return {};
    QImage image(config.input.width, config.input.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // QImage's ARGB32 is B, G, R, A in memory on the little-endian machines we ship to.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = image.bits();
    config.output.u.RGBA.stride = static_cast<int>(image.bytesPerLine());
    config.output.u.RGBA.size = static_cast<size_t>(image.sizeInBytes());
    config.options.use_threads = 1;
    const VP8StatusCode status = WebPDecode(data, size, &config);
    WebPFreeDecBuffer(&config.output);
    return status == VP8_STATUS_OK ? image : QImage();
}

} // namespace corvella
