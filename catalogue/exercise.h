#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelvado {

// Position of an exercise in the catalogue; plans and plan files hold exercises only by it.
using ExerciseId = std::uint16_t;

// Photo number, handed out by the workbook reader from FirstPictureId upwards.
using PictureId = std::uint16_t;

inline constexpr PictureId FirstPictureId = 100;

// The number that names picture p outside the program: its photo file "<number>.bmp" and its
// row of the drawings' table. PictureId 100 is number 1.
constexpr int PictureNumber(PictureId picture)
{
    return int(picture) - int(FirstPictureId) + 1;
}

// A muscle group's code is the number of the workbook column that marks it.
enum class MuscleGroup : std::int32_t {
    Biceps = 2,
    Triceps = 3,
    Forearm = 4,
    Deltoids = 5,
    Chest = 6,
    Back = 7,
    Trapezius = 8,
    Legs = 9,
};

// Russian display name of a group; empty for codes outside 2 to 9.
std::u16string GroupName(MuscleGroup group);

struct Exercise {
    std::u16string name;
    std::u16string description;
    std::u16string effect;
    std::u16string variants;
    // Any code the workbook held; only 2 to 9 name a group.
    MuscleGroup group{};
    bool usesMachine = false;
    std::vector<PictureId> pictures;

    friend bool operator==(const Exercise&, const Exercise&) = default;
};

} // namespace kelvado
