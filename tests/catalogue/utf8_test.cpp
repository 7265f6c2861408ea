#include "catalogue/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kelvado {
namespace {

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u16string expected;
};

class Utf8ToUtf16Table : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ToUtf16Table, Decodes)
{
    EXPECT_EQ(Utf8ToUtf16(GetParam().bytes, 999), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8ToUtf16Table,
    testing::Values(Utf8Case{"Ascii", "Squat 45", u"Squat 45"},
                    Utf8Case{"TwoBytes", "Жим", u"Жим"},
                    Utf8Case{"ThreeBytes", "\xE2\x84\x96", u"\u2116"},
                    Utf8Case{"FourBytesBecomeAPair", "\xF0\x9F\x92\xAA", u"\U0001F4AA"},
                    Utf8Case{"LargestCodePoint", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
                    Utf8Case{"InvalidLead", "a\xFF" "b", u"a\uFFFDb"},
                    Utf8Case{"LoneContinuation", "\x80", u"\uFFFD"},
                    Utf8Case{"TruncatedAtTheEnd", "a\xD0", u"a\uFFFD"},
                    Utf8Case{"TruncatedBeforeAscii", "\xE2\x84" "A", u"\uFFFDA"},
                    Utf8Case{"Overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
                    Utf8Case{"OverlongThreeBytes", "\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},
                    Utf8Case{"Surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                    Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    Utf8Case{"Empty", "", u""}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return info.param.name; });

TEST(Utf8ToUtf16, StopsAtTheLimitWithoutSplittingAPair)
{
    EXPECT_EQ(Utf8ToUtf16("абвг", 3), u"абв");
    EXPECT_EQ(Utf8ToUtf16("a\xF0\x9F\x92\xAA", 2), u"a");
    EXPECT_EQ(Utf8ToUtf16("a\xF0\x9F\x92\xAA", 3), u"a\U0001F4AA");
    EXPECT_EQ(Utf8ToUtf16("abc", 0), u"");
}

} // namespace
} // namespace kelvado

namespace kelvado {
namespace {

// A text made of pieces whose decodings do not depend on their neighbours, so the expected
// result is the concatenation of theirs, cut before the first piece that no longer fits.
struct Piece {
    std::string bytes;
    std::u16string units;
};

const Piece Ascii{"a", u"a"};
const Piece Cyrillic{"ж", u"ж"};
const Piece Special[] = {
    {"\xE2\x84\x96", u"\u2116"},            // three bytes
    {"\xF0\x9F\x92\xAA", u"\U0001F4AA"},    // four bytes, a surrogate pair
    {"\xFF", u"\uFFFD"},                    // never valid
    {"\x80", u"\uFFFD"},                    // a continuation without lead
    {"\xD0", u"\uFFFD"},                    // a lead without continuation
    {"\xE0", u"\uFFFD"},                    // a three-byte lead without continuation
};

std::pair<std::string, std::u16string> Join(const std::vector<const Piece*>& pieces, std::size_t maxUnits)
{
    std::string bytes;
    std::u16string units;
    bool full = false;
    for (const Piece* piece : pieces) {
        bytes += piece->bytes;
        if (!full && units.size() + piece->units.size() <= maxUnits)
            units += piece->units;
        else
            full = true;
    }
    return {bytes, units};
}

// Long runs of ASCII and two-byte letters may be decoded many bytes at a time; whatever breaks a
// run, wherever it stands, and wherever the limit falls, the result must be the same.
TEST(Utf8ToUtf16, DecodesLongMixedTextsWhereverTheSpecialCharacterStands)
{
    for (const Piece& special : Special) {
        for (std::size_t at = 0; at < 100; ++at) {
            std::vector<const Piece*> pieces;
            for (std::size_t i = 0; i < 140; ++i)
                pieces.push_back(i == at ? &special : (i % 7 == 3 ? &Ascii : &Cyrillic));
            for (std::size_t maxUnits : {std::size_t{999}, std::size_t{140}, std::size_t{100},
                                         std::size_t{64}, std::size_t{33}, std::size_t{31}, at, at + 1}) {
                const auto [bytes, expected] = Join(pieces, maxUnits);
                ASSERT_EQ(Utf8ToUtf16(bytes, maxUnits), expected)
                    << "special " << &special - Special << " at " << at << ", limit " << maxUnits;
            }
        }
    }
}

TEST(Utf8ToUtf16, EndsCleanlyWhereTheInputEnds)
{
    // A lead as the very last byte after long valid runs, for every run length.
    for (std::size_t length = 0; length < 80; ++length) {
        std::vector<const Piece*> pieces(length, &Cyrillic);
        pieces.push_back(&Special[4]);
        const auto [bytes, expected] = Join(pieces, 999);
        ASSERT_EQ(Utf8ToUtf16(bytes, 999), expected) << length;
        // The same bytes cut inside the last whole letter.
        if (length > 0) {
            const std::u16string cut = std::u16string(length - 1, u'ж') + u'\uFFFD';
            ASSERT_EQ(Utf8ToUtf16(std::string_view(bytes).substr(0, bytes.size() - 2), 999), cut) << length;
        }
    }
}

} // namespace
} // namespace kelvado
