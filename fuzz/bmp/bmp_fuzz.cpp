// Any bytes where the program expects a two-colour or 256-colour bitmap:
// reading and the conversions the painter needs end in a picture or in a null
// image, never in a crash or a hang.
#include <QImage>

#include <cstdint>
#include <cstdlib>

namespace {

// The program's pictures are far smaller; bigger ones are refused by the
// JPEG path as well, and converting them would only measure the allocator.
constexpr qint64 kMaxPixels = 4096LL * 4096LL;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QImage image = QImage::fromData(data, static_cast<int>(size));
    if (image.isNull()) return 0;
    if (image.width() <= 0 || image.height() <= 0) std::abort();
    if (static_cast<qint64>(image.width()) * image.height() > kMaxPixels) return 0;
    // The segments drawn over the screens lose their white; every picture
    // ends premultiplied for the painter.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QImage ready = argb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (ready.isNull() || ready.size() != image.size()) std::abort();
    return 0;
}
