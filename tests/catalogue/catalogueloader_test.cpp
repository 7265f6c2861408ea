#include "catalogue/catalogueloader.h"
#include "catalogue/resourcestore.h"

#include "workbookfixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kelvado {
namespace {

class FakeResources : public ResourceStore {
public:
    std::optional<std::span<const char>> result;
    mutable std::vector<std::pair<std::string, int>> asked;

    std::optional<std::span<const char>> Find(std::string_view type, int id) const override
    {
        asked.emplace_back(std::string(type), id);
        return result;
    }
};

class RecordingFailure : public LoadFailureHandler {
public:
    std::vector<std::string> events;

    void ShowMessage(std::u16string_view text) override
    {
        events.push_back(text == CatalogueLoadError ? "message" : "other message");
    }
    void PostQuit(int exitCode) override { events.push_back("quit " + std::to_string(exitCode)); }
};

struct LoadCase {
    const char* name;
    std::optional<std::string> resource; // nothing: no such resource
    bool nullData;
};

class LoadCatalogueFailures : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadCatalogueFailures, ShowTheMessageThenQuit)
{
    FakeResources resources;
    if (GetParam().resource)
        resources.result = std::span<const char>(GetParam().nullData ? nullptr : GetParam().resource->data(),
                                                 GetParam().resource->size());
    RecordingFailure failure;
    Catalogue catalogue;
    catalogue.append(Exercise{});

    EXPECT_FALSE(LoadCatalogue(catalogue, resources, failure));
    EXPECT_TRUE(catalogue.empty());
    EXPECT_EQ(failure.events, (std::vector<std::string>{"message", "quit 0"}));
    EXPECT_EQ(resources.asked, (std::vector<std::pair<std::string, int>>{{"DATA", 132}}));
}

INSTANTIATE_TEST_SUITE_P(
    Causes, LoadCatalogueFailures,
    testing::Values(LoadCase{"Missing", std::nullopt, false},
                    LoadCase{"Empty", std::string(), false},
                    LoadCase{"NotLoadable", std::string("<Row a=\"1\">"), true},
                    LoadCase{"HeaderOnly", fixtures::Header() + fixtures::Footer(), false}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST(LoadCatalogue, ReadsTheBuiltInWorkbookSilently)
{
    RecordingFailure failure;
    Catalogue catalogue;
    EXPECT_TRUE(LoadCatalogue(catalogue, EmbeddedResources(), failure));
    EXPECT_EQ(catalogue.size(), 90u);
    EXPECT_TRUE(failure.events.empty());
}

TEST(EmbeddedResources, HoldsOnlyTheWorkbook)
{
    const EmbeddedResources resources;
    EXPECT_TRUE(resources.Find("DATA", 132).has_value());
    EXPECT_FALSE(resources.Find("DATA", 133).has_value());
    EXPECT_FALSE(resources.Find("data", 132).has_value());
}

} // namespace
} // namespace kelvado
