#pragma once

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
        // The exercise's first picture; none when it has no pictures.
        std::optional<PictureId> picture;
    };
    struct Day {
        QString title;
        std::vector<Row> rows;
    };

    // The preset's name; empty when the plan does not record the preset it came from.
    QString split;
    std::vector<Day> days;
};

// The sheet of the plan's three days. Every id must be a position in the plan's catalogue.
PlanSheet planSheet(const TrainingPlan& plan);

// The title of a printed plan and of the PDF.
QString planTitle();

// The title of a day's tab in the plan view: "Трен. №1" for day 0.
QString dayTitle(std::size_t day);

// The preset's radio-button text in the main window; empty for the random choice.
QString splitTitle(SplitType split);

} // namespace kelvado
