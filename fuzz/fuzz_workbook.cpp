// The workbook reader on arbitrary bytes: besides the sanitizers' checks, every text fits the
// conversion buffer, the pictures are numbered without gaps across the whole catalogue, and the
// result is what the reading steps in their plainest form give.
#include "fuzztarget.h"
#include "referencereader.h"

#include "catalogue/workbookreader.h"

#include <algorithm>
#include <span>
#include <string_view>

using namespace kelvado;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto* bytes = reinterpret_cast<const char*>(data);
    Catalogue catalogue;
    ReadWorkbook(catalogue, std::span<const char>(bytes, size), FirstPictureId);

    PictureId expected = FirstPictureId;
    for (const Exercise& exercise : catalogue) {
        FUZZ_CHECK(exercise.name.size() <= MaxTextUnits);
        FUZZ_CHECK(exercise.effect.size() <= MaxTextUnits);
        FUZZ_CHECK(exercise.description.size() <= MaxTextUnits);
        FUZZ_CHECK(exercise.variants.size() <= MaxTextUnits);
        for (PictureId picture : exercise.pictures) {
            FUZZ_CHECK(picture == expected);
            expected = static_cast<PictureId>(expected + 1);
        }
    }

    const Catalogue plain = fuzz::ReadWorkbookPlainly(std::string_view(bytes, size), FirstPictureId);
    FUZZ_CHECK(catalogue.size() == plain.size());
    FUZZ_CHECK(std::equal(catalogue.begin(), catalogue.end(), plain.begin()));
    return 0;
}
