#include "phonics/lowered_text.h"

#include <unicode/uchar.h>

#include "phonics/text_case.h"

void LoweredText::AssignSlow(std::u16string_view text)
{
    if (text.size() <= ShortCapacity) {
        std::size_t i = 0;
        for (; i < text.size(); ++i) {
            const char16_t c = text[i];
            if (c >= 0x100)
                break;
            // Latin-1 letters lower within Latin-1, one unit for one.
            short_[i] = c < 0x80 ? (c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c)
                                 : static_cast<char16_t>(u_tolower(c));
        }
        if (i == text.size()) {
            size_ = i;
            long_.reset();
            return;
        }
    }
    long_ = std::make_unique<std::u16string>(LowerCase(text));
}
