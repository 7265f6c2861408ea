#pragma once

#include "catalogue/catalogue.h"

#include <span>

namespace kelvado::bench {

// Fills the catalogue from the workbook as ReadWorkbook does, through pugixml's document tree.
void ReadWithPugixml(Catalogue& catalogue, std::span<const char> workbook,
                     PictureId firstPictureId);

} // namespace kelvado::bench
