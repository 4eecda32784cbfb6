#pragma once
// The first window the user sees: the program's name and version, two links,
// and PLAY, which brings the device window on screen.
#include <QUrl>
#include <QWidget>

#include <functional>

class QPushButton;

namespace app {

inline constexpr const char* kMailLink = "mailto:kestrune@example.org";
inline constexpr const char* kWebLink = "https://kestrune.example.org/";
inline constexpr const char* kReleasedLine = "Released in 2026 by the Kestrune team";

class SplashForm final : public QWidget {
public:
    explicit SplashForm(const QPixmap& picture);

    // PLAY: centre the device window, then hide this one.
    std::function<void()> onPlay;
    // Hands a link to the desktop's default handler.
    std::function<void(const QUrl&)> openLink;

    QPushButton* playButton() const { return play_; }

private:
    QPushButton* play_ = nullptr;
};

// Liberation Sans (Arial's metrics) at a size in pixels, as the windows were laid out.
QFont windowFont(int pixelSize, bool bold);

}  // namespace app
