// Loading a plan file's bytes into a plan that holds the built-in catalogue: the file is either
// refused with the plan unchanged, or its 18 little-endian ids become the plan, every one of them
// a position in the catalogue.
#include "fuzz/fuzztarget.h"
#include "fuzz/nofiledialogs.h"
#include "fuzz/scratchfolder.h"

#include "catalogue/resourcestore.h"
#include "catalogue/workbookreader.h"
#include "plan/fileerror.h"
#include "plan/trainingplan.h"


using namespace kelvado;

namespace {

// Counts up, so that the plan held before each load is the same in every run.
class CountingRandom final : public RandomSource {
public:
    std::uint32_t Next() override { return m_next++; }

private:
    std::uint32_t m_next = 0;
};

struct LoadedPlan {
    LoadedPlan()
        : plan(splitType, settings.path(), dialogs, std::make_unique<CountingRandom>())
    {
        ReadWorkbook(plan.catalogue, EmbeddedWorkbook(), FirstPictureId);
        FUZZ_CHECK(plan.Generate(SplitType::ChestArms_BackShoulders_Legs));
        held = plan.trainings;
    }

    fuzz::ScratchFolder settings;
    fuzz::NoFileDialogs dialogs;
    SplitType splitType = SplitType::Random;
    TrainingPlan plan;
    std::array<Training, DayCount> held;
};

const std::filesystem::path PlanPath = "fuzz.kpl";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static LoadedPlan loaded;
    TrainingPlan& plan = loaded.plan;
    plan.trainings = loaded.held;

    try {
        plan.LoadPlanFromBytes({data, size}, PlanPath);
    } catch (const PlanFileRejected& rejected) {
        FUZZ_CHECK(plan.trainings == loaded.held);
        FUZZ_CHECK((rejected.reason() == PlanFileRejected::Reason::TooShort)
                   == (size < PlanFileSize));
        FUZZ_CHECK(rejected.path() == PlanPath);
        return 0;
    }

    FUZZ_CHECK(size >= PlanFileSize);
    std::size_t offset = 0;
    for (const Training& training : plan.trainings) {
        FUZZ_CHECK(training.size() == ExercisesPerDay);
        for (ExerciseId id : training) {
            FUZZ_CHECK(id == (data[offset] | data[offset + 1] << 8));
            FUZZ_CHECK(id < plan.catalogue.size());
            offset += 2;
        }
    }
    return 0;
}
