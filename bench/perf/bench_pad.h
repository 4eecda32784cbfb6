// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pad a script can press, for machines where no real pad can be attached.
// With KESTRUNE_BENCH_PAD=<fifo> in the environment, one of SDL's virtual pads
// is plugged in, and each line written to the FIFO, "down <button>" or
// "up <button>" (SDL's names: dpleft, a, start), presses or releases that
// button. The pad gets a stand-in device node of its own (a FIFO beside the
// script's, "<fifo>.node"), which the program watches as it watches a real
// pad's node: after each command a byte written there wakes the program's
// pad driver, which then reads the pad through SDL as it reads a real one.
#include <memory>
#include <string>

namespace bench {

class BenchPad {
public:
    // Nothing when the variable is unset or the pad cannot be made (said on stderr).
    static std::unique_ptr<BenchPad> fromEnvironment();
    ~BenchPad();

    // The stand-in node of the pad with SDL's instance id `id`, "" for another pad.
    std::string nodeOf(int id) const;

private:
    struct Parts;
    explicit BenchPad(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

}  // namespace bench
