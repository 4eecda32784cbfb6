// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device's collaborators (audio, high scores, errors) over the page.
#include <string>
#include <vector>

#include "platform/error_sink.h"
#include "sound/channel.h"
#include "store/score_store.h"
#include "web/core/page.h"

namespace web {

// Where the site keeps a sound the game names: ".\\SOUND\\BEEP2.WAV" is "SOUND/BEEP2.WAV".
std::string sitePath(const std::string& gamePath);

class PageAudio final : public sound::Backend {
public:
    explicit PageAudio(Page& page) : page_(page) {}
    std::optional<std::string> open(int slot, const std::string& hostPath) override;
    void close(int slot) override { page_.closeSound(slot); }
    void play(int slot) override { page_.playSound(slot); }
    void stop(int slot) override { page_.stopSound(slot); }
    void pauseAll() override { page_.pauseSounds(); }
    void resumeAll() override { page_.resumeSounds(); }
    void setVolume(int percent) override { page_.setVolume(percent); }
    bool deviceUnavailable() const override { return page_.soundUnavailable(); }

private:
    Page& page_;
};

class PageErrors final : public platform::ErrorSink {
public:
    explicit PageErrors(Page& page) : page_(page) {}

private:
    void deliver(const std::string& text, platform::Recurrence recurrence) override;
    Page& page_;
    std::vector<std::string> shownOnce_;
};

// The scores in the registry-export text the page keeps, read once when the
// page starts. A best goes to the page as well, which keeps it wherever every
// copy of the page finds it.
class PageStore final : public store::ScoreStore {
public:
    PageStore(std::string text, Page& page, platform::ErrorSink& errors)
        : text_(std::move(text)), page_(page), errors_(errors) {}
    void openKey() override {}
    int ReadInteger(const std::string& section, const std::string& name, int def) override;
    int WriteInteger(const std::string& section, const std::string& name, int value) override;
    bool resetBests(std::span<const char* const> names) override;
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
    Page& page_;
    platform::ErrorSink& errors_;
};

}  // namespace web
