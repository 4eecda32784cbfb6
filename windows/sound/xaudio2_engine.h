// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// XAudio2 started once for the program: its DLL (xaudio2_9, in Windows 10 and
// 11, else xaudio2_8 of Windows 8), the engine and its mastering voice on the
// default output. Loaded at run time, so a system without it still starts the
// program, silent.
#include <windows.h>
#include <xaudio2.h>

#include <memory>

namespace windows {

class XAudio2Engine {
public:
    // Null when the system has no sound output or no XAudio2.
    static std::unique_ptr<XAudio2Engine> start();
    ~XAudio2Engine();
    XAudio2Engine(const XAudio2Engine&) = delete;
    XAudio2Engine& operator=(const XAudio2Engine&) = delete;

    IXAudio2& engine() { return *engine_; }
    IXAudio2MasteringVoice& master() { return *master_; }

private:
    XAudio2Engine() = default;
    HMODULE dll_ = nullptr;
    IXAudio2* engine_ = nullptr;
    IXAudio2MasteringVoice* master_ = nullptr;
};

}  // namespace windows
