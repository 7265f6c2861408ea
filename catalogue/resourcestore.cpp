/*
 * Serves two built-in resources by type and number, as char spans over the bytes that the
 * functions in resources supply. Nothing is copied here, and any other pair yields nullopt.
 */
#include "catalogue/resourcestore.h"

#include "catalogue/catalogueloader.h"
#include "catalogue/exercisekinds.h"

#include <span>

namespace kelvado {
namespace resources {
std::span<const unsigned char> Workbook();
std::span<const unsigned char> ExerciseKindTable();
}

namespace {

std::span<const char> AsChars(std::span<const unsigned char> bytes)
{
    // The aliasing rules let any object be read as char, and the size carries over since both
    // types are one byte.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

std::span<const char> EmbeddedWorkbook()
{
    return AsChars(resources::Workbook());
}

std::span<const char> EmbeddedKindTable()
{
    return AsChars(resources::ExerciseKindTable());
}

std::optional<std::span<const char>> EmbeddedResources::Find(std::string_view type, int id) const
{
    if (type == WorkbookResourceType && id == WorkbookResourceId)
        return EmbeddedWorkbook();
    if (type == KindTableResourceType && id == KindTableResourceId)
        return EmbeddedKindTable();
    return std::nullopt;
}

} // namespace kelvado
