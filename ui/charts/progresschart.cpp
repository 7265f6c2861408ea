/*
 * Finds the charts module's entry function at the first call and hands the plotting over to it,
 * falling back to a text label when the module could not be loaded.
 */
#include "charts/progresschart.h"

#include "charts/chartsmoduleinfo.h"
#include "common/modulelibrary.h"

#include <QCoreApplication>
#include <QLabel>

namespace kelvado {

namespace {

ChartsModuleFunction loadChartsModule()
{
    const QStringList candidates =
        moduleCandidates(QCoreApplication::applicationDirPath(),
                         QStringLiteral(KELVADO_CHARTS_MODULE_FILE),
                         QStringLiteral(KELVADO_CHARTS_MODULE_DIR_FROM_PROGRAM));
    QString error;
    return reinterpret_cast<ChartsModuleFunction>(
        loadModuleEntry(candidates, KELVADO_STRINGIFY(KELVADO_CHARTS_ENTRY), "charts module", error));
}

} // namespace

QWidget* createProgressChart(const std::vector<ProgressPoint>& points, QWidget* parent)
{
    // A function-local static, so the search runs once. A failed search is remembered too: later
    // calls go straight to the label without looking for the module again.
    static const ChartsModuleFunction module = loadChartsModule();
    if (module != nullptr)
        return module(points, parent);
    auto* missing = new QLabel(QStringLiteral("График недоступен: модуль графиков не установлен."), parent);
    missing->setObjectName(QStringLiteral("progressChart"));
    missing->setWordWrap(true);
    return missing;
}

} // namespace kelvado
