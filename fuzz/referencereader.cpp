/*
 * Builds a catalogue from workbook text by searching forward for literal tags, without an XML
 * parser. One cursor moves through the text, Search objects tell where the next row, cell or data
 * element lies, and the column number decides which part of the exercise a cell fills. TextAt cuts
 * out a text, has DecodeText turn it into UTF-16 and then restores quotation marks; names also
 * pass through SentenceCase. When a name, data element or end of a text is missing, reading stops
 * and the exercises appended so far are returned.
 */
#include "referencereader.h"

#include "catalogue/workbookreader.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace kelvado::fuzz {

namespace {

constexpr auto npos = std::string_view::npos;

// The UTF-16 of one text: each maximal invalid UTF-8 subsequence is one U+FFFD, and the text is
// cut after the last whole character that fits in MaxTextUnits.
std::u16string DecodeText(std::string_view utf8)
{
    std::u16string out;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        // Length 0 marks a byte that cannot start a character: a continuation byte, 0xC0 or 0xC1,
        // which begin only overlong forms, or 0xF5 and above, beyond U+10FFFF.
        const int length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3
            : lead < 0xF5 ? 4 : 0;
        char32_t codePoint = lead;
        std::size_t taken = 1;
        if (length > 1) {
            codePoint = lead & (0x7F >> length);
            for (; taken < static_cast<std::size_t>(length) && at + taken < utf8.size(); ++taken) {
                const auto b = static_cast<unsigned char>(utf8[at + taken]);
                // Only the second byte has narrower bounds: after E0 and F0 they shut out overlong
                // forms, after ED surrogates, after F4 code points above U+10FFFF.
                const unsigned char low = taken > 1 ? 0x80 : lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
                const unsigned char high = taken > 1 ? 0xBF : lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
                if (b < low || b > high)
                    break;
                codePoint = (codePoint << 6) | (b & 0x3F);
            }
        }
        std::u16string units;
        // For the bytes E2 82 41, taken stops at 2 of 3, so E2 82 becomes one U+FFFD and decoding
        // goes on at 41.
        if (length == 0 || taken < static_cast<std::size_t>(std::max(length, 1))) {
            units = u"\uFFFD";
        } else if (codePoint < 0x10000) {
            units = std::u16string(1, static_cast<char16_t>(codePoint));
        } else {
            // U+1F600 less 0x10000 is 0xF600, which gives the pair D83D DE00.
            units = {static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10)),
                     static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF))};
        }
        if (out.size() + units.size() > MaxTextUnits)
            break;
        out += units;
        at += length == 0 ? 1 : taken;
    }
    return out;
}

// The text of the data element at dataAt: from 23 bytes after it to the next "<".
std::optional<std::u16string> TextAt(std::string_view text, std::size_t dataAt)
{
    // 23 is the length of the whole opening tag that the names search looks for.
    const std::size_t begin = dataAt + 23;
    if (begin > text.size())
        return std::nullopt;
    const std::size_t end = text.find('<', begin);
    if (end == npos)
        return std::nullopt;
    std::u16string decoded = DecodeText(text.substr(begin, end - begin));
    std::u16string result;
    // Replacing after decoding means that &quot; counts as six units towards MaxTextUnits, though
    // it ends up as one. Other entities stay as written.
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        if (decoded.compare(i, 6, u"&quot;") == 0) {
            result += u'"';
            i += 5;
        } else {
            result += decoded[i];
        }
    }
    return result;
}

// The first character as it is, then every Latin and Cyrillic capital in small letters.
std::u16string SentenceCase(std::u16string s)
{
    for (std::size_t i = 1; i < s.size(); ++i) {
        const char16_t c = s[i];
        // Ѐ to Џ lie 0x50 below their small letters, not 0x20: Ё, U+0401, becomes U+0451.
        if ((c >= u'A' && c <= u'Z') || (c >= u'А' && c <= u'Я'))
            s[i] = static_cast<char16_t>(c + 0x20);
        else if (c >= u'Ѐ' && c <= u'Џ')
            s[i] = static_cast<char16_t>(c + 0x50);
    }
    return s;
}

