// SDL keys to the Windows virtual-key codes the programs use (input.cpp; also tested directly).
#pragma once

namespace platform_internal {

// 0 for a key the programs have no name for. Letters follow the keyboard layout (the key code);
// digits and the keypad follow the key's position (the scan code), as Windows names them.
int VirtualKeyFromSdl(int keycode, int scancode);

}  // namespace platform_internal
