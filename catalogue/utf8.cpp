#include "catalogue/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

// KELVADO_SCALAR leaves the AVX2 path out, so that the character-by-character decoder does all the
// work and is tested on its own.
#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__)) \
    && !defined(KELVADO_SCALAR)
#define KELVADO_UTF8_AVX2 1
#include <immintrin.h>
#endif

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

// Decodes the character at src, or one replacement for a maximal invalid subsequence. Returns
// false, consuming nothing, when the character needs a surrogate pair and only one unit is left.
bool DecodeOne(const unsigned char*& src, const unsigned char* end, char16_t*& dst,
               const char16_t* last)
{
    const unsigned char lead = *src;
    if (lead < 0x80) {
        *dst++ = lead;
        ++src;
        return true;
    }
    const int length = SequenceLength(lead);
    if (length == 0) {
        *dst++ = kReplacement;
        ++src;
        return true;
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
        return true;
    }
    if (codePoint < 0x10000) {
        *dst++ = static_cast<char16_t>(codePoint);
    } else {
        if (last - dst < 2)
            return false;
        codePoint -= 0x10000;
        *dst++ = static_cast<char16_t>(0xD800 + (codePoint >> 10));
        *dst++ = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    }
    src += length;
    return true;
}

// Decodes the characters that start before stop, as far as the output has room. Returns false
// when a surrogate pair no longer fits.
bool DecodeRun(const unsigned char*& src, const unsigned char* stop, const unsigned char* end,
               char16_t*& dst, const char16_t* last)
{
    while (src < stop && dst < last) {
        if (!DecodeOne(src, end, dst, last))
            return false;
    }
    return true;
}

#ifdef KELVADO_UTF8_AVX2

// For each set of kept 16-bit lanes of eight (bit i: lane i is kept), the byte shuffle that moves
// the kept lanes to the front in order, and their count.
struct LaneCompaction {
    alignas(16) std::array<std::uint8_t, 16> shuffle;
    std::uint8_t count;
};

constexpr std::array<LaneCompaction, 256> MakeLaneCompactions()
{
    std::array<LaneCompaction, 256> table{};
    for (unsigned keep = 0; keep < 256; ++keep) {
        std::uint8_t out = 0;
        for (std::uint8_t lane = 0; lane < 8; ++lane) {
            if (keep & (1u << lane)) {
                table[keep].shuffle[2 * out] = static_cast<std::uint8_t>(2 * lane);
                table[keep].shuffle[2 * out + 1] = static_cast<std::uint8_t>(2 * lane + 1);
                ++out;
            }
        }
        for (std::uint8_t rest = out; rest < 8; ++rest)
            table[keep].shuffle[2 * rest] = table[keep].shuffle[2 * rest + 1] = 0x80;
        table[keep].count = out;
    }
    return table;
}

constexpr std::array<LaneCompaction, 256> kLaneCompactions = MakeLaneCompactions();

