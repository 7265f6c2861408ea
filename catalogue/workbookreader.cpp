#include "catalogue/workbookreader.h"

#include "catalogue/utf8.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

// KELVADO_SCALAR builds the plain byte-by-byte scan in place of the vector one, so that it is
// tested too.
#if defined(__SSE2__) && !defined(KELVADO_SCALAR)
#define KELVADO_TAG_SCAN_SSE2 1
#include <emmintrin.h>
#endif

namespace kelvado {
namespace {

constexpr std::string_view RowEnd = "</Row>";
constexpr std::string_view RowStart = "<Row ";
constexpr std::string_view StringData = "<Data ss:Type=\"String\">";
constexpr std::string_view CellStart = "<Cell";
constexpr std::string_view AnyData = "<Data ss:Type";

// Byte offsets inside a cell's start tag: "<Cell ss:Index=\"12\">".
constexpr std::size_t IndexMarkOffset = 9;
constexpr std::size_t IndexValueOffset = 16;

enum Column : std::int64_t {
    Machine = 10,
    Picture1 = 11,
    Picture2 = 12,
    Effect = 13,
    Description = 14,
    Variants = 15,
};

constexpr auto npos = std::string_view::npos;

// The column numbers that matter are tiny; a larger one only has to stay a group code without
// overflowing, however many cells follow it.
constexpr std::int64_t MaxIndexValue = 1'000'000'000;

// The leading decimal digits at pos; 0 when there are none.
std::int64_t ReadIndexValue(std::string_view text, std::size_t pos)
{
    std::int64_t value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
        value = std::min(value * 10 + (text[pos] - '0'), MaxIndexValue);
    return value;
}

void DecodeQuotEntities(std::u16string& s)
{
    static constexpr std::u16string_view Quot = u"&quot;";
    auto found = s.find(Quot);
    if (found == std::u16string::npos)
        return;
    std::size_t out = found;
    for (std::size_t in = found; in < s.size();) {
        if (s.compare(in, Quot.size(), Quot) == 0) {
            s[out++] = u'"';
            in += Quot.size();
        } else {
            s[out++] = s[in++];
        }
    }
    s.resize(out);
}

char16_t ToLower(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0x0410 && c <= 0x042F) // А..Я
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0x0400 && c <= 0x040F) // Ѐ..Џ, Ё among them
        return static_cast<char16_t>(c + 0x50);
    return c;
}

// ExtractCellText, also giving the position of the "<" that ends the text.
std::optional<std::u16string> ExtractText(std::string_view text, std::size_t dataAt,
                                          std::size_t& textEnd)
{
    const std::size_t textAt = dataAt + StringData.size();
    if (textAt > text.size())
        return std::nullopt;
    textEnd = text.find('<', textAt);
    if (textEnd == npos)
        return std::nullopt;
    const std::string_view bytes = text.substr(textAt, textEnd - textAt);
    std::u16string result = Utf8ToUtf16(bytes, MaxTextUnits);
    // Only an ASCII "&" decodes to one, so a text without that byte has nothing to replace.
    if (bytes.find('&') != npos)
        DecodeQuotEntities(result);
    return result;
}

// Bit i is set when one of the tag strings may begin at p[i], for i below 64: at a "<" that does
// not start an end tag other than "</R". The end tags of data elements and cells, half of all
// tags, are passed over this way. Reads p[0] to p[65].
std::uint64_t TagCandidates(const char* p)
{
    std::uint64_t candidates = 0;
#ifdef KELVADO_TAG_SCAN_SSE2
    const __m128i open = _mm_set1_epi8('<');
    const __m128i slash = _mm_set1_epi8('/');
    const __m128i r = _mm_set1_epi8('R');
    for (int part = 0; part < 4; ++part) {
        const char* block = p + 16 * part;
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 1));
        const __m128i third = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 2));
        const __m128i otherEndTag =
            _mm_andnot_si128(_mm_cmpeq_epi8(third, r), _mm_cmpeq_epi8(second, slash));
        const auto hits = static_cast<std::uint32_t>(
            _mm_movemask_epi8(_mm_andnot_si128(otherEndTag, _mm_cmpeq_epi8(first, open))));
        candidates |= static_cast<std::uint64_t>(hits) << (16 * part);
    }
