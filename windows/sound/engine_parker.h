// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A started XAudio2 engine mixes silence for ever. Once every voice has been
// silent for a short grace period the engine is stopped (on Windows its
// thread stops; under Wine only the mixing does), and the next play starts
// it again, as the Linux backend parks its mixing thread. The grace lets the
// output end on silence (no click) and keeps the engine running between two
// beeps of one tick.
//
// Every change to the voices is made under an Access, which keeps the engine
// from being stopped meanwhile; the check runs on a thread-pool timer, never
// in XAudio2's own callbacks, where stopping the engine is not allowed.
#include <windows.h>
#include <xaudio2.h>

#include <chrono>
#include <functional>
#include <mutex>

namespace windows {

class EngineParker final : private IXAudio2VoiceCallback {
public:
    static constexpr std::chrono::milliseconds kGrace{50};

    // `silent` says whether every voice is silent; asked under the lock.
    EngineParker(IXAudio2& engine, std::function<bool()> silent);
    // Every voice made with callback() must be gone first.
    ~EngineParker();
    EngineParker(const EngineParker&) = delete;
    EngineParker& operator=(const EngineParker&) = delete;

    // For each source voice: the end of its sound asks for a check.
    IXAudio2VoiceCallback* callback() { return this; }

    // The voices may be changed while one is held; with `play`, the engine
    // runs again (unless paused) before anything is started.
    class Access {
    public:
        Access(EngineParker& parker, bool play);
        ~Access();
        Access(const Access&) = delete;
        Access& operator=(const Access&) = delete;

    private:
        EngineParker& parker_;
        std::lock_guard<std::mutex> lock_;
    };

    // The program's pause: the engine stops where it is, whatever plays.
    void pause();
    void resume();
    // Whether the engine is stopped for want of sound (not for the pause).
    bool parked();

private:
    // A check after the grace period; a later ask moves it on.
    void checkSoon();
    static void CALLBACK timerFired(PTP_CALLBACK_INSTANCE, void* self, PTP_TIMER);
    void check();

    void STDMETHODCALLTYPE OnBufferEnd(void*) override { checkSoon(); }
    void STDMETHODCALLTYPE OnVoiceProcessingPassStart(UINT32) override {}
    void STDMETHODCALLTYPE OnVoiceProcessingPassEnd() override {}
    void STDMETHODCALLTYPE OnStreamEnd() override {}
    void STDMETHODCALLTYPE OnBufferStart(void*) override {}
    void STDMETHODCALLTYPE OnLoopEnd(void*) override {}
    void STDMETHODCALLTYPE OnVoiceError(void*, HRESULT) override {}

    IXAudio2& engine_;
    std::function<bool()> silent_;
    std::mutex mutex_;
    bool parked_ = false;
    bool paused_ = false;
    PTP_TIMER timer_;
};

}  // namespace windows