// Decodes 32 bytes at a time for as long as they hold only ASCII and two-byte sequences (the
// catalogue's Russian texts), which needs no branch per character. Stops on a character boundary
// before the first block that holds anything else, or when fewer than 33 bytes or 32 units are
// left; DecodeOne then takes over.
__attribute__((target("avx2"))) void DecodeTwoByteBlocks(const unsigned char*& src,
                                                         const unsigned char* end,
                                                         char16_t*& dst, const char16_t* last)
{
    const __m256i topTwoBits = _mm256_set1_epi8(static_cast<char>(0xC0));
    const __m256i continuation = _mm256_set1_epi8(static_cast<char>(0x80));
    const __m256i belowLead = _mm256_set1_epi8(static_cast<char>(0xC1));
    const __m256i aboveLead = _mm256_set1_epi8(static_cast<char>(0xE0));
    const __m256i payloadBits = _mm256_set1_epi8(0x3F);
    const __m256i highBits = _mm256_set1_epi8(0x07);

    // Whether the byte before src led a sequence whose continuation, at src, is already decoded.
    std::uint64_t continued = 0;
    while (end - src >= 33 && last - dst >= 32) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
        const __m256i isLead = _mm256_and_si256(_mm256_cmpgt_epi8(bytes, belowLead),
                                                _mm256_cmpgt_epi8(aboveLead, bytes));
        const std::uint64_t lead = static_cast<std::uint32_t>(_mm256_movemask_epi8(isLead));
        const std::uint64_t ascii = ~static_cast<std::uint32_t>(_mm256_movemask_epi8(bytes));
        const std::uint64_t cont = static_cast<std::uint32_t>(_mm256_movemask_epi8(
            _mm256_cmpeq_epi8(_mm256_and_si256(bytes, topTwoBits), continuation)));
        // Every byte must be ASCII, a lead C2..DF or a continuation, and the continuations, the
        // byte after the block included, must be exactly the bytes that follow a lead.
        const std::uint64_t contThrough32 =
            cont | (static_cast<std::uint64_t>((src[32] & 0xC0) == 0x80) << 32);
        if (((ascii | lead | cont) & 0xFFFFFFFF) != 0xFFFFFFFF
            || (contThrough32 ^ ((lead << 1) | continued)) != 0)
            break;

        // A lead's unit has the low byte ((lead & 0x03) << 6) | (next & 0x3F) and the high
        // byte (lead >> 2) & 0x07; an ASCII byte is its own low byte. The 16-bit shifts carry
        // bits across bytes only where the masks clear them.
        const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 1));
        const __m256i pairLow =
            _mm256_or_si256(_mm256_and_si256(_mm256_slli_epi16(bytes, 6), topTwoBits),
                            _mm256_and_si256(next, payloadBits));
        const __m256i low = _mm256_blendv_epi8(bytes, pairLow, isLead);
        const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 2),
                                              _mm256_and_si256(isLead, highBits));
        // Units of bytes 0-7 and 16-23, and of bytes 8-15 and 24-31.
        const __m256i unitsA = _mm256_unpacklo_epi8(low, high);
        const __m256i unitsB = _mm256_unpackhi_epi8(low, high);

        // A continuation's unit is dropped: its lead's unit holds the whole character.
        const auto keep = static_cast<std::uint32_t>(~cont);
        const LaneCompaction& kept0 = kLaneCompactions[keep & 0xFF];
        const LaneCompaction& kept1 = kLaneCompactions[(keep >> 8) & 0xFF];
        const LaneCompaction& kept2 = kLaneCompactions[(keep >> 16) & 0xFF];
        const LaneCompaction& kept3 = kLaneCompactions[keep >> 24];
        const __m256i packedA = _mm256_shuffle_epi8(
            unitsA, _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(kept2.shuffle.data()),
                                        reinterpret_cast<const __m128i*>(kept0.shuffle.data())));
        const __m256i packedB = _mm256_shuffle_epi8(
            unitsB, _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(kept3.shuffle.data()),
                                        reinterpret_cast<const __m128i*>(kept1.shuffle.data())));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm256_castsi256_si128(packedA));
        dst += kept0.count;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm256_castsi256_si128(packedB));
        dst += kept1.count;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm256_extracti128_si256(packedA, 1));
        dst += kept2.count;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm256_extracti128_si256(packedB, 1));
        dst += kept3.count;
        src += 32;
        continued = lead >> 31;
    }
    src += continued;
}

bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

#endif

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

#ifdef KELVADO_UTF8_AVX2
    if (HasAvx2()) {
        while (src < end && dst < last) {
            DecodeTwoByteBlocks(src, end, dst, last);
            // On past the block that the fast path refused, so that text without long runs of
            // ASCII and two-byte sequences costs at most one refused block per 32 bytes.
            const unsigned char* const resume = src + std::min<std::ptrdiff_t>(32, end - src);
            if (!DecodeRun(src, resume, end, dst, last))
                break;
        }
    }
#endif
    DecodeRun(src, end, end, dst, last);
    out.resize(static_cast<std::size_t>(dst - first));
    return out;
}

} // namespace kelvado
