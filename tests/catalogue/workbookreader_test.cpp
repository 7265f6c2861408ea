/*
 * Checks how a spreadsheet in XML form becomes catalogue entries. Most tests build a workbook from
 * the fixture pieces, pass it through Read and compare the exercises that come out. A cell's
 * column decides its meaning, so many cases vary the index attribute: 2 to 9 give the muscle
 * group, 10 the machine mark, 11 and 12 pictures, 13 to 15 the effect, description and variants.
 * The remaining tests cover text limits, damaged or truncated input, and the two helpers
 * ExtractCellText and MakeSentenceCase on their own.
 */
#include "catalogue/workbookreader.h"

#include "workbookfixtures.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace kelvado {
namespace {

using namespace fixtures;

// Starts from a fresh catalogue each time, so nothing carries over between calls. The default
// first picture is 100, as the expected ids below show.
Catalogue Read(const std::string& bytes, PictureId firstPicture = FirstPictureId)
{
    Catalogue catalogue;
    ReadWorkbook(catalogue, bytes, firstPicture);
    return catalogue;
}

// The header brings a row of its own, which is not read as an exercise.
std::string Workbook(const std::string& rows)
{
    return Header() + rows + Footer();
}

TEST(ReadWorkbook, ReadsEveryFieldOfARow)
{
    // The 6 is the column of the group cell, which reads back as Chest; true adds the machine mark
    // and 2 asks for two picture cells.
    const auto catalogue = Workbook(ExerciseRow("ЖИМ ЛЁЖА", 6, true, 2, "Грудные мышцы.",
                                                "Лягте на скамью.", "Узким хватом."));
    const auto result = Read(catalogue);
    ASSERT_EQ(result.size(), 1u);
    const Exercise& e = result.at(0);
    EXPECT_EQ(e.name, u"Жим лёжа");
    EXPECT_EQ(e.group, MuscleGroup::Chest);
    EXPECT_TRUE(e.usesMachine);
    EXPECT_EQ(e.pictures, (std::vector<PictureId>{100, 101}));
    EXPECT_EQ(e.effect, u"Грудные мышцы.");
    EXPECT_EQ(e.description, u"Лягте на скамью.");
    EXPECT_EQ(e.variants, u"Узким хватом.");
}

// The group is kept as a plain number because some cases expect values such as 0 or 1'000'000'001,
// which are column numbers rather than muscle groups.
struct ColumnCase {
    const char* name;
    std::string cells; // the cells after the name cell
    std::int32_t group;
    bool machine;
    std::vector<PictureId> pictures;
    std::u16string effect;
};

class ColumnNumbering : public testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnNumbering, GivesEachCellItsColumn)
{
    const ColumnCase& c = GetParam();
    // The name cell takes column 1, so a following cell without an index lands in column 2.
    const auto result = Read(Workbook(Row(TextCell("ИМЯ") + c.cells)));
    ASSERT_EQ(result.size(), 1u);
    const Exercise& e = result.at(0);
    EXPECT_EQ(static_cast<std::int32_t>(e.group), c.group);
    EXPECT_EQ(e.usesMachine, c.machine);
    EXPECT_EQ(e.pictures, c.pictures);
    EXPECT_EQ(e.effect, c.effect);
}

