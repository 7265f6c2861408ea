#include "catalogue/resourcestore.h"

#include "catalogue/catalogueloader.h"

#include <span>

namespace kelvado {
namespace resources {
std::span<const unsigned char> Workbook();
}

std::span<const char> EmbeddedWorkbook()
{
    const auto bytes = resources::Workbook();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::optional<std::span<const char>> EmbeddedResources::Find(std::string_view type, int id) const
{
    if (type == WorkbookResourceType && id == WorkbookResourceId)
        return EmbeddedWorkbook();
    return std::nullopt;
}

} // namespace kelvado
