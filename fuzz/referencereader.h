#pragma once

#include "catalogue/catalogue.h"

#include <string_view>

namespace kelvado::fuzz {

// The workbook's reading steps in their plainest form: a search from the cursor for each tag,
// and a character-by-character UTF-8 decoder. fuzz_workbook holds ReadWorkbook to it, so that a
// faster reader cannot drift from the steps on odd input.
Catalogue ReadWorkbookPlainly(std::string_view bytes, PictureId firstPictureId);

} // namespace kelvado::fuzz
