/*
 * Times drawing a whole plan, replacing one exercise in it, and saving and loading it as a file. A
 * benchmark builds its own PlanSetup, whose constructor reads the catalogue, and calls ready()
 * before its loop, which draws a first plan. Setup therefore stays out of the measured time, and
 * the replacing and file loops start from a filled plan. A setup that fails skips the benchmark
 * with a reason.
 */
#include "catalogue/resourcestore.h"
#include "catalogue/workbookreader.h"
#include "plan/planfile.h"
#include "plan/trainingplan.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>

namespace kelvado::bench {
namespace {

// A fixed seed, so that every run draws the same plans.
class SeededRandom final : public RandomSource {
public:
    // The engine yields 1 to 2147483646, so 0 and values with the top bit set do not occur.
    std::uint32_t Next() override { return static_cast<std::uint32_t>(m_engine()); }

private:
    std::minstd_rand m_engine{20080302};
};

// A folder of its own under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvado-bench-XXXXXX");
        // mkdtemp overwrites the X's in place, so it needs a writable string; on failure m_path
        // stays empty, which valid() reports.
        if (mkdtemp(pattern.data()) != nullptr)
            m_path = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would remove the same folder a second time, and under the other owner's feet.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    bool valid() const { return !m_path.empty(); }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A plan over the built-in catalogue, with machines allowed, and a folder for its files.
struct PlanSetup {
    TemporaryFolder folder;
    std::unique_ptr<TrainingPlan> plan;

    PlanSetup() : plan(std::make_unique<TrainingPlan>(std::make_unique<SeededRandom>()))
    {
        ReadWorkbook(plan->catalogue, EmbeddedWorkbook(), FirstPictureId);
    }

    // Reports to the state when the plan cannot be used.
    bool ready(benchmark::State& state)
    {
        if (!folder.valid()) {
            state.SkipWithError("no temporary folder for the plan file");
            return false;
        }
        // This draw also proves that the catalogue was read, since an empty one cannot fill a
        // plan.
        if (!plan->Generate(SplitType::ChestArms_BackShoulders_Legs)) {
            state.SkipWithError("the built-in catalogue cannot fill a plan");
            return false;
        }
        return true;
    }
};

void BM_Generate(benchmark::State& state)
{
    PlanSetup setup;
    if (!setup.ready(state))
        return;
    const auto split = static_cast<SplitType>(state.range(0));
    for (auto _ : state) {
        const bool generated = setup.plan->Generate(split);
        benchmark::DoNotOptimize(generated);
        benchmark::DoNotOptimize(setup.plan->trainings);
    }
}
// Runs four times, with range(0) being 0, 1, 2 and 3, cast to the split.
BENCHMARK(BM_Generate)->DenseRange(0, 3);

void BM_ReplaceExercise(benchmark::State& state)
{
    PlanSetup setup;
    if (!setup.ready(state))
        return;
    std::size_t slot = 0;
    for (auto _ : state) {
        const bool replaced =
            setup.plan->ReplaceExercise(slot / ExercisesPerDay, slot % ExercisesPerDay);
        benchmark::DoNotOptimize(replaced);
        slot = (slot + 1) % (DayCount * ExercisesPerDay);
    }
}
BENCHMARK(BM_ReplaceExercise);

void BM_PlanFileRoundTrip(benchmark::State& state)
{
    PlanSetup setup;
    if (!setup.ready(state))
        return;
    const std::filesystem::path file = setup.folder.path() / "plan.kpl";
    const auto saved = setup.plan->trainings;
    for (auto _ : state) {
        SavePlan(*setup.plan, file);
        LoadPlan(*setup.plan, file);
        benchmark::DoNotOptimize(setup.plan->trainings);
    }
    // Compared once after the loop, so the comparison is not timed.
    if (setup.plan->trainings != saved)
        state.SkipWithError("the plan read back differs from the plan saved");
}
BENCHMARK(BM_PlanFileRoundTrip);

} // namespace
} // namespace kelvado::bench
