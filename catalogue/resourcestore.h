#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace kelvado {

// The application's own resources, addressed by a type name and a number. The main window takes
// them from outside, so that tests can hand it a missing or damaged workbook.
class ResourceStore {
public:
    virtual ~ResourceStore() = default;

    // The bytes of the resource, or nothing when there is no such resource.
    virtual std::optional<std::span<const char>> Find(std::string_view type, int id) const = 0;
};

// The resources compiled into the program: the workbook "DATA" 132 and the table of exercise
// kinds "DATA" 133.
class EmbeddedResources final : public ResourceStore {
public:
    std::optional<std::span<const char>> Find(std::string_view type, int id) const override;
};

// The bytes of the built-in workbook.
std::span<const char> EmbeddedWorkbook();
// The bytes of the built-in table of exercise kinds.
std::span<const char> EmbeddedKindTable();

} // namespace kelvado
