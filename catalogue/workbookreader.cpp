#include "workbookreader.h"

#include "utf8.h"

#include <algorithm>
#include <cstring>
#include <limits>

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

} // namespace

std::optional<std::u16string> ExtractCellText(std::string_view text, std::size_t dataAt)
{
    const std::size_t textAt = dataAt + StringData.size();
    if (textAt > text.size())
        return std::nullopt;
    const std::size_t textEnd = text.find('<', textAt);
    if (textEnd == npos)
        return std::nullopt;
    std::u16string result = Utf8ToUtf16(text.substr(textAt, textEnd - textAt), MaxTextUnits);
    DecodeQuotEntities(result);
    return result;
}

void MakeSentenceCase(std::u16string& s)
{
    if (s.empty())
        return;
    std::transform(s.begin() + 1, s.end(), s.begin() + 1, ToLower);
}

void ReadWorkbook(Catalogue& catalogue, const char* data, std::uint32_t byteCount,
                  PictureId firstPictureId)
{
    catalogue.clear();
    if (data == nullptr)
        return;

    std::string_view text(data, byteCount);
    if (const void* zero = std::memchr(data, '\0', byteCount))
        text = text.substr(0, static_cast<std::size_t>(static_cast<const char*>(zero) - data));

    const std::size_t headerEnd = text.find(RowEnd);
    if (headerEnd == npos)
        return;
    std::size_t rowAt = text.find(RowStart, headerEnd);
    PictureId nextPicture = firstPictureId;

    while (rowAt != npos) {
        const std::size_t nameAt = text.find(StringData, rowAt);
        if (nameAt == npos)
            return;
        auto name = ExtractCellText(text, nameAt);
        if (!name)
            return;

        Exercise exercise;
        exercise.name = std::move(*name);
        MakeSentenceCase(exercise.name);

        std::size_t cursor = nameAt + 1;
        std::int64_t column = 2;
        // The first "</Row>" at or after the cursor; it stays valid until the cursor passes it.
        std::size_t endAt = text.find(RowEnd, cursor);
        for (;;) {
            const std::size_t cellAt = text.find(CellStart, cursor);
            if (cellAt == npos)
                break;
            if (endAt != npos && endAt < cursor)
                endAt = text.find(RowEnd, cursor);
            if (endAt == npos || endAt < cellAt)
                break;
            if (cellAt + IndexMarkOffset < text.size() && text[cellAt + IndexMarkOffset] == 'I')
                column = ReadIndexValue(text, cellAt + IndexValueOffset);

            const std::size_t dataAt = text.find(AnyData, cursor);
            if (dataAt == npos)
                return;

            std::u16string* target = nullptr;
            switch (column) {
            case Machine: exercise.usesMachine = true; break;
            case Picture1:
            case Picture2: exercise.pictures.push_back(nextPicture++); break;
            case Effect: target = &exercise.effect; break;
            case Description: target = &exercise.description; break;
            case Variants: target = &exercise.variants; break;
            default:
                exercise.group = static_cast<std::int32_t>(
                    std::min<std::int64_t>(column, std::numeric_limits<std::int32_t>::max()));
                break;
            }
            if (target) {
                auto cellText = ExtractCellText(text, dataAt);
                if (!cellText)
                    return;
                *target = std::move(*cellText);
            }
            cursor = dataAt + 1;
            ++column;
        }
        catalogue.append(std::move(exercise));
        rowAt = text.find(RowStart, cursor);
    }
}

} // namespace kelvado