// A cell without a recognised index stands one column after the previous cell. In
// IndexFirstSetsTheColumn the cells fall in columns 5, 11 and 12, giving group 5 and two pictures.
// An index that is not the first attribute is ignored, so the cell after column 8 counts as 9 and
// its text is not taken as an effect. A machine mark counts by being there, even when it holds 0.
// The huge index is capped, and the next cell, one further on, sets the group last.
INSTANTIATE_TEST_SUITE_P(
    Cells, ColumnNumbering,
    testing::Values(
        ColumnCase{"FirstCellIsColumnTwo", NumberCell(), 2, false, {}, u""},
        ColumnCase{"IndexFirstSetsTheColumn", NumberCellAt(5) + NumberCellAt(11) + NumberCell(), 5,
                   false, {100, 101}, u""},
        ColumnCase{"IndexAfterAnotherAttributeIsNotSeen",
                   NumberCellAt(8)
                       + "<Cell ss:StyleID=\"s21\" ss:Index=\"13\"><Data ss:Type=\"String\">x</Data></Cell>",
                   9, false, {}, u""},
        ColumnCase{"MachineMarkZero", NumberCellAt(9) + NumberCell("0"), 9, true, {}, u""},
        ColumnCase{"MachineMarkText",
                   NumberCellAt(4) + "<Cell ss:Index=\"10\"><Data ss:Type=\"String\">нет</Data></Cell>",
                   4, true, {}, u""},
        ColumnCase{"LaterGroupCellWins", NumberCellAt(3) + NumberCellAt(7), 7, false, {}, u""},
        ColumnCase{"NoGroupCellLeavesGroupZero", NumberCellAt(11) + TextCellAt(13, "Текст"), 0,
                   false, {100}, u"Текст"},
        ColumnCase{"NumberTypeTextCellIsReadAsText", NumberCell() + NumberCellAt(13, "42"), 2, false,
                   {}, u"42"},
        ColumnCase{"EmptyIndexValueIsColumnZero", NumberCellAt(6) + "<Cell ss:Index=\"\"><Data ss:Type=\"Number\">1</Data></Cell>",
                   0, false, {}, u""},
        ColumnCase{"HugeIndexStaysAGroupCode",
                   "<Cell ss:Index=\"99999999999999999999999\"><Data ss:Type=\"Number\">1</Data></Cell>"
                       + NumberCell(),
                   1'000'000'001, false, {}, u""}),
    [](const testing::TestParamInfo<ColumnCase>& info) { return info.param.name; });

// The picture counter runs on from row to row: two pictures, then one, then two, use 100 to 104.
TEST(ReadWorkbook, NumbersPicturesAcrossRowsAndWrapsTheCounter)
{
    const auto workbook = Workbook(ExerciseRow("А", 2, false, 2, "э", "о")
                                   + ExerciseRow("Б", 3, false, 1, "э", "о")
                                   + ExerciseRow("В", 4, false, 2, "э", "о"));
    const auto fromHundred = Read(workbook);
    ASSERT_EQ(fromHundred.size(), 3u);
    EXPECT_EQ(fromHundred.at(0).pictures, (std::vector<PictureId>{100, 101}));
    EXPECT_EQ(fromHundred.at(1).pictures, (std::vector<PictureId>{102}));
    EXPECT_EQ(fromHundred.at(2).pictures, (std::vector<PictureId>{103, 104}));

    // Ids are 16 bits wide: the first row takes 65534 and 65535, and the next picture continues at
    // 0 without an error.
    const auto nearTheTop = Read(workbook, 65534);
    EXPECT_EQ(nearTheTop.at(0).pictures, (std::vector<PictureId>{65534, 65535}));
    EXPECT_EQ(nearTheTop.at(1).pictures, (std::vector<PictureId>{0}));
}

struct TextCase {
    const char* name;
    std::string stored;
    std::u16string read;
};

class CellTexts : public testing::TestWithParam<TextCase> {};

TEST_P(CellTexts, DecodesOnlyQuotAndKeepsEverythingElse)
{
    // Column 14 is the description, which is stored without the sentence casing that names
    // receive, so it shows the decoding alone.
    const auto result = Read(Workbook(Row(TextCell("ИМЯ") + NumberCell() + TextCellAt(14, GetParam().stored))));
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result.at(0).description, GetParam().read);
}

// Only &quot; is replaced, and its result is not scanned again: the quot; left after the first
// replacement stays as text, and so does the extra ampersand before the second one. Other
// references stay as written, since no general XML decoding takes place.
INSTANTIATE_TEST_SUITE_P(
    Texts, CellTexts,
    testing::Values(TextCase{"Quot", "&quot;Баттерфлай&quot;", u"\"Баттерфлай\""},
                    TextCase{"QuotWithoutOverlap", "&quot;quot; и &&quot;", u"\"quot; и &\""},
                    TextCase{"AmpKept", "Штанга &amp; гантели", u"Штанга &amp; гантели"},
                    TextCase{"CharacterReferenceKept", "&#1046;", u"&#1046;"},
                    TextCase{"SpacesKept", "  два  ", u"  два  "},
                    TextCase{"Empty", "", u""},
                    TextCase{"InvalidUtf8BecomesReplacement", "a\xFF\xD0", u"a\uFFFD\uFFFD"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST(ReadWorkbook, CutsTextsAfter999Units)
{
    const std::string exact(999, 'a');
    const std::string longer(1500, 'b');
    // 998 Cyrillic letters then a character outside the BMP, whose pair would need units 999 and 1000.
    std::string pairAtTheEdge;
    for (int i = 0; i < 998; ++i)
        pairAtTheEdge += "ж";
    // The pair would bring the text to 1000 units, so it is dropped whole and 998 letters remain,
    // one fewer than the limit allows.
    pairAtTheEdge += "\xF0\x9F\x92\xAA";

    // Only the first text cell carries an index; the other two follow on in columns 14 and 15.
    const auto result = Read(Workbook(Row(TextCell("ИМЯ") + NumberCell() + TextCellAt(13, exact)
                                          + TextCell(longer) + TextCell(pairAtTheEdge))));
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result.at(0).effect, std::u16string(999, u'a'));
    EXPECT_EQ(result.at(0).description, std::u16string(999, u'b'));
    EXPECT_EQ(result.at(0).variants, std::u16string(998, u'ж'));
}

TEST(ReadWorkbook, CutsBeforeDecodingQuot)
{
    // The raw text has 995 + 6 = 1001 units. Cutting at 999 leaves four of the reference, &quo,
    // which no longer matches and is kept literally.
    const std::string text = std::string(995, 'a') + "&quot;";
    const auto result = Read(Workbook(Row(TextCell("ИМЯ") + NumberCell() + TextCellAt(13, text))));
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result.at(0).effect, std::u16string(995, u'a') + u"&quo");
}

TEST(ReadWorkbook, SkipsRowsWhoseStartTagHasNoAttribute)
{
    // The skipped row has a valid name and a group cell in column 9, so only the bare start tag
    // can be the reason. The next row must still get its own group, 5.
    const auto result = Read(Workbook("<Row>" + TextCell("ПРОПУСК") + NumberCellAt(9) + "</Row>\r\n"
                                      + ExerciseRow("ЧТЕНИЕ", 5, false, 1, "э", "о")));
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result.at(0).name, u"Чтение");
    EXPECT_EQ(result.at(0).group, MuscleGroup::Deltoids);
}

TEST(ReadWorkbook, IgnoresWhatFollowsTheLastRow)
{
    // Column 10 is the machine mark, so a reader that went on looking for cells after the row end
    // would set it on the last exercise.
    const std::string tail = "<WorksheetOptions><Selected/><Cell ss:Index=\"10\"/></WorksheetOptions>"
                             "<Worksheet ss:Name=\"Лист3\"><Table ss:ExpandedRowCount=\"1\"/></Worksheet>";
    const auto result = Read(Header() + ExerciseRow("ОДНО", 8, false, 1, "э", "о") + tail);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_FALSE(result.at(0).usesMachine);
}

// The second input has a row with an attribute and a name but no row end anywhere, and yields
// nothing. Once an earlier row has ended, a missing end is tolerated, as the damaged cases below
// show.
TEST(ReadWorkbook, LeavesTheCatalogueEmptyWithoutDataRows)
{
    const std::vector<std::pair<const char*, std::string>> inputs = {
        {"header only", Header() + Footer()},
        {"no row end", "<Workbook><Row a=\"1\">" + TextCell("ИМЯ") + "</Workbook>"},
        {"nothing", ""},
    };
    for (const auto& [name, bytes] : inputs) {
        Catalogue catalogue;
        // Puts an entry in first, so that a reader returning early without clearing the catalogue
        // is caught.
        catalogue.append(Exercise{});
        ReadWorkbook(catalogue, bytes, 100);
        EXPECT_TRUE(catalogue.empty()) << name;
    }
}

TEST(ReadWorkbook, ReplacesRatherThanAppends)
{
    const auto bytes = Workbook(ExerciseRow("А", 2, false, 1, "э", "о") + ExerciseRow("Б", 3, false, 1, "э", "о"));
    Catalogue catalogue;
    ReadWorkbook(catalogue, bytes, 100);
    ReadWorkbook(catalogue, bytes, 100);
    EXPECT_EQ(catalogue.size(), 2u);
}

TEST(ReadWorkbook, ReadsOnlyTheBytesOfItsSpan)
{
    const std::string full = Workbook(ExerciseRow("ПЕРВОЕ", 2, false, 1, "э", "о") + ExerciseRow("ВТОРОЕ", 3, false, 1, "э", "о"));
    // A view that ends after the first data row of a buffer that goes on to the second.
    const std::size_t firstRowEnd = full.find("</Row>", full.find("</Row>") + 1) + 6;
    const std::span<const char> firstRow = std::span<const char>(full).first(firstRowEnd);

    Catalogue catalogue;
    ReadWorkbook(catalogue, firstRow, 100);
    ASSERT_EQ(catalogue.size(), 1u);
    EXPECT_EQ(catalogue.at(0).name, u"Первое");

    // The same buffer read in full gives both rows, so the single row above came from the span's
    // length and not from the data.
    ReadWorkbook(catalogue, std::span<const char>(full), 100);
    EXPECT_EQ(catalogue.size(), 2u);
}

// The count of kept rows includes the well-formed first one: 1 means the second row was dropped, 2
// that it was kept despite the defect.
struct DamagedCase {
    const char* name;
    std::string secondRow; // follows one well-formed row
    std::size_t rowsKept;
};

class DamagedInput : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedInput, KeepsTheRowsCompletedBeforeTheDefect)
{
    // No footer is added, so the defect stands at the very end of the input.
    const std::string bytes = Header() + ExerciseRow("ПЕРВОЕ", 2, false, 1, "э", "о") + GetParam().secondRow;
    const auto result = Read(bytes);
    ASSERT_EQ(result.size(), GetParam().rowsKept);
    EXPECT_EQ(result.at(0).name, u"Первое");
}

