/*
 * Turns a muscle group's code into its Russian display text.
 */
#include "catalogue/exercise.h"

namespace kelvado {

std::u16string GroupName(MuscleGroup group)
{
    switch (group) {
    case MuscleGroup::Biceps: return u"Бицепс";
    case MuscleGroup::Triceps: return u"Трицепс";
    case MuscleGroup::Forearm: return u"Предплечье";
    case MuscleGroup::Deltoids: return u"Дельты";
    case MuscleGroup::Chest: return u"Грудь";
    case MuscleGroup::Back: return u"Широчайшие";
    case MuscleGroup::Trapezius: return u"Трапеции";
    case MuscleGroup::Legs: return u"Ноги";
    }
    // Reached because readers cast column numbers unchecked, and a default Exercise has group 0.
    return {};
}

} // namespace kelvado
