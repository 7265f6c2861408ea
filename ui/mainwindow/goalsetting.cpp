/*
 * Translates the training goal to a word in an INI file and back through one table, so that
 * reading and writing agree on the spelling. Both directions check the path first and leave the
 * file unopened when something other than a regular file stands there.
 */
#include "mainwindow/goalsetting.h"

#include <QFileInfo>
#include <QSettings>

#include <array>
#include <utility>

namespace kelvado {

namespace {

const QString GoalKey = QStringLiteral("goal");

constexpr std::array<std::pair<TrainingGoal, const char*>, 3> GoalValues = {{
    {TrainingGoal::Hypertrophy, "hypertrophy"},
    {TrainingGoal::Strength, "strength"},
    {TrainingGoal::Endurance, "endurance"},
}};

// Whether QSettings may open the file: a FIFO or a device in its place would make it wait or act.
bool usable(const QString& file)
{
    const QFileInfo info(file);
    // A missing file passes, because the first write has to create it.
    return !info.exists() || info.isFile();
}

} // namespace

TrainingGoal readGoal(const QString& file)
{
    if (!usable(file))
        return TrainingGoal::Hypertrophy;
    const QSettings settings(file, QSettings::IniFormat);
    const QString value = settings.value(GoalKey).toString();
    for (const auto& [goal, name] : GoalValues) {
        if (value == QLatin1String(name))
            return goal;
    }
    return TrainingGoal::Hypertrophy;
}

void writeGoal(const QString& file, TrainingGoal goal)
{
    if (!usable(file))
        return;
    QSettings settings(file, QSettings::IniFormat);
    for (const auto& [known, name] : GoalValues) {
        // A goal without a row in the table matches nothing, and the stored value stays as it was.
        if (known == goal)
            settings.setValue(GoalKey, QLatin1String(name));
    }
    settings.sync();
}

} // namespace kelvado
