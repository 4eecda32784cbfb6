// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measurement builds only (KESTRUNE_BENCH_HOOKS): a pad a script can press,
// for machines where no real pad can be attached. With
// KESTRUNE_BENCH_PAD=<fifo> in the environment, a virtual pad is plugged in
// at start and the FIFO stands in for its device node: it is watched as a
// real pad's node is, and each line written to it, "down <button>" or
// "up <button>" (SDL's names: dpleft, a, start), presses or releases that
// button just before the pads are read. A path that cannot be opened leaves
// the pad without a node, polled as virtual pads are. Without the variable
// nothing changes.
#include "app/gamepad_driver.h"

namespace app {

void standInBenchPad(GamepadDriver::NodeOf& nodeOf, NodeWatcher& nodes);

}  // namespace app
