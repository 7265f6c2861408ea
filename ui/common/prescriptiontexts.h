#pragma once

#include "plan/prescription.h"

#include <QString>

#include <chrono>
#include <utility>
#include <vector>

namespace kelvado {

// The goal's radio-button text: «Масса», «Сила», «Выносливость».
QString goalTitle(TrainingGoal goal);

// Sets and the repetition range: «4 × 6–10».
QString setsAndRepsText(const Prescription& prescription);

// The whole prescription: «4 × 6–10, отдых 2 мин», «3 × 10–15, отдых 1 мин 30 с».
QString prescriptionText(const Prescription& prescription);

// A rest in minutes and seconds: «2 мин», «1 мин 30 с», «45 с».
QString restText(std::chrono::seconds rest);

// «базовое упражнение» or «изолирующее упражнение».
QString kindText(ExerciseKind kind);

// A day's estimated time: «Примерно 55 мин».
QString durationText(std::chrono::minutes duration);

// «Подходов за три тренировки: Бицепс 7 · Грудь 12 · Ноги 22».
QString setsPerGroupText(const std::vector<std::pair<MuscleGroup, int>>& sets);

} // namespace kelvado
