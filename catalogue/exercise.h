#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelvado {

// Position of an exercise in the catalogue; plans and plan files hold exercises only by it.
using ExerciseId = std::uint16_t;

// Photo number; PictureId p is shown from the file "<p - 99>.bmp".
using PictureId = std::uint16_t;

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

// Russian display name of a group code; empty for codes outside 2 to 9.
std::u16string GroupName(std::int32_t groupCode);

struct Exercise {
    std::u16string name;
    std::u16string description;
    std::u16string effect;
    std::u16string variants;
    std::int32_t group = 0;
    bool usesMachine = false;
    std::vector<PictureId> pictures;

    friend bool operator==(const Exercise&, const Exercise&) = default;
};

} // namespace kelvado