#else
    for (int i = 0; i < 64; ++i) {
        if (p[i] == '<' && (p[i + 1] != '/' || p[i + 2] == 'R'))
            candidates |= std::uint64_t{1} << i;
    }
#endif
    return candidates;
}

// Walks the places where a tag string may begin, 64 bytes at a time, and passes over the last
// stretch of cell text in one step instead of searching it again: every tag string begins with
// "<", and a cell text holds none.
class TagWalk {
public:
    explicit TagWalk(std::string_view text) : m_text(text) {}

    // Marks [begin, end) as holding no "<".
    void SkipTextBetween(std::size_t begin, std::size_t end)
    {
        m_gapBegin = begin;
        m_gapEnd = end;
    }

    // The first place at or after from where a tag string may begin, or npos.
    std::size_t NextTag(std::size_t from)
    {
        while (from < m_text.size()) {
            if (from >= m_gapBegin && from < m_gapEnd) {
                from = m_gapEnd;
                continue;
            }
            const std::size_t blockAt = from & ~std::size_t{63};
            if (blockAt != m_blockAt) {
                m_blockAt = blockAt;
                m_candidates = CandidatesAt(blockAt);
            }
            const std::uint64_t ahead = m_candidates >> (from - blockAt);
            if (ahead != 0)
                return from + static_cast<std::size_t>(std::countr_zero(ahead));
            from = blockAt + 64;
        }
        return npos;
    }

    bool TagAt(std::size_t at, std::string_view tag) const
    {
        // The tags are constants, so the comparison compiles to a few loads; the byte after "<"
        // settles most mismatches before the longest tag's call to memcmp.
        return tag.size() <= m_text.size() - at && m_text[at + 1] == tag[1]
            && std::memcmp(m_text.data() + at, tag.data(), tag.size()) == 0;
    }

    // The first occurrence of tag at or after from.
    std::size_t Find(std::string_view tag, std::size_t from)
    {
        std::size_t at = NextTag(from);
        while (at != npos && !TagAt(at, tag))
            at = NextTag(at + 1);
        return at;
    }

private:
    // The candidates of the 64 bytes at blockAt; the last block is read from a zero-padded copy.
    std::uint64_t CandidatesAt(std::size_t blockAt) const
    {
        constexpr std::size_t Reach = 64 + 2;
        if (m_text.size() - blockAt >= Reach)
            return TagCandidates(m_text.data() + blockAt);
        char padded[Reach] = {};
        m_text.copy(padded, Reach, blockAt);
        return TagCandidates(padded);
    }

    std::string_view m_text;
    std::size_t m_gapBegin = 0;
    std::size_t m_gapEnd = 0;
    std::size_t m_blockAt = npos;
    std::uint64_t m_candidates = 0;
};

// Where the next cell of a row is, as the searches of one step would find it.
struct NextCell {
    enum { Found, RowComplete, Unreadable } outcome;
    std::size_t cellAt = npos;
    std::size_t dataAt = npos;
};

// Finds the next cell of a row: the first "<Cell" and the first "<Data ss:Type" at or after the
// cursor, in one walk over the tags. The row is complete when no cell follows, or when the first
// "</Row>" after the cursor comes before the cell or there is none. A cell without any data
// element after it ends the reading.
class CellFinder {
public:
    CellFinder(TagWalk& walk, std::string_view text)
        : m_walk(walk), m_lastRowEnd(text.rfind(RowEnd))
    {
    }

