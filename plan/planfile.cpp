/*
 * Packs the three days of a plan into a fixed 36-byte image and unpacks them again. Saving runs
 * from the plan's days through EncodePlan into an atomic write. Loading reads no more than one
 * image, decodes it against the plan's own catalogue and hands the days over once the whole image
 * has been accepted, so a failure on the way leaves the plan as it was.
 */
#include "plan/planfile.h"

#include "plan/fileerror.h"
#include "plan/fileio.h"

#include <stdexcept>
#include <vector>

namespace kelvado {

std::array<unsigned char, PlanFileSize> EncodePlan(const Trainings& trainings)
{
    std::array<unsigned char, PlanFileSize> bytes{};
    std::size_t offset = 0;
    for (const Training& training : trainings) {
        // Padding or cutting a day would store ids the plan does not hold.
        if (training.size() != ExercisesPerDay)
            throw std::invalid_argument("a plan file holds exactly six exercises per day");
        for (ExerciseId id : training) {
            // Low byte first: id 300 is 0x012C and is stored as 0x2C, 0x01.
            bytes[offset++] = static_cast<unsigned char>(id & 0xFF);
            bytes[offset++] = static_cast<unsigned char>(id >> 8);
        }
    }
    return bytes;
}

Trainings DecodePlan(std::span<const unsigned char> bytes, std::size_t catalogueSize)
{
    // The loop below indexes bytes unchecked and relies on this test.
    if (bytes.size() < PlanFileSize)
        throw PlanFileRejected(PlanFileRejected::Reason::TooShort);

    Trainings trainings;
    std::size_t offset = 0;
    for (Training& training : trainings) {
        training.reserve(ExercisesPerDay);
        for (std::size_t position = 0; position < ExercisesPerDay; ++position) {
            const auto id = static_cast<ExerciseId>(bytes[offset] | (bytes[offset + 1] << 8));
            offset += 2;
            // Ids count from zero, so with 90 exercises 89 passes and 90 is refused.
            if (id >= catalogueSize)
                throw PlanFileRejected(PlanFileRejected::Reason::UnknownExercise);
            training.push_back(id);
        }
    }
    return trainings;
}

void SavePlan(const TrainingPlan& plan, const std::filesystem::path& path)
{
    WriteFileAtomically(path, EncodePlan(plan.trainings), WhenUnwritable::Throw);
}

void LoadPlan(TrainingPlan& plan, const std::filesystem::path& path)
{
    std::vector<unsigned char> bytes;
    if (const auto cause = ReadFileStart(path, PlanFileSize, bytes))
        throw FileError(*cause, path);
    Trainings days;
    try {
        days = DecodePlan(bytes, plan.catalogue.size());
    } catch (const PlanFileRejected& rejected) {
        // DecodePlan knows no path, so the same reason is thrown again with it.
        throw PlanFileRejected(rejected.reason(), path);
    }
    plan.SetTrainings(std::move(days));
}

} // namespace kelvado
