// The charts module: Qt Charts, loaded by the program at its first plot.
#include "charts/chartsmoduleinfo.h"
#include "charts/progresschart.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

extern "C" Q_DECL_EXPORT QWidget* KELVADO_CHARTS_ENTRY(const std::vector<kelvado::ProgressPoint>& points,
                                                      QWidget* parent)
{
    auto* line = new QLineSeries;
    line->setName(QStringLiteral("Расчетный максимум"));
    auto* marks = new QScatterSeries;
    marks->setMarkerSize(8);
    // A body-weight set plots at 0 kg, so the range starts from the first point, not from 0.
    double lowest = points.empty() ? 0 : points.front().kilograms;
    double highest = lowest;
    for (const kelvado::ProgressPoint& point : points) {
        const auto x = static_cast<qreal>(point.when.toMSecsSinceEpoch());
        line->append(x, point.kilograms);
        marks->append(x, point.kilograms);
        lowest = std::min(lowest, point.kilograms);
        highest = std::max(highest, point.kilograms);
    }

    auto* chart = new QChart;
    chart->addSeries(line);
    chart->addSeries(marks);
    chart->legend()->hide();
    chart->setTitle(QStringLiteral("Расчетный максимум на один повтор"));

    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("dd.MM.yy"));
    time->setTitleText(QStringLiteral("Дата"));
    if (!points.empty()) {
        // A day either side, so that a single workout still has a span to stand in.
        time->setRange(points.front().when.addDays(-1), points.back().when.addDays(1));
        time->setTickCount(std::clamp(static_cast<int>(points.size()), 2, 6));
    }
    chart->addAxis(time, Qt::AlignBottom);
    auto* weight = new QValueAxis;
    weight->setTitleText(QStringLiteral("кг"));
    weight->setLabelFormat(QStringLiteral("%.0f"));
    // Some room above and below the points, then ticks at round kilograms (5, 10, 20, …).
    weight->setRange(std::floor(lowest * 0.9), std::ceil(highest * 1.05) + 1);
    weight->applyNiceNumbers();
    chart->addAxis(weight, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(time);
        series->attachAxis(weight);
    }

    auto* view = new QChartView(chart, parent);
    view->setObjectName(QStringLiteral("progressChart"));
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(QStringLiteral("График расчетного максимума"));
    view->setMinimumSize(320, 220);
    return view;
}
