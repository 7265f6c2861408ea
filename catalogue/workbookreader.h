#pragma once

#include "catalogue/catalogue.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelvado {

// A text cell holds at most this many UTF-16 units; longer texts are cut here.
inline constexpr std::size_t MaxTextUnits = 999;

// Reads the rows of an XML Spreadsheet 2003 workbook (UTF-8) into the catalogue, which is
// cleared first. This is no XML parser: one forward pass of exact substring searches over the
// bytes, which end with the span or at its first zero byte, whichever comes first. The header
// row is skipped; every later row becomes one Exercise. Input that leaves the workbook subset (a
// row without a name cell, a cell without a data element, a text without an end) ends the
// reading; the rows completed before it are kept. An empty span only clears the catalogue.
void ReadWorkbook(Catalogue& catalogue, std::span<const char> bytes, PictureId firstPictureId);

// The text of the data element whose "<Data" stands at dataAt in text: the bytes from 23 places
// after it up to the next "<", decoded and cut to MaxTextUnits, with "&quot;" decoded. Nothing
// when the text has no end inside the input.
std::optional<std::u16string> ExtractCellText(std::string_view text, std::size_t dataAt);

// Keeps the first character as it is and lower-cases every Latin and Cyrillic capital after it.
void MakeSentenceCase(std::u16string& s);

} // namespace kelvado
