// SPDX-License-Identifier: GPL-3.0-or-later
// Play request to first sound, for both of Windows' candidate interfaces,
// in the same run: the multimedia control interface (a play as the channels
// would make it: position and length asked, a seek only at the end, the play
// sent without waiting) and the program's XAudio2 backend. Each play starts from silence after a
// random pause, at a random moment of the audio system's cycle.
//
// Three figures each: the play call itself; until the interface reports its
// position past the start; and, when a raw output file is named (Wine on an
// ALSA "file" device, see latency.sh), until the first sound reaches it.
//
// One interface a run, so that it alone writes the raw output; latency.sh
// alternates them.
// Usage: sound_latency_bench.exe mci|xaudio2 [plays] [raw output file]
// (in a folder holding SOUND\)
#include <windows.h>
#include <mmsystem.h>
#include <objbase.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "windows/sound/xaudio2_backend.h"

namespace {

constexpr const wchar_t* kSound = L".\\SOUND\\BEEP2.WAV";

double nowMs() {
    static const double perMs = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart) / 1000.0;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / perMs;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(v.size())));
    return v[std::max<std::size_t>(rank, 1) - 1];
}

// The raw output of the ALSA "file" device, read as it grows: the first
// sample other than silence written after a given offset. The device makes
// the file at its start, so it is opened once it is there; a device opened
// anew at each play (the MCI's) empties it, and the sound is then sought
// from its start.
class RawOutput {
public:
    explicit RawOutput(const char* path) : path_(path ? path : "") {}
    ~RawOutput() {
        if (file_) std::fclose(file_);
    }
    bool watching() const { return !path_.empty(); }
    long end() {
        if (!opened()) return 0;
        std::fseek(file_, 0, SEEK_END);
        return std::ftell(file_);
    }
    bool soundAfter(long& offset) {
        if (!opened()) return false;
        if (end() < offset) offset = 0;
        std::fseek(file_, offset, SEEK_SET);
        short sample;
        while (std::fread(&sample, sizeof sample, 1, file_) == 1) {
            if (std::abs(sample) > 64) return true;
        }
        std::clearerr(file_);
        return false;
    }

private:
    bool opened() {
        if (!file_) file_ = std::fopen(path_.c_str(), "rb");
        return file_ != nullptr;
    }
    std::string path_;
    std::FILE* file_ = nullptr;
};

struct Figures {
    std::vector<double> call, reported, heard;
    int lost = 0;
    void print(const char* name) const {
        std::printf("%-8s play call p50 %7.3f p99 %7.3f ms | position moves p50 %6.1f p99 %6.1f ms", name,
                    percentile(call, 50), percentile(call, 99), percentile(reported, 50), percentile(reported, 99));
        if (!heard.empty())
            std::printf(" | first sound out p50 %6.1f p99 %6.1f ms (%zu seen)", percentile(heard, 50),
                        percentile(heard, 99), heard.size());
        std::printf(" | %zu plays, %d never reported\n", call.size(), lost);
    }
};

// One candidate: silence() ends the previous sound, play() requests the
// next, started() says whether the interface's position has moved.
struct Candidate {
    virtual ~Candidate() = default;
    virtual void silence() = 0;
    virtual void play() = 0;
    virtual bool started() = 0;
};

class Mci final : public Candidate {
public:
    Mci() {
        MCI_OPEN_PARMSW open{};
        open.lpstrElementName = kSound;
        if (MCIERROR e = mciSendCommandW(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&open))) {
            wchar_t text[256] = L"";
            mciGetErrorStringW(e, text, 256);
            std::fwprintf(stderr, L"MCI open: %ls\n", text);
            std::exit(1);
        }
        id_ = open.wDeviceID;
    }
    ~Mci() override { mciSendCommandW(id_, MCI_CLOSE, MCI_WAIT, 0); }
    void silence() override {
        mciSendCommandW(id_, MCI_STOP, MCI_WAIT, 0);
        MCI_SEEK_PARMS seek{};
        mciSendCommandW(id_, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&seek));
    }
    void play() override {
        if (status(MCI_STATUS_POSITION) == status(MCI_STATUS_LENGTH)) {
            MCI_SEEK_PARMS seek{};
            mciSendCommandW(id_, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&seek));
        }
        MCI_PLAY_PARMS play{};
        mciSendCommandW(id_, MCI_PLAY, 0, reinterpret_cast<DWORD_PTR>(&play));
    }
    bool started() override { return status(MCI_STATUS_POSITION) > 0; }

private:
    DWORD_PTR status(DWORD item) {
        MCI_STATUS_PARMS s{};
        s.dwItem = item;
        mciSendCommandW(id_, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&s));
        return s.dwReturn;
    }
    MCIDEVICEID id_ = 0;
};

// The program's own backend.
class XAudio2 final : public Candidate {
public:
    XAudio2() {
        if (auto error = backend_.open(0, "./SOUND/BEEP2.WAV")) {
            std::fprintf(stderr, "XAudio2: %s\n", error->c_str());
            std::exit(1);
        }
    }
    // A stop would leave the sound to go on at the next play: it ends instead.
    void silence() override {
        while (backend_.playing(0)) Sleep(1);
        before_ = backend_.framesPlayed(0);
    }
    void play() override { backend_.play(0); }
    bool started() override { return backend_.framesPlayed(0) != before_; }

private:
    windows::XAudio2Backend backend_;
    unsigned long long before_ = 0;
};

void measure(Candidate& candidate, Figures& figures, RawOutput& raw, std::mt19937& random) {
    std::uniform_int_distribution<int> pauseMs(60, 160);
    candidate.silence();
    Sleep(pauseMs(random));
    long offset = raw.watching() ? raw.end() : 0;
    const double start = nowMs();
    candidate.play();
    figures.call.push_back(nowMs() - start);
    bool reported = false, heard = !raw.watching();
    while (!(reported && heard) && nowMs() - start < 1000) {
        if (!reported && candidate.started()) {
            reported = true;
            figures.reported.push_back(nowMs() - start);
        }
        if (!heard && raw.soundAfter(offset)) {
            heard = true;
            figures.heard.push_back(nowMs() - start);
        }
        Sleep(0);
    }
    figures.lost += !reported;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string which = argc > 1 ? argv[1] : "";
    const int plays = argc > 2 ? std::atoi(argv[2]) : 100;
    RawOutput raw(argc > 3 ? argv[3] : nullptr);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // as the program does
    timeBeginPeriod(1);
    std::mt19937 random(7);
    std::unique_ptr<Candidate> candidate;
    if (which == "mci") candidate = std::make_unique<Mci>();
    if (which == "xaudio2") candidate = std::make_unique<XAudio2>();
    if (!candidate) {
        std::fprintf(stderr, "usage: %s mci|xaudio2 [plays] [raw output file]\n", argv[0]);
        return 2;
    }
    Figures figures;
    for (int i = 0; i < plays; ++i) measure(*candidate, figures, raw, random);
    candidate->silence();
    figures.print(which == "mci" ? "MCI" : "XAudio2");
    timeEndPeriod(1);
    return 0;
}
