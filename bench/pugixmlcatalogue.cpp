/*
 * Builds the whole document tree first, then walks sheets, rows and cells and appends one exercise
 * per row after the header. Missing nodes come back as null handles whose children are empty, so
 * the walk needs no checks of its own.
 */
#include "pugixmlcatalogue.h"

#include "catalogue/utf8.h"
#include "catalogue/workbookreader.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <string_view>

namespace kelvado::bench {
namespace {

// A cell without Data gives an empty text.
std::u16string CellText(const pugi::xml_node& cell)
{
    return Utf8ToUtf16(cell.child("Data").child_value(), MaxTextUnits);
}

} // namespace

void ReadWithPugixml(Catalogue& catalogue, std::span<const char> workbook,
                     PictureId firstPictureId)
{
    catalogue.clear();
    pugi::xml_document document;
    // The leanest options that still give the reader's output: entities decoded; the workbook's
    // line ends fall between elements, never inside a text.
    if (!document.load_buffer(workbook.data(), workbook.size(),
                              pugi::parse_minimal | pugi::parse_escapes, pugi::encoding_utf8))
        return;

    PictureId nextPicture = firstPictureId;
    // Declared outside the sheet loop: only the first row of the whole workbook is skipped.
    bool header = true;
    for (pugi::xml_node sheet : document.child("Workbook").children("Worksheet")) {
        for (pugi::xml_node row : sheet.child("Table").children("Row")) {
            if (header) {
                header = false;
                continue;
            }
            pugi::xml_node cell = row.child("Cell");
            Exercise exercise;
            exercise.name = CellText(cell);
            MakeSentenceCase(exercise.name);

            long column = 1;
            while ((cell = cell.next_sibling("Cell"))) {
                const pugi::xml_attribute index = cell.attribute("ss:Index");
                // ss:Index jumps over empty cells, and a cell without it follows its neighbour:
                // after the name, a cell with index 11 and then a plain one are columns 11 and 12.
                column = index ? std::strtol(index.value(), nullptr, 10) : column + 1;
                switch (column) {
                case 10: exercise.usesMachine = true; break;
                case 11:
                // Numbers run on across rows: the first two picture cells get 100 and 101 when
                // firstPictureId is 100.
                case 12: exercise.pictures.push_back(nextPicture++); break;
                case 13: exercise.effect = CellText(cell); break;
                case 14: exercise.description = CellText(cell); break;
                case 15: exercise.variants = CellText(cell); break;
                default: exercise.group = static_cast<MuscleGroup>(column); break;
                }
            }
            catalogue.append(std::move(exercise));
        }
    }
}

} // namespace kelvado::bench
