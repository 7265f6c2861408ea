#pragma once

#include <QDateTime>

#include <vector>

class QWidget;

namespace kelvado {

// One workout's point of an exercise's progress: when it was, and the estimated one-repetition
// maximum of its best set in kilograms.
struct ProgressPoint {
    QDateTime when;
    double kilograms = 0;

    friend bool operator==(const ProgressPoint&, const ProgressPoint&) = default;
};

// A plot of the points over time, with a dated axis and one in kilograms. Qt Charts comes in a
// module of its own that is loaded at the first plot, so that the program's start does not pay
// for it; without the module, or with one of another version or build, the widget says that
// the plot cannot be shown.
QWidget* createProgressChart(const std::vector<ProgressPoint>& points, QWidget* parent);

// What the charts module exports: createProgressChart's work.
using ChartsModuleFunction = QWidget* (*)(const std::vector<ProgressPoint>& points, QWidget* parent);

} // namespace kelvado
