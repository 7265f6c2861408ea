#pragma once

#include "plan/prescription.h"
#include "plan/trainingplan.h"

#include <QString>

#include <optional>
#include <vector>

namespace kelvado {

// What every export of a plan shows (text, HTML, the printed page), read from the plan once.
struct PlanSheet {
    struct Row {
        QString name;
        QString group;
        QString prescription; // «4 × 6–10, отдых 2 мин»
        // The exercise's first picture; none when it has no pictures.
        std::optional<PictureId> picture;
    };
    struct Day {
        QString title;
        QString duration; // «Примерно 55 мин»
        std::vector<Row> rows;
    };

    // The preset's name; empty when the plan does not record the preset it came from.
    QString split;
    QString goal; // «Цель: масса»
    std::vector<Day> days;
    QString setsPerGroup; // «Подходов за три тренировки: Бицепс 7 · Грудь 12 · Ноги 22»
};

// The sheet of the plan's three days, trained as coaching says. Every id must be a position in
// the plan's catalogue.
PlanSheet planSheet(const TrainingPlan& plan, const Coaching& coaching);

// The title of a printed plan and of the PDF.
QString planTitle();

// The title of a day's tab in the plan view: "Трен. №1" for day 0.
QString dayTitle(std::size_t day);

// The preset's radio-button text in the main window; empty for the random choice.
QString splitTitle(SplitType split);

} // namespace kelvado
