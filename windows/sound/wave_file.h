// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A WAV file read whole through Windows' own RIFF reader (mmio): its format
// and its sound, ready to hand to the audio system.
#include <windows.h>
#include <mmreg.h>

#include <string>
#include <vector>

namespace windows {

struct WaveFile {
    // Room for the largest format a WAV declares (WAVE_FORMAT_EXTENSIBLE).
    WAVEFORMATEXTENSIBLE format{};
    std::vector<BYTE> samples;
    // 0 when read; otherwise the code the multimedia control interface gives
    // for such a file: not found, or not a sound it can play.
    unsigned mciError = 0;

    const WAVEFORMATEX* waveFormat() const { return &format.Format; }
};

WaveFile readWaveFile(const std::wstring& path);

}  // namespace windows
