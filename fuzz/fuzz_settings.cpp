// Reading the settings file from arbitrary bytes: the machine flag is a proper boolean, the split
// type is byte 1 as stored, and defaults stand for bytes the file does not hold.
#include "fuzz/fuzztarget.h"
#include "fuzz/nofiledialogs.h"
#include "fuzz/scratchfolder.h"

#include "plan/trainingplan.h"

#include <cstring>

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

    unsigned char machineByte = 0xFF;
    std::memcpy(&machineByte, &plan.useMachines, 1);
    FUZZ_CHECK(machineByte == 0 || machineByte == 1);
    FUZZ_CHECK(plan.useMachines == (size < 1 || data[0] != 0));
    FUZZ_CHECK(splitType == (size < 2 ? SplitType::Random : static_cast<SplitType>(data[1])));
    return 0;
}
