#pragma once

#include "catalogue/catalogue.h"
#include "plan/filedialogs.h"
#include "plan/randomsource.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace kelvado {

// The kind of plan; stored settings may hold any value 0..255, which counts as Random.
enum class SplitType : std::uint8_t {
    ChestArms_BackShoulders_Legs = 0,
    BackTriceps_ChestBiceps_Legs = 1,
    BackChest_ShouldersArms_Legs = 2,
    Random = 3,
};

// One training day: exercise ids in the order they are shown.
using Training = std::vector<ExerciseId>;
// Candidate ids of one or more muscle groups, in catalogue order.
using Pool = std::vector<ExerciseId>;

inline constexpr std::size_t DayCount = 3;
inline constexpr std::size_t ExercisesPerDay = 6;
inline constexpr std::size_t PlanFileSize = DayCount * ExercisesPerDay * 2;

inline constexpr const char* SettingsFileName = "kelvado.cfg";

// The one document of the application: the catalogue, the machine setting and the current
// three-day plan.
class TrainingPlan {
public:
    // Seeds the random source (the C library's rand when none is given), then reads the settings
    // from kelvado.cfg in settingsFolder and hands the stored split type back in splitType.
    TrainingPlan(SplitType& splitType, std::filesystem::path settingsFolder, FileDialogs& dialogs,
                 std::unique_ptr<RandomSource> random = nullptr);

    bool useMachines = true;
    Catalogue catalogue;
    std::array<Training, DayCount> trainings;
    // The preset that made the current plan: the one Generate used (after a random pick, the
    // preset picked). Empty before the first plan and for a plan loaded from a file, which does
    // not record it.
    std::optional<SplitType> generatedSplit;

    // The ids of the group's exercises that the machine setting admits, in catalogue order.
    // The result lives in one buffer that the next call refills.
    const Pool& GroupPool(std::int32_t group);

    // Removes the first entry equal to id; the others keep their order.
    static void RemoveId(Pool& pool, ExerciseId id);

    // Takes the entry at Next() mod size out of the pool. Nothing, and no number drawn, for an
    // empty pool.
    std::optional<ExerciseId> DrawAndRemove(Pool& pool);

    // Replaces all three days with a new random plan. Returns false, with the plan and the random
    // source untouched apart from the pick of a random split, when the catalogue cannot fill
    // some day with six distinct exercises.
    [[nodiscard]] bool Generate(SplitType splitType);

    // Swaps the exercise at position of day for a random other one of its group. Returns false,
    // with the entry unchanged and no number drawn, when the group offers no alternative.
    [[nodiscard]] bool ReplaceExercise(std::size_t day, std::size_t position);

    // Asks for a target file and writes the plan to it as WriteFileAtomically does; false when
    // the dialog was cancelled. Throws FileError.
    bool SavePlan();
    // Asks for a plan file and reads it; false when the dialog was cancelled. Throws FileError
    // and PlanFileRejected, the plan then unchanged.
    bool LoadPlan();

    // The same without the dialog.
    void SavePlanTo(const std::filesystem::path& path) const;
    void LoadPlanFrom(const std::filesystem::path& path);
    // Replaces the three days with the plan held by the bytes of a plan file read from path;
    // throws PlanFileRejected, the plan then unchanged.
    void LoadPlanFromBytes(std::span<const unsigned char> bytes, const std::filesystem::path& path);

    // Sets useMachines and splitType from the settings file; defaults when it cannot be read or is
    // not a regular file.
    void ReadSettings(SplitType& splitType);
    // The same from the bytes of a settings file: defaults stand for the bytes it lacks.
    void ApplySettings(std::span<const unsigned char> bytes, SplitType& splitType);
    // Stores useMachines and splitType as WriteFileAtomically does; a file that cannot be created
    // or replaced is skipped silently, an error while writing throws FileError.
    void WriteSettings(SplitType splitType);

    const std::filesystem::path& settingsFile() const { return m_settingsFile; }

private:
    std::filesystem::path m_settingsFile;
    FileDialogs& m_dialogs;
    std::unique_ptr<RandomSource> m_random;
    Pool m_groupPool;
};

// The 36 bytes of a plan file: three days of six little-endian 16-bit ids.
std::array<unsigned char, PlanFileSize> EncodePlan(const std::array<Training, DayCount>& trainings);

// The three days held by the bytes of a plan file. Throws PlanFileRejected (naming path) for
// fewer than 36 bytes or an id not below catalogueSize; bytes after the 36th are ignored.
std::array<Training, DayCount> DecodePlan(std::span<const unsigned char> bytes,
                                          std::size_t catalogueSize,
                                          const std::filesystem::path& path);

} // namespace kelvado
