#include "utf8.h"

#include <algorithm>
#include <cstdint>

namespace kelvado {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Length of a well-formed sequence starting with lead byte b, or 0 for a byte that cannot lead one.
int SequenceLength(unsigned char b)
{
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF)
        return 2;
    if (b >= 0xE0 && b <= 0xEF)
        return 3;
    if (b >= 0xF0 && b <= 0xF4)
        return 4;
    return 0;
}

// Range allowed for the second byte, which excludes overlongs, surrogates and code points above
// U+10FFFF; later continuation bytes are always 80..BF.
bool SecondByteFits(unsigned char lead, unsigned char b)
{
    switch (lead) {
    case 0xE0: return b >= 0xA0 && b <= 0xBF;
    case 0xED: return b >= 0x80 && b <= 0x9F;
    case 0xF0: return b >= 0x90 && b <= 0xBF;
    case 0xF4: return b >= 0x80 && b <= 0x8F;
    default: return b >= 0x80 && b <= 0xBF;
    }
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view utf8, std::size_t maxUnits)
{
    // Never more units than bytes, so one pre-sized buffer suffices.
    std::u16string out(std::min(utf8.size(), maxUnits), u'\0');
    char16_t* const first = out.data();
    char16_t* const last = first + out.size();
    char16_t* dst = first;

    const auto* src = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* const end = src + utf8.size();

    while (src < end && dst < last) {
        const unsigned char lead = *src;
        if (lead < 0x80) {
            *dst++ = lead;
            ++src;
            continue;
        }
        const int length = SequenceLength(lead);
        if (length == 0) {
            *dst++ = kReplacement;
            ++src;
            continue;
        }
        // Take continuation bytes while they fit; a short or broken sequence is one replacement.
        std::uint32_t codePoint = lead & (0xFF >> (length + 1));
        int taken = 1;
        while (taken < length && src + taken < end) {
            const unsigned char b = src[taken];
            const bool fits = taken == 1 ? SecondByteFits(lead, b) : (b & 0xC0) == 0x80;
            if (!fits)
                break;
            codePoint = (codePoint << 6) | (b & 0x3F);
            ++taken;
        }
        if (taken < length) {
            *dst++ = kReplacement;
            src += taken;
            continue;
        }
        if (codePoint < 0x10000) {
            *dst++ = static_cast<char16_t>(codePoint);
        } else {
            if (last - dst < 2)
                break;
            codePoint -= 0x10000;
            *dst++ = static_cast<char16_t>(0xD800 + (codePoint >> 10));
            *dst++ = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
        src += length;
    }
    out.resize(static_cast<std::size_t>(dst - first));
    return out;
}

} // namespace kelvado
