/*
 * Converts the three-day plan to and from its 36 bytes, and saves or loads them with or without a
 * dialog. Saving encodes the plan first and then replaces the file in one step; loading reads,
 * decodes and checks everything before it touches the current plan. The bytes are ids alone, with
 * no header, so the length and the range of the ids are what a load checks.
 */
#include "plan/fileerror.h"
#include "plan/fileio.h"
#include "plan/trainingplan.h"

#include <stdexcept>
#include <vector>

namespace kelvado {

namespace {

FileDialogRequest PlanFileRequest(FileDialogKind kind)
{
    FileDialogRequest request;
    request.kind = kind;
    request.defaultSuffix = u"kpl";
    request.filterDescription = u"Программа тренировок";
    request.filterPattern = u"*.kpl";
    request.confirmOverwrite = true;
    request.hideReadOnly = true;
    return request;
}

} // namespace

std::array<unsigned char, PlanFileSize> EncodePlan(const std::array<Training, DayCount>& trainings)
{
    std::array<unsigned char, PlanFileSize> bytes{};
    std::size_t offset = 0;
    for (const Training& training : trainings) {
        // Padding or cutting a day would store ids the plan does not hold.
        if (training.size() != ExercisesPerDay)
            throw std::invalid_argument("a plan file holds exactly six exercises per day");
        for (ExerciseId id : training) {
            // Low byte first: id 300 (0x012C) is stored as 0x2C, 0x01.
            bytes[offset++] = static_cast<unsigned char>(id & 0xFF);
            bytes[offset++] = static_cast<unsigned char>(id >> 8);
        }
    }
    return bytes;
}

std::array<Training, DayCount> DecodePlan(std::span<const unsigned char> bytes,
                                          std::size_t catalogueSize,
                                          const std::filesystem::path& path)
{
    // Three days of six two-byte ids: past this check the highest index read below, offset + 1, is
    // at most 35.
    if (bytes.size() < PlanFileSize)
        throw PlanFileRejected(PlanFileRejected::Reason::TooShort, path);

    std::array<Training, DayCount> trainings;
    std::size_t offset = 0;
    for (Training& training : trainings) {
        training.reserve(ExercisesPerDay);
        for (std::size_t position = 0; position < ExercisesPerDay; ++position) {
            // The bytes 44 and 1 give 44 | 256 = 300.
            const auto id = static_cast<ExerciseId>(bytes[offset] | (bytes[offset + 1] << 8));
            offset += 2;
            // Ids are positions in the catalogue, so with 200 exercises 199 is the last one
            // accepted.
            if (id >= catalogueSize)
                throw PlanFileRejected(PlanFileRejected::Reason::UnknownExercise, path);
            training.push_back(id);
        }
    }
    return trainings;
}

bool TrainingPlan::SavePlan()
{
    const auto path = m_dialogs.Choose(PlanFileRequest(FileDialogKind::Save));
    if (!path)
        return false;
    SavePlanTo(*path);
    return true;
}

bool TrainingPlan::LoadPlan()
{
    const auto path = m_dialogs.Choose(PlanFileRequest(FileDialogKind::Open));
    if (!path)
        return false;
    LoadPlanFrom(*path);
    return true;
}

void TrainingPlan::SavePlanTo(const std::filesystem::path& path) const
{
    // Encoding comes first, so a day without exactly six exercises throws before the target file
    // is touched.
    const auto bytes = EncodePlan(trainings);
    WriteFileAtomically(path, bytes, WhenUnwritable::Throw);
}

void TrainingPlan::LoadPlanFrom(const std::filesystem::path& path)
{
    // Bytes after the plan are never read, whatever the file's size.
    std::vector<unsigned char> bytes;
    // A file shorter than a plan is no error here: bytes just comes back shorter, and DecodePlan
    // rejects it as TooShort.
    if (const auto cause = ReadFileStart(path, PlanFileSize, bytes))
        throw FileError(*cause, path);
    LoadPlanFromBytes(bytes, path);
}

void TrainingPlan::LoadPlanFromBytes(std::span<const unsigned char> bytes,
                                     const std::filesystem::path& path)
{
    // DecodePlan throws before the assignment, so a rejected file leaves both trainings and
    // generatedSplit as they were.
    trainings = DecodePlan(bytes, catalogue.size(), path);
    generatedSplit.reset();
}

} // namespace kelvado
