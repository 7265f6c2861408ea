/*
 * Pins the content of the embedded workbook from three sides. ReadEmbedded runs the program's own
 * reader, whose result is compared with a handwritten table and measured against text limits. The
 * raw bytes are checked for their layout, and pugixml parses them independently so that its cells
 * can be compared with what the reader found. The two views differ in encoding and letter case,
 * which ToUtf8 and ToCapitals bridge. A change to the workbook therefore usually needs a matching
 * change to the table or the limits here.
 */
#include "catalogue/resourcestore.h"
#include "catalogue/workbookreader.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kelvado {
namespace {

// One expected exercise. The group is kept as its number, and variants tells just whether there is
// such a text, not what it says. Picture ids run on from row to row without a gap, from 100 to
// 254, so a picture added to an early row moves the ids of the later ones if that run is to hold.
struct Row {
    int id;
    std::u16string name;
    std::int32_t group;
    bool machine;
    std::vector<PictureId> pictures;
    bool variants;
};

// The built-in catalogue as the program must show it, row by row.
const Row Expected[] = {
    {0, u"Сгибания рук со штангой", 2, false, {100, 101}, true},
    {1, u"Сгибания рук со штангой на \"скамье проповедника\"", 2, true, {102, 103}, true},
    {2, u"Сгибания рук со штангой с изогнутым грифом на \"скамье проповедника\"", 2, true, {104, 105}, false},
    {3, u"Сгибания рук со штангой обратным хватом на \"скамье проповедника\"", 2, true, {106}, true},
    {4, u"Сгибания рук с ez-штангой", 2, false, {107, 108}, false},
    {5, u"Сгибания рук со штангой обратным хватом", 2, false, {109}, true},
    {6, u"Сгибания рук со штангой с использованием \"читинга\"", 2, false, {110, 111}, false},
    {7, u"Сгибания рук с гантелями стоя", 2, false, {112, 113}, true},
    {8, u"Сгибания рук с гантелями сидя", 2, false, {114, 115}, true},
    {9, u"Сгибания рук с гантелями сидя на наклонной скамье", 2, false, {116, 117}, true},
    {10, u"\"молотковые\" сгибания", 2, false, {118, 119}, false},
    {11, u"Поочередные сгибания рук с гантелями стоя", 2, false, {120}, true},
    {12, u"Поочередные сгибания рук с гантелями с использованием \"арм бластера\"", 2, false, {121}, false},
    {13, u"Концентрированные сгибания стоя", 2, false, {122, 123}, true},
    {14, u"Концентрированные сгибания сидя", 2, false, {124}, false},
    {15, u"Жим лежа узким хватом", 3, false, {125, 126}, true},
    {16, u"Французский жим", 3, false, {127, 128}, true},
    {17, u"Отжимания на брусьях", 3, true, {129, 130}, true},
    {18, u"Разгибания рук из-за головы", 3, false, {131, 132}, true},
    {19, u"Разгибания рук из-за головы с использованием полотенца", 3, true, {133}, false},
    {20, u"Разгибания руки назад в наклоне", 3, false, {134, 135}, true},
    {21, u"Разгибания обеих рук лежа на скамье", 3, false, {136, 137}, false},
    {22, u"Разгибания одной руки лежа на скамье", 3, false, {138, 139}, false},
    {23, u"Разгибания одной руки в положении стоя", 3, false, {140, 141}, false},
    {24, u"Разгибания одной руки в положении сидя", 3, false, {142, 143}, false},
    {25, u"Разгибания рук на тросовом тренажере", 3, true, {144}, true},
    {26, u"Разгибания руки обратным хватом на тросовом тренажере", 3, true, {145, 146}, true},
    {27, u"Отжимания в упоре сзади", 3, false, {147, 148}, true},
    {28, u"Сгибания рук со штангой обратным хватом", 4, false, {149}, true},
    {29, u"Сгибания рук обратным хватом на \"скамье проповедника\"", 4, false, {150}, true},
    {30, u"Сгибания запястий со штангой", 4, false, {151, 152}, true},
    {31, u"Сгибания запястий с гантелями обратным хватом", 4, false, {153, 154}, false},
    {32, u"\"молотковые\" сгибания", 4, false, {155, 156}, false},
    {33, u"Сгибания запястий со штангой за спиной", 4, false, {157, 158}, false},
    {34, u"Жим арнольда", 5, false, {159, 160}, false},
    {35, u"Жим штанги из-за головы", 5, false, {161}, false},
    {36, u"Разведение рук с гантелями в стороны в положении сидя", 5, false, {162, 163}, true},
    {37, u"Поочередные подъемы рук с гантелями вперед", 5, false, {164, 165}, true},
    {38, u"Подъемы рук с гантелями через стороны", 5, false, {166, 167}, true},
    {39, u"Классический жим", 5, false, {168, 169}, false},
    {40, u"Жим гантелей стоя", 5, false, {170}, true},
    {41, u"Поочередный жим гантелей стоя", 5, false, {171, 172}, false},
    {42, u"Перекрестные подъемы руки на тросовом тренажере", 5, true, {173, 174}, true},
    {43, u"Тяга штанги к подбородку", 5, false, {175}, true},
    {44, u"Жим на тренажере", 5, true, {176, 177}, true},
    {45, u"Подъем руки через сторону лежа на скамье", 5, false, {178, 179}, true},
    {46, u"Жим лежа на горизонтальной скамье", 6, false, {180, 181}, true},
    {47, u"Жим лежа узким хватом", 6, false, {182, 183}, true},
    {48, u"Жим штанги лежа на наклонной скамье", 6, false, {184, 185}, true},
    {49, u"Жим штанги лежа на наклонной скамье, головой вниз", 6, false, {186, 187}, true},
    {50, u"Отжимания на брусьях", 6, true, {188, 189}, true},
    {51, u"Разведение рук с гантелями, лежа на скамье", 6, false, {190, 191}, true},
    {52, u"Сведение рук на тренажере лежа на наклонной скамье", 6, true, {192, 193}, true},
    {53, u"Пуловер с ez-штангой", 6, false, {194}, true},
    {54, u"Пуловер с гантелей", 6, false, {195, 196}, true},
    {55, u"Жим гантелей лежа на горизонтальной скамье", 6, false, {197, 198}, true},
    {56, u"Сведение рук на тренажере для \"кроссоверов\"", 6, true, {199, 200}, true},
    {57, u"Верхняя тяга троса в положении стоя на коленях", 6, true, {201, 202}, true},
    {58, u"Сведение рук на тренажере \"баттерфлай\"", 6, true, {203, 204}, true},
    {59, u"Отжимания от пола", 6, false, {205, 206}, true},
    {60, u"Мертвая тяга", 7, false, {207, 208}, false},
    {61, u"Тяга штанги к поясу в наклоне", 7, false, {209, 210}, true},
    {62, u"Тяга гантелей к поясу в наклоне", 7, false, {211, 212}, false},
    {63, u"Тяга одной гантели к поясу в наклоне", 7, false, {213, 214}, true},
    {64, u"Верхняя тяга троса за голову", 7, true, {215}, false},
    {65, u"Верхняя тяга троса к груди", 7, true, {216}, true},
    {66, u"Тяга троса к поясу", 7, true, {217, 218}, false},
    {67, u"Тяга троса одной рукой", 7, true, {219, 220}, false},
    {68, u"Подтягивания на перекладине", 7, false, {221, 222}, false},
    {69, u"Тяга штанги с т-грифом", 7, true, {223, 224}, true},
    {70, u"\"гуд морнингз\"", 7, false, {225, 226}, false},
    {71, u"Гиперэкстензии", 7, true, {227, 228}, true},
    {72, u"Шраги со штангой", 8, false, {229}, true},
    {73, u"Шраги с гантелями", 8, false, {230, 231}, false},
    {74, u"Тяга штанги к подбородку", 8, false, {232}, true},
    {75, u"Приседания", 9, false, {233, 234}, false},
    {76, u"Приседания со штангой на груди", 9, false, {235}, true},
    {77, u"Жим ногами на тренажере", 9, false, {236, 237}, false},
    {78, u"Жим ногами на тренажере под углом 45 градусов", 9, false, {238}, false},
    {79, u"Сгибания ног на тренажере", 9, true, {239}, false},
    {80, u"Разгибания ног на тренажере", 9, true, {240}, false},
    {81, u"Приседания на тренажере", 9, true, {241}, true},
    {82, u"Приседания на гакк-тренажере", 9, true, {242}, true},
    {83, u"Становая тяга", 9, false, {243, 244}, false},
    {84, u"Восхождения на ступеньку", 9, false, {245, 246}, false},
    {85, u"Выпады со штангой на плечах", 9, false, {247, 248}, false},
    {86, u"Подъем на носки стоя на тренажере", 9, true, {249, 250}, true},
    {87, u"Подъем на носки сидя на тренажере", 9, true, {251, 252}, true},
    {88, u"\"ослиные\" подъемы", 9, true, {253}, true},
    {89, u"Подъемы веса носками ног", 9, true, {254}, true},
};

// Reads the workbook afresh on each call, so the tests share no catalogue. What ReadWorkbook
// returns is not looked at here; a poor read shows in the checks on the catalogue.
Catalogue ReadEmbedded()
{
    const auto bytes = EmbeddedWorkbook();
    Catalogue catalogue;
    ReadWorkbook(catalogue, bytes, FirstPictureId);
    return catalogue;
}

TEST(EmbeddedCatalogue, HoldsTheNinetyExercisesRowByRow)
{
    const Catalogue catalogue = ReadEmbedded();
    // Stops the test on a wrong count, because with fewer exercises the lookups below would throw
    // instead of reporting a mismatch.
    ASSERT_EQ(catalogue.size(), std::size(Expected));
    for (const Row& row : Expected) {
        // Adds the row's id to each failure message, as the checks below do not name the exercise.
        SCOPED_TRACE(row.id);
        const Exercise& e = catalogue.at(static_cast<ExerciseId>(row.id));
        EXPECT_EQ(e.name, row.name);
        EXPECT_EQ(static_cast<std::int32_t>(e.group), row.group);
        EXPECT_EQ(e.usesMachine, row.machine);
        EXPECT_EQ(e.pictures, row.pictures);
        // Compares presence with presence: a row marked true needs some text, a row marked false
        // needs none.
        EXPECT_EQ(!e.variants.empty(), row.variants);
    }
}

TEST(EmbeddedCatalogue, TextsAreWithinTheirLimits)
{
    const Catalogue catalogue = ReadEmbedded();
    std::set<std::u16string> descriptions;
    ExerciseId id = 0;
    for (const Exercise& e : catalogue) {
        // The old value goes into the trace and the increment readies the next round, so id
        // follows the loop although the loop has no index.
        SCOPED_TRACE(id++);
        for (const std::u16string* text : {&e.name, &e.effect, &e.description, &e.variants}) {
            EXPECT_LE(text->size(), MaxTextUnits);
            // Finds leftovers of the stored form: tags, undecoded entities, which would still hold
            // an ampersand, and line breaks or tabs.
            EXPECT_EQ(text->find_first_of(u"<>&\r\n\t"), std::u16string::npos);
            // front and back are undefined on an empty string, and variants may be empty.
            if (!text->empty()) {
                EXPECT_NE(text->front(), u' ');
                EXPECT_NE(text->back(), u' ');
            }
        }
        // Lengths are in UTF-16 units, so a Cyrillic letter counts as one here although it takes
        // two bytes in the workbook.
        EXPECT_GE(e.effect.size(), 60u);
        EXPECT_LE(e.effect.size(), 450u);
        EXPECT_GE(e.description.size(), 300u);
        EXPECT_LE(e.description.size(), 800u);
        // Variants are optional, so the lower limit applies just where the text exists.
        if (!e.variants.empty()) {
            EXPECT_GE(e.variants.size(), 100u);
            EXPECT_LE(e.variants.size(), 700u);
        }
        // insert reports false in second when an equal text is already in the set, which catches a
        // description copied from one exercise to another.
        EXPECT_TRUE(descriptions.insert(e.description).second) << "a description is shared";
    }
    // The checks above measure texts without reading them; this one pins a whole sentence, so an
    // effect taken from the wrong column or wrongly decoded is noticed.
    EXPECT_EQ(catalogue.at(1).effect,
              u"Упражнение воздействует, главным образом, на нижние участки бицепсов.");
}

TEST(EmbeddedWorkbook, IsLaidOutAsTheProgramStoresIt)
{
    const auto bytes = EmbeddedWorkbook();
    // Built from pointer and length, so it spans the whole workbook and does not end at a zero
    // byte; the search for one below depends on that.
    const std::string_view text(bytes.data(), bytes.size());
    EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\"?>\r\n<?mso-application progid=\"Excel.Sheet\"?>\r\n"));
    EXPECT_EQ(text.find('\0'), std::string_view::npos);
    EXPECT_TRUE(text.ends_with("</Workbook>\r\n"));
    // Visits each line feed and demands a carriage return before it. The assertion ends the test
    // at the first bad one, since a file with converted line ends would otherwise fail on every
    // line.
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
        ASSERT_EQ(text[at - 1], '\r') << "line end at byte " << at;

    std::size_t rows = 0;
    for (std::size_t at = text.find("<Row"); at != std::string_view::npos; at = text.find("<Row", at + 1)) {
        // 46 is the length of the expected tag, so the comparison covers the whole opening tag up
        // to its closing bracket. A row with another height or an extra attribute fails.
        EXPECT_EQ(text.substr(at, 46), "<Row ss:AutoFitHeight=\"0\" ss:Height=\"12.1875\">");
        ++rows;
    }
    // One heading row and 90 exercises.
    EXPECT_EQ(rows, 91u);
}

