/*
 * Builds the Russian wording for goals, prescriptions, rests, durations and set counts. The larger
 * texts are put together from the smaller ones, so a change to restText or setsAndRepsText also
 * shows in prescriptionText.
 */
#include "common/prescriptiontexts.h"

#include "common/textconvert.h"

#include <QStringList>

namespace kelvado {

QString goalTitle(TrainingGoal goal)
{
    switch (goal) {
    case TrainingGoal::Hypertrophy:
        return QStringLiteral("Масса");
    case TrainingGoal::Strength:
        return QStringLiteral("Сила");
    case TrainingGoal::Endurance:
        return QStringLiteral("Выносливость");
    }
    // Reached only by a value outside the listed goals; the title is then empty.
    return {};
}

QString setsAndRepsText(const Prescription& prescription)
{
    // Each arg fills the lowest-numbered marker left, so the calls must keep this order: 4, 6 and
    // 10 give «4 × 6–10».
    return QStringLiteral("%1 × %2–%3")
        .arg(prescription.sets)
        .arg(prescription.minReps)
        .arg(prescription.maxReps);
}

QString restText(std::chrono::seconds rest)
{
    // The cast drops the fraction: 90 seconds become 1 minute, and 30 seconds remain for the
    // second part.
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(rest);
    const auto seconds = rest - minutes;
    QStringList parts;
    if (minutes.count() > 0)
        parts.append(QStringLiteral("%1 мин").arg(minutes.count()));
    // Whole minutes show no seconds, so 120 seconds read «2 мин», while a rest of zero still gives
    // «0 с» rather than an empty text.
    if (seconds.count() > 0 || parts.isEmpty())
        parts.append(QStringLiteral("%1 с").arg(seconds.count()));
    return parts.join(QLatin1Char(' '));
}

QString prescriptionText(const Prescription& prescription)
{
    return setsAndRepsText(prescription) + QStringLiteral(", отдых ") + restText(prescription.rest);
}

QString kindText(ExerciseKind kind)
{
    return kind == ExerciseKind::Compound ? QStringLiteral("базовое упражнение")
                                          : QStringLiteral("изолирующее упражнение");
}

QString durationText(std::chrono::minutes duration)
{
    return QStringLiteral("Примерно %1 мин").arg(duration.count());
}

QString setsPerGroupText(const std::vector<std::pair<MuscleGroup, int>>& sets)
{
    QStringList groups;
    for (const auto& [group, count] : sets) {
        const QString name = toQString(GroupName(group));
        // A group without a name is left out together with its count.
        if (!name.isEmpty())
            groups.append(QStringLiteral("%1 %2").arg(name).arg(count));
    }
    return QStringLiteral("Подходов за три тренировки: ") + groups.join(QStringLiteral(" · "));
}

} // namespace kelvado
