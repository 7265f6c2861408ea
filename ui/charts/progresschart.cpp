#include "charts/progresschart.h"

#include "charts/chartsmoduleinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLibrary>

namespace kelvado {

namespace {

#define KELVADO_STRINGIFY_(name) #name
#define KELVADO_STRINGIFY(name) KELVADO_STRINGIFY_(name)

ChartsModuleFunction loadChartsModule()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QStringList candidates{
        program.filePath(QStringLiteral(KELVADO_CHARTS_MODULE_FILE)),
        program.filePath(QStringLiteral(KELVADO_CHARTS_MODULE_DIR_FROM_PROGRAM "/" KELVADO_CHARTS_MODULE_FILE))};
    for (const QString& candidate : candidates) {
        QLibrary library(candidate);
        const char* entry = KELVADO_STRINGIFY(KELVADO_CHARTS_ENTRY);
        if (auto function = reinterpret_cast<ChartsModuleFunction>(library.resolve(entry)))
            return function;
        if (library.isLoaded())
            library.unload();
    }
    qWarning("No charts module of this build; looked for %s",
             qPrintable(candidates.join(QStringLiteral(", "))));
    return nullptr;
}

} // namespace

QWidget* createProgressChart(const std::vector<ProgressPoint>& points, QWidget* parent)
{
    static const ChartsModuleFunction module = loadChartsModule();
    if (module != nullptr)
        return module(points, parent);
    auto* missing = new QLabel(QStringLiteral("График недоступен: модуль графиков не установлен."), parent);
    missing->setObjectName(QStringLiteral("progressChart"));
    missing->setWordWrap(true);
    return missing;
}

} // namespace kelvado
