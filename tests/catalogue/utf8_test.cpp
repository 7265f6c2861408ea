#include "catalogue/utf8.h"

#include <gtest/gtest.h>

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
