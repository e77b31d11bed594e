// The built-in font, DejaVu Sans (free licence), embedded at build time so text always draws
// even when no font file could be loaded.
#include "platform/canvas.h"

// The assembler copies the file into the library's read-only data.
__asm__(
    ".pushsection .rodata\n"
    ".balign 16\n"
    ".globl quenzari_builtin_font_start\n"
    ".hidden quenzari_builtin_font_start\n"
    "quenzari_builtin_font_start:\n"
    ".incbin \"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\"\n"
    ".globl quenzari_builtin_font_end\n"
    ".hidden quenzari_builtin_font_end\n"
    "quenzari_builtin_font_end:\n"
    ".popsection\n");

extern "C" const unsigned char quenzari_builtin_font_start[];
extern "C" const unsigned char quenzari_builtin_font_end[];

namespace platform_internal {

const unsigned char* BuiltinFontData() { return quenzari_builtin_font_start; }
size_t BuiltinFontSize() { return size_t(quenzari_builtin_font_end - quenzari_builtin_font_start); }

}  // namespace platform_internal