// Encodes the catalogue's UTF-16 texts as UTF-8, the encoding in which pugixml returns its
// strings. The number of bytes depends on the size of the code point, and each byte after the
// first carries six bits.
std::string ToUtf8(const std::u16string& s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::uint32_t c = s[i];
        // Joins a surrogate pair and steps over its second half: D83D DE00 gives 0x10000 + 0xF400
        // + 0x200 = 0x1F600. The length test keeps a high surrogate at the very end from reading
        // past the string.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00u);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two bytes cover Cyrillic: U+0416 gives 0xC0 | 0x10 = D0 and 0x80 | 0x16 = 96.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // Three bytes, as for the dash U+2013: E2 80 93.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Four bytes, needed for joined pairs: U+1F600 gives F0 9F 98 80.
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The stored form of a shown name: every small Latin and Cyrillic letter a capital.
std::u16string ToCapitals(std::u16string s)
{
    for (char16_t& c : s) {
        // In both alphabets the capital lies 0x20 below the small letter: U+0430 becomes U+0410
        // and U+044F becomes U+042F. Digits, quotes and spaces fall outside both ranges and stay.
        if ((c >= u'a' && c <= u'z') || (c >= u'а' && c <= u'я'))
            c = static_cast<char16_t>(c - 0x20);
    }
    return s;
}

// An XML parser reading the first worksheet must find exactly the texts the reader found.
TEST(EmbeddedWorkbook, AnXmlParserReadsTheSameNamesAndTexts)
{
    const auto bytes = EmbeddedWorkbook();
    pugi::xml_document document;
    // The encoding is stated, so pugixml does not have to detect it from the bytes.
    const auto parsed = document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    // A failed parse ends the test here, with the parser's reason and byte offset, before missing
    // nodes can cause a trail of misleading failures.
    ASSERT_TRUE(parsed) << parsed.description() << " at " << parsed.offset;

    const auto workbook = document.child("Workbook");
    EXPECT_EQ(std::string_view(workbook.attribute("xmlns").value()), "urn:schemas-microsoft-com:office:spreadsheet");
    std::vector<std::string> sheets;
    for (auto sheet : workbook.children("Worksheet"))
        sheets.emplace_back(sheet.attribute("ss:Name").value());
    EXPECT_EQ(sheets, (std::vector<std::string>{"Лист1", "Лист2", "Лист3"}));

    const Catalogue catalogue = ReadEmbedded();
    // child returns the first match, so of the three sheets the first one is compared.
    const auto table = workbook.child("Worksheet").child("Table");
    EXPECT_EQ(std::string_view(table.attribute("ss:ExpandedColumnCount").value()), "256");
    EXPECT_EQ(std::string_view(table.attribute("ss:ExpandedRowCount").value()), "91");

    std::size_t rowCount = 0;
    for (auto row : table.children("Row")) {
        // Skips the heading row but still counts it, which the total of 91 at the end relies on.
        if (rowCount++ == 0)
            continue;
        // rowCount has already been raised for this row: the first exercise is the second row, so
        // 2 - 2 gives id 0.
        const auto id = static_cast<ExerciseId>(rowCount - 2);
        SCOPED_TRACE(id);
        const Exercise& e = catalogue.at(id);
        int column = 0;
        for (auto cell : row.children("Cell")) {
            const auto index = cell.attribute("ss:Index");
            // A cell may name its column, which lets a row leave out empty cells; one without an
            // index follows its predecessor. Cells with no index, no index, 13 and no index stand
            // in columns 1, 2, 13 and 14.
            column = index ? index.as_int() : column + 1;
            // pugixml gives an empty string for a cell without Data, which then matches an empty
            // text of the exercise.
            const std::string value = cell.child("Data").text().get();
            switch (column) {
            // The workbook stores names in capitals while the catalogue holds them in small
            // letters. The shown name is raised for the comparison, because lowering the stored
            // one would lose any capital the reader had kept.
            case 1: EXPECT_EQ(value, ToUtf8(ToCapitals(e.name))); break;
            case 13: EXPECT_EQ(value, ToUtf8(e.effect)); break;
            case 14: EXPECT_EQ(value, ToUtf8(e.description)); break;
            case 15: EXPECT_EQ(value, ToUtf8(e.variants)); break;
            // Any other cell present must hold 1, so what it tells lies in its column. Group and
            // machine use are compared in the row-by-row test, not here.
            default: EXPECT_EQ(value, "1") << "column " << column; break;
            }
        }
    }
    EXPECT_EQ(rowCount, 91u);
}

} // namespace
} // namespace kelvado
