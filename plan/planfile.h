#pragma once

#include "plan/trainingplan.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <span>

namespace kelvado {

// A plan file is the three days one after another, six little-endian 16-bit ids each.
inline constexpr std::size_t PlanFileSize = DayCount * ExercisesPerDay * 2;

// The bytes of a plan file for the days, which must hold six ids each.
std::array<unsigned char, PlanFileSize> EncodePlan(const Trainings& trainings);

// The days held by the bytes of a plan file. Throws PlanFileRejected, naming no file, for fewer
// than 36 bytes or an id not below catalogueSize; bytes after the 36th are ignored.
Trainings DecodePlan(std::span<const unsigned char> bytes, std::size_t catalogueSize);

// Writes the plan's days to path, replacing the file in one step (WriteFileAtomically). Throws
// FileError.
void SavePlan(const TrainingPlan& plan, const std::filesystem::path& path);

// Reads the plan file at path into the plan (SetTrainings). Throws FileError, and
// PlanFileRejected naming path; the plan is then unchanged. Bytes after the plan are not read.
void LoadPlan(TrainingPlan& plan, const std::filesystem::path& path);

} // namespace kelvado
