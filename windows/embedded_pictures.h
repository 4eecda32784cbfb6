// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures embedded in the program (windows/picture_resources.h),
// decoded with WIC into bitmaps the window draws from: premultiplied 32-bit
// BGRA, the form GDI's AlphaBlend takes. Each is decoded once, at its first use.
#include <windows.h>
#include <wincodec.h>

#include <map>
#include <string>
#include <vector>

namespace windows {

struct Picture {
    HBITMAP bitmap = nullptr;
    int width = 0;
    int height = 0;
};

class EmbeddedPictures {
public:
    explicit EmbeddedPictures(HINSTANCE instance);
    ~EmbeddedPictures();
    EmbeddedPictures(const EmbeddedPictures&) = delete;
    EmbeddedPictures& operator=(const EmbeddedPictures&) = delete;

    // A drawn picture (frontend/draw_list.h) from a scale of
    // frontend::kPictureScales, `width` x `height` pixels as shown: where
    // that is not its drawn size, smoothly resampled to it; none if missing.
    const Picture* picture(std::size_t scaleIndex, int picture, int width, int height);
    const Picture* splash(std::size_t scaleIndex);
    const Picture* about(std::size_t scaleIndex);
    // Each resource that could not be decoded, once.
    const std::vector<std::string>& errors() const { return errors_; }

private:
    // At its drawn size where `width` is 0.
    struct Shown {
        int resource;
        int width;
        int height;
        auto operator<=>(const Shown&) const = default;
    };
    const Picture* decoded(Shown shown);
    Picture decode(Shown shown);

    HINSTANCE instance_;
    IWICImagingFactory* factory_ = nullptr;
    std::map<Shown, Picture> decoded_;
    std::vector<std::string> errors_;
};

}  // namespace windows
