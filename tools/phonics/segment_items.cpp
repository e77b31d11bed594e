// Reads items, one UTF-8 line each, on standard input and prints, per line,
// the pieces that a display mode shows, separated by "|":
//   segment_items 3        graphemes as the grapheme modes (3, 6) cut them
//   segment_items 2        graphemes as the syllable modes (2, 5) cut them
//   segment_items units    syllable units (from the mode 2 graphemes)
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include <unicode/unistr.h>

#include "phonics/phonics_state.h"
#include "phonics/segmentation.h"
#include "phonics/syllable_units.h"

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: segment_items MODE|units  (MODE: 2, 3, 5 or 6)\n"
                         "  reads one item per UTF-8 line on standard input and prints its pieces\n"
                         "  separated by |\n");
    return 2;
}

void Print(const std::u16string* pieces, int count)
{
    std::u16string line;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            line += u'|';
        line += pieces[i];
    }
    std::string out;
    icu::UnicodeString(line.data(), static_cast<int32_t>(line.size())).toUTF8String(out);
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return Usage();
    bool units = false;
    if (std::strcmp(argv[1], "units") == 0) {
        units = true;
        DisplayMode = 2;
    } else if (std::strlen(argv[1]) == 1 && std::strchr("2356", argv[1][0])) {
        DisplayMode = argv[1][0] - '0';
    } else {
        return Usage();
    }

    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const icu::UnicodeString text = icu::UnicodeString::fromUTF8(line);
        CurrentItem.assign(text.getBuffer(), text.getBuffer() + text.length());
        SplitItemIntoLetters();
        SegmentItem();
        if (units) {
            BuildSyllableUnits();
            Print(SyllableUnits.data(), LastUnitIndex + 1);
        } else {
            Print(Graphemes.data(), GraphemeIndex);
        }
    }
    return 0;
}
