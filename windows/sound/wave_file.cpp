// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/sound/wave_file.h"

#include <mmsystem.h>

#include <algorithm>
#include <cstring>

namespace windows {
namespace {

class RiffReader {
public:
    explicit RiffReader(const std::wstring& path) {
        std::wstring name = path;  // mmioOpenW takes a writable name
        file_ = mmioOpenW(name.data(), nullptr, MMIO_READ);
    }
    ~RiffReader() {
        if (file_) mmioClose(file_, 0);
    }
    RiffReader(const RiffReader&) = delete;
    RiffReader& operator=(const RiffReader&) = delete;

    bool opened() const { return file_ != nullptr; }
    bool enterWave() {
        wave_.fccType = mmioFOURCC('W', 'A', 'V', 'E');
        return mmioDescend(file_, &wave_, nullptr, MMIO_FINDRIFF) == MMSYSERR_NOERROR;
    }
    // Back to the first chunk of the WAVE form: its chunks may come in any order.
    void rewind() { mmioSeek(file_, static_cast<LONG>(wave_.dwDataOffset + sizeof(FOURCC)), SEEK_SET); }
    // Finds a chunk of the WAVE form and reads it whole, within `limit` bytes.
    bool readChunk(FOURCC id, std::vector<BYTE>& out, DWORD limit) {
        MMCKINFO chunk{};
        chunk.ckid = id;
        if (mmioDescend(file_, &chunk, &wave_, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) return false;
        if (chunk.cksize > limit) return false;
        out.resize(chunk.cksize);
        const LONG read = mmioRead(file_, reinterpret_cast<HPSTR>(out.data()), static_cast<LONG>(chunk.cksize));
        mmioAscend(file_, &chunk, 0);
        return read == static_cast<LONG>(chunk.cksize);
    }

private:
    HMMIO file_ = nullptr;
    MMCKINFO wave_{};
};

// The Linux backend's bound too: a larger sound is none of the game's short
// ones, whatever its header says, and no memory is taken for it.
constexpr DWORD kMaxSoundBytes = 24u << 20;

// A format the audio system can read without going past it: the extra bytes
// it declares are there, and a sample frame has a size.
bool wholeFormat(const std::vector<BYTE>& chunk) {
    if (chunk.size() < sizeof(PCMWAVEFORMAT)) return false;
    WAVEFORMATEX format{};
    std::memcpy(&format, chunk.data(), std::min(chunk.size(), sizeof format));
    if (format.nBlockAlign == 0) return false;
    return chunk.size() < sizeof(WAVEFORMATEX) || sizeof(WAVEFORMATEX) + format.cbSize <= chunk.size();
}

}  // namespace

WaveFile readWaveFile(const std::wstring& path) {
    WaveFile wave;
    RiffReader reader(path);
    if (!reader.opened()) {
        wave.mciError = MCIERR_FILE_NOT_FOUND;
        return wave;
    }
    std::vector<BYTE> format;
    if (!reader.enterWave() || !reader.readChunk(mmioFOURCC('f', 'm', 't', ' '), format, sizeof wave.format) ||
        !wholeFormat(format)) {
        wave.mciError = MCIERR_INVALID_FILE;
        return wave;
    }
    std::memcpy(&wave.format, format.data(), format.size());
    reader.rewind();
    if (!reader.readChunk(mmioFOURCC('d', 'a', 't', 'a'), wave.samples, kMaxSoundBytes)) {
        wave.mciError = MCIERR_INVALID_FILE;
        wave.samples.clear();
        return wave;
    }
    // XAudio2 refuses a PCM buffer of part of a frame (Wine's does not).
    wave.samples.resize(wave.samples.size() - wave.samples.size() % wave.format.Format.nBlockAlign);
    return wave;
}

}  // namespace windows
