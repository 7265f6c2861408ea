#pragma once

#include "diary/diary.h"

#include <QDate>
#include <QString>

#include <vector>

namespace kelvado {

// A weight as the diary shows it: «40 кг», «42,5 кг».
QString weightText(int grams);

// A day as the diary shows it: «17.12.2026».
QString diaryDate(const QDate& date);

// The sets of one exercise in one workout: «40 кг × 12, 12, 11»; a change of weight starts a new
// part, «40 кг × 12; 42,5 кг × 10, 9».
QString setsText(const std::vector<LoggedSet>& sets);

// A set in the list of the workout window: «1. 42,5 кг × 10».
QString setLine(const LoggedSet& set);

// Told when a set could not be stored because another program holds the diary.
QString diaryBusyText();

} // namespace kelvado
