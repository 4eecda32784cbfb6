#pragma once
// The keyboard as the device knows it: the toolkit's keys translated, once, at
// the edge, into the key codes the game's handlers test (game/input.h). Every
// key the device uses is in this one table.
namespace app {

// The device's code for a toolkit key; game::kVkOther for a key the device
// has no use for, whose release still frees the key latch.
int deviceKeyCode(int qtKey);

}  // namespace app
