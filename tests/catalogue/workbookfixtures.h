/*
 * Builds workbook text from cells, rows, a header and a footer, so that a test can state just the
 * part it is about. Texts go in as given, without escaping, which lets a test store entities or
 * broken bytes. Header() already holds the heading row that the reader passes over.
 */
#pragma once

#include <string>
#include <string_view>

// Small workbooks of the reader's subset, written in the tests.
namespace kelvado::fixtures {

inline std::string TextCell(std::string_view text)
{
    return "<Cell><Data ss:Type=\"String\">" + std::string(text) + "</Data></Cell>";
}

inline std::string TextCellAt(int column, std::string_view text)
{
    // ss:Index comes first because the reader does not notice it behind another attribute.
    return "<Cell ss:Index=\"" + std::to_string(column) + "\" ss:StyleID=\"s21\"><Data ss:Type=\"String\">"
        + std::string(text) + "</Data></Cell>";
}

inline std::string NumberCell(std::string_view value = "1")
{
    return "<Cell><Data ss:Type=\"Number\">" + std::string(value) + "</Data></Cell>";
}

inline std::string NumberCellAt(int column, std::string_view value = "1")
{
    return "<Cell ss:Index=\"" + std::to_string(column) + "\"><Data ss:Type=\"Number\">"
        + std::string(value) + "</Data></Cell>";
}

inline std::string Row(std::string_view cells)
{
    return "<Row ss:AutoFitHeight=\"0\" ss:Height=\"12.1875\">\r\n" + std::string(cells) + "\r\n</Row>\r\n";
}

inline const std::string& Header()
{
    // Built on the first call and then shared, so the reference stays valid between calls.
    static const std::string header = "<?xml version=\"1.0\"?>\r\n<Workbook><Worksheet><Table>\r\n"
        + Row(TextCell("Упражнение") + TextCell("Бицепс") + TextCell("Трицепс"));
    return header;
}

inline const std::string& Footer()
{
    static const std::string footer = "</Table><WorksheetOptions/></Worksheet>\r\n"
                                      "<Worksheet ss:Name=\"Лист2\"><Table/></Worksheet>\r\n</Workbook>\r\n";
    return footer;
}

// A row as the built-in workbook writes it: name, group, optional machine, one or two pictures,
// effect, description and optional variants.
inline std::string ExerciseRow(std::string_view name, int group, bool machine, int pictures,
                               std::string_view effect, std::string_view description,
                               std::string_view variants = {})
{
    std::string cells = TextCell(name) + (group == 2 ? NumberCell() : NumberCellAt(group));
    // Column of the last mark written. A cell that directly follows it carries no index: with
    // group 9 and a machine, columns 9, 10 and 11 give one indexed cell and two plain ones.
    int previous = group;
    if (machine) {
        cells += previous == 9 ? NumberCell() : NumberCellAt(10);
        previous = 10;
    }
    cells += previous == 10 ? NumberCell() : NumberCellAt(11);
    // Needs no index, as column 12 follows the first picture in 11.
    if (pictures == 2)
        cells += NumberCell();
    cells += TextCellAt(13, effect) + TextCell(description);
    if (!variants.empty())
        cells += TextCell(variants);
    return Row(cells);
}

} // namespace kelvado::fixtures
