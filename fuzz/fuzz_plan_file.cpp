// Decoding a plan file's bytes against the built-in catalogue: the bytes are either refused, as
// too short exactly when they are, or their first 18 little-endian ids become the three days,
// every one of them a position in the catalogue.
#include "fuzztarget.h"

#include "catalogue/resourcestore.h"
#include "catalogue/workbookreader.h"
#include "plan/fileerror.h"
#include "plan/planfile.h"

using namespace kelvado;

namespace {

const Catalogue& BuiltInCatalogue()
{
    static const Catalogue catalogue = [] {
        Catalogue read;
        ReadWorkbook(read, EmbeddedWorkbook(), FirstPictureId);
        FUZZ_CHECK(!read.empty());
        return read;
    }();
    return catalogue;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Catalogue& catalogue = BuiltInCatalogue();
    Trainings days;
    try {
        days = DecodePlan({data, size}, catalogue.size());
    } catch (const PlanFileRejected& rejected) {
        FUZZ_CHECK((rejected.reason() == PlanFileRejected::Reason::TooShort) == (size < PlanFileSize));
        FUZZ_CHECK(rejected.path().empty());
        return 0;
    }

    FUZZ_CHECK(size >= PlanFileSize);
    std::size_t offset = 0;
    for (const Training& training : days) {
        FUZZ_CHECK(training.size() == ExercisesPerDay);
        for (ExerciseId id : training) {
            FUZZ_CHECK(id == (data[offset] | data[offset + 1] << 8));
            FUZZ_CHECK(id < catalogue.size());
            offset += 2;
        }
    }
    return 0;
}
