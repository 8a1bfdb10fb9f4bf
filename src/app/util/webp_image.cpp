#include "util/webp_image.h"

#include <webp/decode.h>

#include <sys/mman.h>

namespace corvella {

namespace {

struct Mapping {
    void *address;
    size_t length;
};

void unmap(void *mapping) {
    const auto *m = static_cast<Mapping *>(mapping);
    munmap(m->address, m->length);
    delete m;
}

/// An image of `width` x `height` over memory mapped for it alone. A sheet is tens of megabytes:
/// from the heap it would stay with the allocator once freed, and its first touch would fault
/// in one small page at a time. Mapped on its own it goes back to the system the moment the last
/// image sharing it lets go, and large pages make the first touch cheap.
QImage mappedImage(int width, int height) {
    const size_t stride = size_t(width) * 4;
    constexpr size_t kLargePage = size_t(2) << 20;
    const size_t length = (stride * size_t(height) + kLargePage - 1) & ~(kLargePage - 1);
    void *address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED)
        return {};
#ifdef MADV_HUGEPAGE
    madvise(address, length, MADV_HUGEPAGE); // a hint: without large pages it still works
#endif
    return QImage(static_cast<uchar *>(address), width, height, qsizetype(stride),
                  QImage::Format_ARGB32_Premultiplied, unmap, new Mapping{address, length});
}

} // namespace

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
    QImage image = mappedImage(config.input.width, config.input.height);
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
