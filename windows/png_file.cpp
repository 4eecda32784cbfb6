// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/png_file.h"

#include <windows.h>
// Declared in terms of windows.h.
#include <wincodec.h>

#include "windows/com_released.h"

namespace windows {

namespace {

// COM for the thread, as long as the scope lasts, where it had none.
struct ComJoined {
    // S_FALSE, for a thread that had already joined COM, counts as success too and needs its own
    // CoUninitialize. On a thread joined in another mode the call fails, and that thread's COM is
    // left as it was.
    ComJoined() : joined(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {}
    ~ComJoined() {
        if (joined) CoUninitialize();
    }
    bool joined;
};

std::optional<std::string> bytesOf(IStream* stream) {
    HGLOBAL memory = nullptr;
    if (FAILED(GetHGlobalFromStream(stream, &memory))) return std::nullopt;
    // The memory block can be larger than what was written to it, so the length comes from the
    // stream. The handle stays the stream's: the bytes are copied out and nothing is freed here.
    STATSTG stat{};
    if (FAILED(stream->Stat(&stat, STATFLAG_NONAME))) return std::nullopt;
    const void* bytes = GlobalLock(memory);
    if (!bytes) return std::nullopt;
    std::string png(static_cast<const char*>(bytes), static_cast<std::size_t>(stat.cbSize.QuadPart));
    GlobalUnlock(memory);
    return png;
}

}  // namespace

std::optional<std::string> pngOf(const Shot& shot) {
    // Declared first so that it is destroyed last, after the COM pointers below.
    const ComJoined com;
    Released<IWICImagingFactory> factory;
    Released<IStream> stream;
    Released<IWICBitmapEncoder> encoder;
    Released<IWICBitmapFrameEncode> frame;
    // SetPixelFormat writes back the format the encoder settled on; any other than this one counts
    // as failure, as the rows would be misread.
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    const auto stride = static_cast<UINT>(shot.stride());
    // The first failure skips the rest. The frame must be committed before the encoder, which then
    // completes the file.
    const bool made =
        SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory.p))) &&
        SUCCEEDED(CreateStreamOnHGlobal(nullptr, TRUE, &stream.p)) &&
        SUCCEEDED(factory.p->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder.p)) &&
        SUCCEEDED(encoder.p->Initialize(stream.p, WICBitmapEncoderNoCache)) &&
        SUCCEEDED(encoder.p->CreateNewFrame(&frame.p, nullptr)) && SUCCEEDED(frame.p->Initialize(nullptr)) &&
        SUCCEEDED(frame.p->SetSize(static_cast<UINT>(shot.width), static_cast<UINT>(shot.height))) &&
        SUCCEEDED(frame.p->SetPixelFormat(&format)) && IsEqualGUID(format, GUID_WICPixelFormat24bppBGR) &&
        SUCCEEDED(frame.p->WritePixels(static_cast<UINT>(shot.height), stride, static_cast<UINT>(shot.bgr.size()),
                                       const_cast<BYTE*>(shot.bgr.data()))) &&
        SUCCEEDED(frame.p->Commit()) && SUCCEEDED(encoder.p->Commit());
    if (!made) return std::nullopt;
    return bytesOf(stream.p);
}

}  // namespace windows