    NextCell Next(std::size_t cursor)
    {
        // What an earlier walk learnt answers for every cursor up to where it stopped, so that odd
        // input costs no stretch of text searched again: without a "</Row>" ahead every row is
        // complete at once; a "</Row>" met before any cell completes the row for every cursor up
        // to it; a cell found stays the next cell until the cursor passes it.
        if (m_lastRowEnd == npos || m_lastRowEnd < cursor
            || (m_rowEndFrom <= cursor && cursor <= m_rowEndAt))
            return {NextCell::RowComplete};
        if (m_cellFrom <= cursor && cursor <= m_cellAt) {
            const std::size_t dataAt = m_walk.Find(AnyData, cursor);
            if (dataAt == npos)
                return {NextCell::Unreadable};
            return {NextCell::Found, m_cellAt, dataAt};
        }

        NextCell next{NextCell::Unreadable};
        for (std::size_t at = m_walk.NextTag(cursor); at != npos; at = m_walk.NextTag(at + 1)) {
            if (next.cellAt == npos) {
                if (m_walk.TagAt(at, RowEnd)) {
                    m_rowEndFrom = cursor;
                    m_rowEndAt = at;
                    return {NextCell::RowComplete};
                }
                if (m_walk.TagAt(at, CellStart)) {
                    next.cellAt = at;
                    m_cellFrom = cursor;
                    m_cellAt = at;
                }
            }
            if (next.dataAt == npos && m_walk.TagAt(at, AnyData))
                next.dataAt = at;
            if (next.cellAt != npos && next.dataAt != npos) {
                next.outcome = NextCell::Found;
                return next;
            }
        }
        return {next.cellAt == npos ? NextCell::RowComplete : NextCell::Unreadable};
    }

private:
    TagWalk& m_walk;
    std::size_t m_lastRowEnd;
    // No cell lies in [m_rowEndFrom, m_rowEndAt), and the first "</Row>" from there is at
    // m_rowEndAt.
    std::size_t m_rowEndFrom = npos;
    std::size_t m_rowEndAt = 0;
    // Neither a cell nor a "</Row>" lies in [m_cellFrom, m_cellAt), and a cell starts at m_cellAt.
    std::size_t m_cellFrom = npos;
    std::size_t m_cellAt = 0;
};

} // namespace

std::optional<std::u16string> ExtractCellText(std::string_view text, std::size_t dataAt)
{
    std::size_t textEnd = 0;
    return ExtractText(text, dataAt, textEnd);
}

void MakeSentenceCase(std::u16string& s)
{
    if (s.empty())
        return;
    std::transform(s.begin() + 1, s.end(), s.begin() + 1, ToLower);
}

void ReadWorkbook(Catalogue& catalogue, std::span<const char> bytes, PictureId firstPictureId)
{
    catalogue.clear();
    if (bytes.empty())
        return;

    std::string_view text(bytes.data(), bytes.size());
    if (const void* zero = std::memchr(bytes.data(), '\0', bytes.size()))
        text = text.substr(0, static_cast<std::size_t>(static_cast<const char*>(zero) - bytes.data()));

    const std::size_t headerEnd = text.find(RowEnd);
    if (headerEnd == npos)
        return;
    TagWalk walk(text);
    CellFinder cells(walk, text);
    std::size_t rowAt = walk.Find(RowStart, headerEnd);
    PictureId nextPicture = firstPictureId;

    while (rowAt != npos) {
        const std::size_t nameAt = walk.Find(StringData, rowAt);
        if (nameAt == npos)
            return;
        std::size_t textEnd = 0;
        auto name = ExtractText(text, nameAt, textEnd);
        if (!name)
            return;
        walk.SkipTextBetween(nameAt + StringData.size(), textEnd);

        Exercise exercise;
        exercise.name = std::move(*name);
        MakeSentenceCase(exercise.name);

        std::size_t cursor = nameAt + 1;
        std::int64_t column = 2;
        for (;;) {
            const NextCell next = cells.Next(cursor);
            if (next.outcome == NextCell::RowComplete)
                break;
            if (next.outcome == NextCell::Unreadable)
                return;
            const std::size_t cellAt = next.cellAt;
            const std::size_t dataAt = next.dataAt;
            if (cellAt + IndexMarkOffset < text.size() && text[cellAt + IndexMarkOffset] == 'I')
                column = ReadIndexValue(text, cellAt + IndexValueOffset);

            std::u16string* target = nullptr;
            switch (column) {
            case Machine: exercise.usesMachine = true; break;
            case Picture1:
            case Picture2: exercise.pictures.push_back(nextPicture++); break;
            case Effect: target = &exercise.effect; break;
            case Description: target = &exercise.description; break;
            case Variants: target = &exercise.variants; break;
            default:
                exercise.group = static_cast<MuscleGroup>(
                    std::min<std::int64_t>(column, std::numeric_limits<std::int32_t>::max()));
                break;
            }
            if (target) {
                auto cellText = ExtractText(text, dataAt, textEnd);
                if (!cellText)
                    return;
                *target = std::move(*cellText);
                walk.SkipTextBetween(dataAt + StringData.size(), textEnd);
            }
            cursor = dataAt + 1;
            ++column;
        }
        catalogue.append(std::move(exercise));
        rowAt = walk.Find(RowStart, cursor);
    }
}

} // namespace kelvado
