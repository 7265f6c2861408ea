// Stores sets in the diary named by its first argument, as many as its second says, prints each
// once addSet has returned and then "done", and waits on its input until it is killed.
#include "diary/diarystore.h"
#include "diary/sqlitediary.h"

#include <QCoreApplication>

#include <cstdio>

using namespace kelvado;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    const DiaryOpening opening = openDiaryStore(arguments[1], true, {});
    if (opening.diary == nullptr)
        return 3;
    const QDateTime start = QDateTime::currentDateTime();
    const WorkoutRecord workout{start, 2, {{{0, 1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 11},
                                            {12, 13, 14, 15, 16, 17}}}, TrainingGoal::Endurance};
    std::optional<qint64> workoutId;
    for (int number = 1; number <= arguments[2].toInt(); ++number) {
        const LoggedSet set{9, number, 40000 + 2500 * number, 16 - number,
                            start.addSecs(90 * number)};
        if (opening.diary->addSet(workoutId, workout, set) != DiaryResult::Stored)
            return 4;
        std::printf("%s\n", qPrintable(QStringLiteral("%1 %2 %3 %4 %5 %6")
                                           .arg(set.exercise)
                                           .arg(set.number)
                                           .arg(set.weightGrams)
                                           .arg(set.repetitions)
                                           .arg(diaryTimeText(set.doneAt), diaryTimeText(start))));
        std::fflush(stdout);
    }
    std::printf("done\n");
    std::fflush(stdout);
    // Killed here, its diary still open.
    while (std::getchar() != EOF) {
    }
    return 0;
}
