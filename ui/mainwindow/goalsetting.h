#pragma once

#include "plan/prescription.h"

#include <QString>

namespace kelvado {

// The training goal is kept in kelvado.ini beside kelvado.cfg, whose two bytes have no room for
// it: an INI file with the key "goal" and the values hypertrophy, strength and endurance.
inline constexpr const char* GoalSettingsFileName = "kelvado.ini";

// The goal stored in file; Hypertrophy when the file or the key is missing, unreadable or holds
// anything else.
TrainingGoal readGoal(const QString& file);

// Stores the goal in file; a file that cannot be written is passed over, as the settings are.
void writeGoal(const QString& file, TrainingGoal goal);

} // namespace kelvado
