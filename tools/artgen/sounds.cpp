// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr int kRate = 22050;

double noteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A square wave rounded to its first odd harmonics: the buzzer's edge without aliasing.
double buzzer(double phase, double hz) {
    double v = 0.0;
    for (int k = 1; k <= 9 && k * hz < kRate / 2.2; k += 2) v += std::sin(k * phase) / k;
    return v * 0.9;
}

struct Note {
    double hz;        // 0 for a rest
    double seconds;
    double endHz = 0; // glide target; 0 holds the pitch
};

// Each note gets a short attack and release so notes never click.
Sound play(const std::vector<Note>& notes, double volume, double gapSeconds = 0.012) {
    Sound s;
    s.sampleRate = kRate;
    double phase = 0.0;
    for (const Note& n : notes) {
        const int count = static_cast<int>(n.seconds * kRate);
        const int gap = std::min(static_cast<int>(gapSeconds * kRate), count / 3);
        const int sounding = count - gap;
        const int attack = std::max(1, static_cast<int>(0.002 * kRate));
        const int release = std::max(1, std::min(sounding / 3, static_cast<int>(0.010 * kRate)));
        for (int i = 0; i < count; ++i) {
            if (n.hz <= 0.0 || i >= sounding) {
                s.samples.push_back(0.0f);
                continue;
            }
            const double t = static_cast<double>(i) / sounding;
            const double hz = n.endHz > 0.0 ? n.hz * std::pow(n.endHz / n.hz, t) : n.hz;
            phase += 2.0 * std::numbers::pi * hz / kRate;
            double env = 1.0;
            if (i < attack) env = static_cast<double>(i) / attack;
            if (i > sounding - release) env = static_cast<double>(sounding - i) / release;
            s.samples.push_back(static_cast<float>(volume * env * buzzer(phase, hz)));
        }
    }
    return s;
}

Sound beep(int semitones) { return play({{noteHz(semitones), 0.045}}, 0.55, 0.0); }

}  // namespace

std::vector<NamedSound> makeSounds() {
    // Column beeps rise from the left column to the right one, a major triad and its octave,
    // so a player hears where the next person falls.
    std::vector<NamedSound> sounds{
        {"BEEP2.WAV", beep(15)},  // C6
        {"BEEP3.WAV", beep(19)},  // E6
        {"BEEP4.WAV", beep(22)},  // G6
        {"BEEP5.WAV", beep(27)},  // C7
    };
    sounds.push_back({"MISS.WAV", play({{noteHz(10), 0.16}, {noteHz(6), 0.16}, {noteHz(3), 0.16},
                                        {noteHz(-2), 0.22, noteHz(-9)}},
                                       0.5)});
    sounds.push_back({"MISS2.WAV", play({{noteHz(7), 0.18}, {noteHz(6), 0.18}, {noteHz(5), 0.18},
                                         {noteHz(4), 0.5, noteHz(2)}},
                                        0.45, 0.03)});
    sounds.push_back({"CHANCE.WAV", play({{noteHz(3), 0.12}, {noteHz(7), 0.12}, {noteHz(10), 0.12},
                                          {noteHz(15), 0.24}, {noteHz(10), 0.12}, {noteHz(15), 0.5},
                                          {0.0, 0.1}, {noteHz(12), 0.12}, {noteHz(14), 0.12},
                                          {noteHz(15), 0.12}, {noteHz(19), 0.12}, {noteHz(22), 0.6}},
                                         0.45, 0.02)});
    return sounds;
}

}  // namespace artgen