// A defect met before the row is complete drops that row: a missing name, a cell without data, a
// name that never ends. In the last case the zero byte is appended as a character, because a
// string built from a plain literal would stop at it.
INSTANTIATE_TEST_SUITE_P(
    Defects, DamagedInput,
    testing::Values(
        DamagedCase{"RowWithoutNameCell", "<Row a=\"1\"><Cell><Data ss:Type=\"Number\">1</Data></Cell></Row>", 1},
        DamagedCase{"CellWithoutData", "<Row a=\"1\">" + TextCell("ВТОРОЕ") + "<Cell ss:Index=\"3\"></Cell></Row>", 1},
        DamagedCase{"NameWithoutEnd", "<Row a=\"1\"><Cell><Data ss:Type=\"String\">ВТОР", 1},
        // Without a row end the row counts as complete before its cut cells are looked at.
        DamagedCase{"RowCutAtATextStart", "<Row a=\"1\">" + TextCell("ВТОРОЕ") + NumberCell() + TextCellAt(13, "обрыв").substr(0, 60), 2},
        DamagedCase{"RowCutInADataTag", "<Row a=\"1\">" + TextCell("ВТОРОЕ") + "<Cell><Data ss:Type", 2},
        DamagedCase{"CellTagAfterTheLastRow", "<Row a=\"1\">" + TextCell("ВТОРОЕ") + "</Row><Cell ss:I", 2},
        DamagedCase{"IndexValueBeyondTheInput", "<Row a=\"1\">" + TextCell("ВТОРОЕ") + "<Cell ss:I</Row>", 1},
        DamagedCase{"ZeroByteEndsTheText", std::string("<Row a=\"1\">") + '\0' + TextCell("ВТОРОЕ") + "</Row>", 1}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

// Cuts the workbook at each possible length, from nothing to the whole, so that every tag,
// attribute and text is broken at each of its bytes.
TEST(ReadWorkbook, EveryTruncationReadsAPrefixOfTheRows)
{
    const std::string full = Workbook(ExerciseRow("ПЕРВОЕ &quot;А&quot;", 6, true, 2, "Эффект.", "Описание.", "Варианты.")
                                      + ExerciseRow("ВТОРОЕ", 9, true, 1, "Эффект.", "Описание."));
    const auto whole = Read(full);
    ASSERT_EQ(whole.size(), 2u);

    for (std::size_t length = 0; length <= full.size(); ++length) {
        // A separate allocation of exactly the prefix, so a read past it is caught by the sanitizers.
        const std::string prefix = full.substr(0, length);
        const auto result = Read(prefix);
        ASSERT_LE(result.size(), whole.size()) << length;
        // Rows before the last were complete and must match exactly. Writing i + 1 on the left
        // avoids subtracting from a size of zero.
        for (std::size_t i = 0; i + 1 < result.size(); ++i)
            EXPECT_EQ(result.at(static_cast<ExerciseId>(i)), whole.at(static_cast<ExerciseId>(i))) << length;
        // The last row may have lost cells to the cut, so it is compared loosely: its name must be
        // whole, and it may not have gained pictures.
        if (!result.empty()) {
            const Exercise& last = result.at(static_cast<ExerciseId>(result.size() - 1));
            const Exercise& model = whole.at(static_cast<ExerciseId>(result.size() - 1));
            EXPECT_EQ(last.name, model.name) << length;
            EXPECT_LE(last.pictures.size(), model.pictures.size()) << length;
        }
    }
}

// A start tag that ends exactly with the input gives no value, while a single byte after it is
// enough for an empty text. Callers can thus tell a cut cell from an empty one.
TEST(ExtractCellText, RefusesATextStartBeyondTheInput)
{
    const std::string text = "<Data ss:Type=\"Str";
    EXPECT_FALSE(ExtractCellText(text, 0).has_value());
    const std::string exact = "<Data ss:Type=\"String\">";
    EXPECT_FALSE(ExtractCellText(exact, 0).has_value());
    EXPECT_EQ(ExtractCellText(exact + "<", 0), std::u16string());
}

struct SentenceCase {
    const char* name;
    std::u16string stored;
    std::u16string shown;
};

class MakeSentenceCaseTable : public testing::TestWithParam<SentenceCase> {};

TEST_P(MakeSentenceCaseTable, KeepsTheFirstCharacterAndLowersTheRest)
{
    // A copy, because the function changes its argument in place and the parameter is const.
    std::u16string s = GetParam().stored;
    MakeSentenceCase(s);
    EXPECT_EQ(s, GetParam().shown);
}

// The first character is kept whatever it is. After a leading quote even the first letter becomes
// small, and a small first letter is not raised. Ё has its own case because it lies outside the
// contiguous Unicode range of the other Russian capitals.
INSTANTIATE_TEST_SUITE_P(
    Names, MakeSentenceCaseTable,
    testing::Values(SentenceCase{"LatinAndCyrillic", u"СГИБАНИЯ РУК С EZ-ШТАНГОЙ", u"Сгибания рук с ez-штангой"},
                    SentenceCase{"LeadingQuote", u"\"МОЛОТКОВЫЕ\" СГИБАНИЯ", u"\"молотковые\" сгибания"},
                    SentenceCase{"FirstKeptEvenWhenSmall", u"жИМ", u"жим"},
                    SentenceCase{"Yo", u"ЁЛКА ЁЖ", u"Ёлка ёж"},
                    SentenceCase{"OtherCharactersUnchanged", u"Ω-ШАГ 45°", u"Ω-шаг 45°"},
                    SentenceCase{"Empty", u"", u""}),
    [](const testing::TestParamInfo<SentenceCase>& info) { return info.param.name; });

// The stored name begins with a reference, yet the result follows the LeadingQuote case above: the
// quote counts as the first character, so the М is lowered with the rest.
TEST(ReadWorkbook, SentenceCasesNamesAfterDecodingQuot)
{
    const auto result = Read(Workbook(ExerciseRow("&quot;МОЛОТКОВЫЕ&quot; СГИБАНИЯ", 2, false, 1, "э", "о")));
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result.at(0).name, u"\"молотковые\" сгибания");
}

} // namespace
} // namespace kelvado
