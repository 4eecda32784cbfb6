// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/sound/xaudio2_engine.h"

#include <mmsystem.h>

namespace windows {

std::unique_ptr<XAudio2Engine> XAudio2Engine::start() {
    // Wine's XAudio2 dereferences a null device when the system has no sound
    // output at all, instead of failing: such a system is told apart first.
    if (waveOutGetNumDevs() == 0) return nullptr;
    std::unique_ptr<XAudio2Engine> audio(new XAudio2Engine);
    audio->dll_ = LoadLibraryW(L"xaudio2_9.dll");
    if (!audio->dll_) audio->dll_ = LoadLibraryW(L"xaudio2_8.dll");
    if (!audio->dll_) return nullptr;
    using Create = HRESULT(WINAPI*)(IXAudio2**, UINT32, XAUDIO2_PROCESSOR);
    const auto create =
        reinterpret_cast<Create>(reinterpret_cast<void*>(GetProcAddress(audio->dll_, "XAudio2Create")));
    if (!create || FAILED(create(&audio->engine_, 0, XAUDIO2_DEFAULT_PROCESSOR))) return nullptr;
    if (FAILED(audio->engine_->CreateMasteringVoice(&audio->master_))) return nullptr;
    return audio;
}

XAudio2Engine::~XAudio2Engine() {
    if (master_) master_->DestroyVoice();
    if (engine_) engine_->Release();
    if (dll_) FreeLibrary(dll_);
}

}  // namespace windows
