#pragma once

#include "catalogue/catalogue.h"

#include <string_view>

namespace kelvado {

class ResourceStore;

inline constexpr std::string_view WorkbookResourceType = "DATA";
inline constexpr int WorkbookResourceId = 132;

// Fills the catalogue from the workbook resource. Returns whether it now holds at least one
// exercise: false when the resource is missing or empty or no exercise can be read from it.
bool LoadCatalogue(Catalogue& catalogue, const ResourceStore& resources);

} // namespace kelvado
