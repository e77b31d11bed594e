#pragma once
// The lower-case form of a short text without allocating: the cutting lowers
// every letter and grapheme it looks at, several times per letter. Equal to
// LowerCase of the text.
#include <array>
#include <memory>
#include <string>
#include <string_view>

class LoweredText {
public:
    LoweredText() = default;
    explicit LoweredText(std::u16string_view text) { Assign(text); }

    void Assign(std::u16string_view text)
    {
        if (text.size() <= ShortCapacity) {
            std::size_t i = 0;
            for (; i < text.size(); ++i) {
                const char16_t c = text[i];
                if (c >= 0x80)
                    break;
                short_[i] = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
            }
            if (i == text.size()) {
                size_ = i;
                long_.reset();
                return;
            }
        }
        AssignSlow(text);
    }
    std::u16string_view View() const { return long_ ? std::u16string_view(*long_) : std::u16string_view(short_, size_); }
    operator std::u16string_view() const { return View(); }

private:
    void AssignSlow(std::u16string_view text);

    static constexpr std::size_t ShortCapacity = 15;
    char16_t short_[ShortCapacity];
    std::size_t size_ = 0;
    std::unique_ptr<std::u16string> long_; // longer texts, or texts beyond ASCII
};

// The lowered Latin-1 units, one unit for one: A-Z and À-Þ except × move
// up by 32, as their lower case does; constant so that no start-up order matters.
inline constexpr std::array<char16_t, 256> Latin1Lower = [] {
    std::array<char16_t, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const bool capital = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
        table[c] = static_cast<char16_t>(capital ? c + 32 : c);
    }
    return table;
}();

// The lowered form of text. Most letters and many graphemes are one Latin-1
// unit, which the table lowers without copying; others are lowered into
// scratch. The view stays valid until scratch is reassigned, whatever
// happens to text.
inline std::u16string_view LoweredView(std::u16string_view text, LoweredText& scratch)
{
    if (text.size() == 1 && text[0] < 0x100)
        return std::u16string_view(&Latin1Lower[text[0]], 1);
    scratch.Assign(text);
    return scratch.View();
}

// Exact comparison with a literal, inlined.
template <std::size_t N>
[[gnu::always_inline]] inline bool Is(std::u16string_view s, const char16_t (&literal)[N])
{
    if (s.size() != N - 1)
        return false;
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (s[i] != literal[i])
            return false;
    return true;
}

template <std::size_t... N>
[[gnu::always_inline]] inline bool OneOf(std::u16string_view s, const char16_t (&... literals)[N])
{
    return (Is(s, literals) || ...);
}
