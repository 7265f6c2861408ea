/*
 * Flattens a plan into strings ready to show: planSheet walks the trainings in order and joins
 * each exercise's catalogue entry with the prescription and day duration that coaching yields. The
 * small title functions supply the fixed Russian wording.
 */
#include "export/plansheet.h"

#include "common/prescriptiontexts.h"
#include "common/textconvert.h"

namespace kelvado {

PlanSheet planSheet(const TrainingPlan& plan, const Coaching& coaching)
{
    PlanSheet sheet;
    // With no recorded preset, or with Random, whose title is empty, split stays empty and the
    // page header leaves it out.
    if (plan.generatedSplit)
        sheet.split = splitTitle(*plan.generatedSplit);
    sheet.goal = QStringLiteral("Цель: ") + goalTitle(coaching.goal).toLower();
    for (std::size_t day = 0; day < plan.trainings.size(); ++day) {
        // This reference holds only until the next emplace_back on days, so it is taken anew for
        // each day.
        PlanSheet::Day& sheetDay = sheet.days.emplace_back();
        sheetDay.title = dayTitle(day);
        sheetDay.duration =
            durationText(EstimatedDuration(coaching.ForDay(plan.trainings[day])));
        for (ExerciseId id : plan.trainings[day]) {
            const Exercise& exercise = plan.catalogue.at(id);
            PlanSheet::Row row{toQString(exercise.name), toQString(GroupName(exercise.group)),
                               prescriptionText(coaching.For(id)), {}};
            // front() on an empty list is undefined, hence the check; without a picture the
            // optional stays unset.
            if (!exercise.pictures.empty())
                row.picture = exercise.pictures.front();
            sheetDay.rows.push_back(std::move(row));
        }
    }
    sheet.setsPerGroup = setsPerGroupText(SetsPerGroup(plan, coaching));
    return sheet;
}

QString planTitle()
{
    return QStringLiteral("Программа тренировок");
}

QString dayTitle(std::size_t day)
{
    return QStringLiteral("Трен. №%1").arg(day + 1);
}

QString splitTitle(SplitType split)
{
    switch (split) {
    case SplitType::ChestArms_BackShoulders_Legs:
        return QStringLiteral("Грудь-руки/Спина-плечи/Ноги");
    case SplitType::BackTriceps_ChestBiceps_Legs:
        return QStringLiteral("Спина-трицепс/Грудь-бицепс/Ноги");
    case SplitType::BackChest_ShouldersArms_Legs:
        return QStringLiteral("Спина-грудь/Плечи-руки.Ноги");
    case SplitType::Random:
        // No default label, so compilers can warn when a new SplitType has no title here.
        break;
    }
    return {};
}

} // namespace kelvado