// The first occurrence of a pattern at or after a position. The last answer is kept: found from
// an earlier position, it stays right until the position passes it, which keeps the searches of
// a whole workbook linear however oddly its rows are formed.
class Search {
public:
    Search(std::string_view text, std::string_view pattern) : m_text(text), m_pattern(pattern) {}

    std::size_t From(std::size_t pos)
    {
        // If From(10) found 50, positions 10 to 50 need no new search, but 51 does. A stored npos
        // holds for every later position.
        if (pos < m_from || (m_found != npos && m_found < pos)) {
            m_from = pos;
            m_found = m_text.find(m_pattern, pos);
        }
        return m_found;
    }

private:
    std::string_view m_text;
    std::string_view m_pattern;
    // Starting at npos makes the first call search, as its position is smaller.
    std::size_t m_from = npos;
    std::size_t m_found = npos;
};

} // namespace

Catalogue ReadWorkbookPlainly(std::string_view bytes, PictureId firstPictureId)
{
    Catalogue catalogue;
    // A zero byte ends the workbook; without one, find gives npos and substr keeps everything.
    const std::string_view text = bytes.substr(0, bytes.find('\0'));
    Search rowEnds(text, "</Row>");
    Search rowStarts(text, "<Row ");
    Search names(text, "<Data ss:Type=\"String\">");
    Search cells(text, "<Cell");
    Search dataElements(text, "<Data ss:Type");

    const std::size_t headerEnd = rowEnds.From(0);
    if (headerEnd == npos)
        return catalogue;

    // Declared outside the row loop, so that numbering runs on from one exercise to the next.
    PictureId nextPicture = firstPictureId;
    for (std::size_t rowAt = rowStarts.From(headerEnd); rowAt != npos;) {
        const std::size_t nameAt = names.From(rowAt);
        if (nameAt == npos)
            return catalogue;
        auto name = TextAt(text, nameAt);
        if (!name)
            return catalogue;
        Exercise exercise;
        exercise.name = SentenceCase(*name);

        // One past the start of the name's element, so that the searches below cannot find it
        // again.
        std::size_t cursor = nameAt + 1;
        std::int64_t column = 2;
        for (;;) {
            const std::size_t cellAt = cells.From(cursor);
            const std::size_t endAt = rowEnds.From(cursor);
            if (cellAt == npos || endAt == npos || endAt < cellAt)
                break;
            if (cellAt + 9 < text.size() && text[cellAt + 9] == 'I') {
                column = 0;
                for (std::size_t at = cellAt + 16;
                     at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
                    column = std::min<std::int64_t>(column * 10 + (text[at] - '0'), 1'000'000'000);
            }
            const std::size_t dataAt = dataElements.From(cursor);
            // The exercise in hand is dropped here; only those already appended are returned.
            if (dataAt == npos)
                return catalogue;

            std::u16string* target = column == 13 ? &exercise.effect
                : column == 14                    ? &exercise.description
                : column == 15                    ? &exercise.variants
                                                  : nullptr;
            if (column == 10) {
                exercise.usesMachine = true;
            } else if (column == 11 || column == 12) {
                exercise.pictures.push_back(nextPicture);
                nextPicture = static_cast<PictureId>(nextPicture + 1);
            } else if (!target) {
                // The column number itself is the group, not the cell's text, and the last such
                // cell wins: columns 3 and then 5 leave 5.
                exercise.group = static_cast<MuscleGroup>(
                    std::min<std::int64_t>(column, std::numeric_limits<std::int32_t>::max()));
            }
            if (target) {
                auto cellText = TextAt(text, dataAt);
                if (!cellText)
                    return catalogue;
                *target = *cellText;
            }
            // dataAt is never before the cursor, so each turn moves forward and the loop ends.
            cursor = dataAt + 1;
            ++column;
        }
        catalogue.append(std::move(exercise));
        rowAt = rowStarts.From(cursor);
    }
    return catalogue;
}

} // namespace kelvado::fuzz
