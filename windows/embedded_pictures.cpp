// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/embedded_pictures.h"

#include <wincodec.h>

#include <cstring>

#include "windows/com_released.h"
#include "windows/picture_resources.h"

namespace windows {

// Finds pictures among the program's resources, decodes them with WIC and keeps the resulting GDI
// bitmaps in one map for as long as the object lives. The public lookups turn a scale into a
// resource number and go through decoded(), which calls decode() only for a key it has not met.
// COM must be running on the thread before construction: without a factory, a resource that is
// found is reported as an error and yields no picture.
EmbeddedPictures::EmbeddedPictures(HINSTANCE instance) : instance_(instance) {
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory_))))
        factory_ = nullptr;
}

EmbeddedPictures::~EmbeddedPictures() {
    for (auto& [id, picture] : decoded_)
        if (picture.bitmap) DeleteObject(picture.bitmap);
    if (factory_) factory_->Release();
}

// The drawn size is decoded first, since it is not known until then; another size becomes an entry
// of its own. A picture drawn at 40 x 40 and asked for at 60 x 60 leaves both in the map.
const Picture* EmbeddedPictures::picture(std::size_t scaleIndex, int picture, int width, int height) {
    const int resource = pictureResource(scaleIndex, picture);
    const Picture* drawn = decoded({resource, 0, 0});
    if (!drawn || (drawn->width == width && drawn->height == height)) return drawn;
    return decoded({resource, width, height});
}

const Picture* EmbeddedPictures::splash(std::size_t scaleIndex) { return decoded({splashResource(scaleIndex), 0, 0}); }

const Picture* EmbeddedPictures::about(std::size_t scaleIndex) { return decoded({aboutResource(scaleIndex), 0, 0}); }

// A failed decode is stored too, with a null bitmap, so the next call does not try it again. The
// pointer returned stays good as the map grows, because std::map does not move its entries.
const Picture* EmbeddedPictures::decoded(Shown shown) {
    auto found = decoded_.find(shown);
    if (found == decoded_.end()) found = decoded_.emplace(shown, decode(shown)).first;
    return found->second.bitmap ? &found->second : nullptr;
}

Picture EmbeddedPictures::decode(Shown shown) {
    const int resource = shown.resource;
    HRSRC found = FindResourceW(instance_, MAKEINTRESOURCEW(resource), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!found) return {};  // an item without a picture at all
    const auto fail = [&] {
        errors_.push_back("picture " + std::to_string(resource));
        return Picture{};
    };
    HGLOBAL loaded = LoadResource(instance_, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes || !factory_) return fail();
    Released<IWICStream> stream;
    Released<IWICBitmapDecoder> decoder;
    Released<IWICBitmapFrameDecode> frame;
    Released<IWICBitmapSource> converted;
    if (FAILED(factory_->CreateStream(&stream.p)) ||
        FAILED(stream.p->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(bytes)), SizeofResource(instance_, found))) ||
        FAILED(factory_->CreateDecoderFromStream(stream.p, nullptr, WICDecodeMetadataCacheOnDemand, &decoder.p)) ||
        FAILED(decoder.p->GetFrame(0, &frame.p)) ||
        FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppPBGRA, frame.p, &converted.p)))
        return fail();
    // Resampled premultiplied, so that no dark fringe grows along the edges.
    Released<IWICBitmapScaler> scaler;
    IWICBitmapSource* source = converted.p;
    if (shown.width > 0) {
        if (FAILED(factory_->CreateBitmapScaler(&scaler.p)) ||
            FAILED(scaler.p->Initialize(converted.p, static_cast<UINT>(shown.width), static_cast<UINT>(shown.height),
                                        WICBitmapInterpolationModeFant)))
            return fail();
        source = scaler.p;
    }
    UINT width = 0, height = 0;
    source->GetSize(&width, &height);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top-down, as WIC writes
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return fail();
    // Four bytes a pixel keep each row on the 4-byte boundary a DIB needs, so the stride has no
    // padding: 100 x 50 pixels copy 20000 bytes at 400 a row.
    if (FAILED(source->CopyPixels(nullptr, width * 4, width * height * 4, static_cast<BYTE*>(bits)))) {
        // Not in the map yet, so the destructor would not free it.
        DeleteObject(bitmap);
        return fail();
    }
    return {bitmap, static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace windows
