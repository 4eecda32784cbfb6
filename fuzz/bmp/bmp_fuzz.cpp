// Any bytes where the program expects a two-colour or 256-colour bitmap, read
// as the program reads its pictures (Qt's reader, the format found from the
// data): reading and the conversions the painter needs end in a picture or in
// a null image, never in a crash or a hang.
#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <cstdint>
#include <cstdlib>

namespace {

// The program's pictures are at most 766 x 416. Larger ones run the same
// code, only slower, and the run would spend its time allocating them.
constexpr qint64 kFuzzedPixels = 1024LL * 1024LL;

// Qt's readers are not instrumented, so the fuzzer cannot see which paths
// an input takes through them. What came out stands in for it: each kind of
// picture (format, palette, size class) counts as coverage of its own, and
// inputs that make a new kind are kept and mutated further.
__attribute__((section("__libfuzzer_extra_counters"))) std::uint8_t outcomes[4096];

int sizeClass(int v) {
    int c = 0;
    while (v > 0 && c < 15) {
        v >>= 1;
        ++c;
    }
    return c;
}

void noteOutcome(const QImage& image) {
    if (image.isNull()) {
        outcomes[0] = 1;
        return;
    }
    const unsigned kind = static_cast<unsigned>(image.format()) * 17u + static_cast<unsigned>(image.colorCount() % 17);
    const unsigned shape = static_cast<unsigned>(sizeClass(image.width()) * 16 + sizeClass(image.height()));
    outcomes[1 + (kind * 256u + shape) % (sizeof outcomes - 1)] = 1;
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Qt's warnings about each broken input would only slow the run.
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // What QImage::fromData does, with a look at the declared size first.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize declared = reader.size();
    if (declared.isValid() && static_cast<qint64>(declared.width()) * declared.height() > kFuzzedPixels) return 0;
    const QImage image = reader.read();
    noteOutcome(image);
    if (image.isNull()) return 0;
    if (image.width() <= 0 || image.height() <= 0) std::abort();
    if (static_cast<qint64>(image.width()) * image.height() > kFuzzedPixels) return 0;
    // The segments drawn over the screens lose their white; every picture
    // ends premultiplied for the painter.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QImage ready = argb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (ready.isNull() || ready.size() != image.size()) std::abort();
    return 0;
}
