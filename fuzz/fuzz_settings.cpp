// Reading the settings file from arbitrary bytes: the machine flag is whether byte 0 is not zero,
// the split type is byte 1 as stored, and defaults stand for bytes the file does not hold.
#include "fuzz/fuzztarget.h"
#include "fuzz/nofiledialogs.h"
#include "fuzz/scratchfolder.h"

#include "plan/trainingplan.h"

using namespace kelvado;

namespace {

struct SettingsPlan {
    fuzz::ScratchFolder folder;
    fuzz::NoFileDialogs dialogs;
    SplitType splitType = SplitType::Random;
    TrainingPlan plan{splitType, folder.path(), dialogs};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SettingsPlan settings;
    TrainingPlan& plan = settings.plan;

    // The opposites of the defaults, so that a value left unset shows.
    plan.useMachines = false;
    SplitType splitType = SplitType::ChestArms_BackShoulders_Legs;
    plan.ApplySettings({data, size}, splitType);

    FUZZ_CHECK(plan.useMachines == (size < 1 || data[0] != 0));
    FUZZ_CHECK(splitType == (size < 2 ? SplitType::Random : static_cast<SplitType>(data[1])));
    return 0;
}
