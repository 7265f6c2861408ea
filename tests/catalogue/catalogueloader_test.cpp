/*
 * Checks how the catalogue is loaded from a resource, and which resources the program carries. A
 * fake store hands LoadCatalogue chosen bytes and records what was asked for; other tests use the
 * embedded store itself.
 */
#include "catalogue/catalogueloader.h"
#include "catalogue/resourcestore.h"

#include "workbookfixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kelvado {
namespace {

// Gives the same result for whatever is asked, so a wrong type or id shows up in the record and
// not in the result. The record is mutable because Find is const.
class FakeResources : public ResourceStore {
public:
    // A view that owns nothing: the string behind it must outlive the load.
    std::optional<std::span<const char>> result;
    mutable std::vector<std::pair<std::string, int>> asked;

    std::optional<std::span<const char>> Find(std::string_view type, int id) const override
    {
        asked.emplace_back(std::string(type), id);
        return result;
    }
};

struct LoadCase {
    const char* name;
    std::optional<std::string> resource; // nothing: no such resource
};

// Each case is a different way for a load to yield no exercise: no resource, no bytes, or a
// workbook without rows.
class LoadCatalogueFailures : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadCatalogueFailures, LeaveTheCatalogueEmpty)
{
    FakeResources resources;
    if (GetParam().resource)
        resources.result = std::span<const char>(*GetParam().resource);
    Catalogue catalogue;
    // Starts with one entry, so an empty catalogue afterwards proves that a failed load clears it.
    catalogue.append(Exercise{});

    EXPECT_FALSE(LoadCatalogue(catalogue, resources));
    EXPECT_TRUE(catalogue.empty());
    // Comparing the whole record also fails if the store is asked a second time.
    EXPECT_EQ(resources.asked, (std::vector<std::pair<std::string, int>>{{"DATA", 132}}));
}

INSTANTIATE_TEST_SUITE_P(
    Causes, LoadCatalogueFailures,
    testing::Values(LoadCase{"Missing", std::nullopt},
                    LoadCase{"Empty", std::string()},
                    LoadCase{"HeaderOnly", fixtures::Header() + fixtures::Footer()}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST(LoadCatalogue, ReadsTheBuiltInWorkbook)
{
    Catalogue catalogue;
    EXPECT_TRUE(LoadCatalogue(catalogue, EmbeddedResources()));
    EXPECT_EQ(catalogue.size(), 90u);
}

TEST(LoadCatalogue, OneReadableRowIsALoad)
{
    // A good row is followed by one that breaks off inside a cell; the load must succeed and keep
    // the first.
    const std::string workbook = fixtures::Header()
        + fixtures::ExerciseRow("ЖИМ ЛЁЖА", 6, false, 1, "Грудные мышцы.", "Лягте на скамью.")
        + "<Row a=\"1\"><Cell>" + fixtures::Footer();
    FakeResources resources;
    resources.result = std::span<const char>(workbook);
    Catalogue catalogue;
    EXPECT_TRUE(LoadCatalogue(catalogue, resources));
    EXPECT_EQ(catalogue.size(), 1u);
}

TEST(EmbeddedResources, HoldTheWorkbookAndTheKindTableOnly)
{
    const EmbeddedResources resources;
    EXPECT_TRUE(resources.Find("DATA", 132).has_value());
    EXPECT_TRUE(resources.Find("DATA", 133).has_value());
    EXPECT_FALSE(resources.Find("DATA", 134).has_value());
    // The type is matched with regard to case.
    EXPECT_FALSE(resources.Find("data", 132).has_value());
}

} // namespace
} // namespace kelvado
