#pragma once

#include "catalogue/catalogue.h"
#include "plan/randomsource.h"
#include "plan/trainingplan.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <vector>

// Test doubles and catalogues shared by the plan tests.
namespace kelvado::fixtures {

// Hands out a given sequence of numbers; running past its end is a test failure.
class ScriptedRandom final : public RandomSource {
public:
    void Script(std::vector<std::uint32_t> numbers);
    std::uint32_t Next() override;

    // Numbers handed out since the last Script().
    std::size_t drawn() const { return m_next; }

private:
    std::vector<std::uint32_t> m_numbers;
    std::size_t m_next = 0;
};

// A reproducible stream for tests over many seeds; remembers what it handed out.
class SeededRandom final : public RandomSource {
public:
    void Seed(std::uint32_t seed);
    std::uint32_t Next() override;

    const std::vector<std::uint32_t>& drawn() const { return m_drawn; }

private:
    std::mt19937 m_engine;
    std::vector<std::uint32_t> m_drawn;
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

struct GroupSize {
    std::int32_t group;
    int all;
    int withoutMachine;
};

// The groups' exercises one group after another, each group's machine exercises first.
Catalogue CatalogueOf(const std::vector<GroupSize>& groups);

// The built-in catalogue's group sizes (all / without machine), in group order:
// Biceps 0-14 (machines 0-2), Triceps 15-27 (15-18), Forearm 28-33, Deltoids 34-45 (34-35),
// Chest 46-59 (46-50), Back 60-71 (60-65), Trapezius 72-74, Legs 75-89 (75-82).
const std::vector<GroupSize>& BuiltInGroupSizes();
Catalogue MirrorCatalogue();

// The catalogue read from the embedded workbook.
Catalogue BuiltInCatalogue();

std::vector<unsigned char> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes);

// Paths of the folder's entries, sorted.
std::vector<std::filesystem::path> FolderEntries(const std::filesystem::path& folder);

// A plan over the mirror catalogue, with a scripted random source; plan files go to
// folder.path().
template <typename Base = testing::Test>
class PlanFixture : public Base {
protected:
    PlanFixture()
    {
        auto source = std::make_unique<ScriptedRandom>();
        random = source.get();
        plan = std::make_unique<TrainingPlan>(std::move(source));
        plan->catalogue = MirrorCatalogue();
    }

    TemporaryFolder folder;
    ScriptedRandom* random = nullptr;
    std::unique_ptr<TrainingPlan> plan;
};

} // namespace kelvado::fixtures
