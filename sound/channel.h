// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five sound channels. Each is bound to one WAV file at a time and plays
// it without waiting; a sound still playing is never restarted. The audio
// system itself sits behind `Backend`, so the rules here are tested without it.
#include <optional>
#include <string>

#include "platform/error_sink.h"

namespace sound {

inline constexpr const char* kNoDeviceOpen = "No MCI device open";
inline constexpr const char* kUnknownError = "Unknown error code";

// The platform's audio device: one slot per channel.
class Backend {
public:
    virtual ~Backend() = default;
    // Closes the slot, then loads the file into it. Returns the error text on
    // failure (empty text for an error without a description); the slot is
    // then closed.
    virtual std::optional<std::string> open(int slot, const std::string& hostPath) = 0;
    virtual void close(int slot) = 0;
    // Starts the loaded sound unless it is still playing; from the start when
    // it has played to its end or was just opened. Never waits.
    virtual void play(int slot) = 0;
    virtual void stop(int slot) = 0;
    // True once the machine turned out to have no usable sound device: the
    // program then goes on silent, and the channels need not say so again.
    virtual bool deviceUnavailable() const { return false; }
    // Every slot at once: a paused game's sounds wait where they are and go on
    // from there; the loudness of every slot, 0 (silent) to 100 (full).
    virtual void pauseAll() {}
    virtual void resumeAll() {}
    virtual void setVolume(int /*percent*/) {}
};

class Channel {
public:
    Channel(std::string name, int slot, Backend& backend, platform::ErrorSink& errors)
        : name_(std::move(name)), slot_(slot), backend_(backend), errors_(errors) {}
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    const std::string& name() const { return name_; }
    bool isOpen() const { return open_; }

    // The game's path (".\SOUND\BEEP2.WAV"); it takes effect at the next open.
    std::string FileName;

    void open();
    void play();
    void stop();
    void close();

private:
    void notOpen();
    std::string name_;
    int slot_;
    Backend& backend_;
    platform::ErrorSink& errors_;
    bool open_ = false;
    // A channel whose open failed says so once; otherwise every beep of
    // every tick would raise another error box.
    bool reportedNotOpen_ = false;
};

}  // namespace sound
