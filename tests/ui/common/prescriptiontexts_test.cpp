/*
 * Checks the Russian wording of prescriptions, rest times, sets per muscle group and the short
 * titles. The prescription rows pass through Prescribe before they become text, so they fail when
 * its numbers change as well as when the wording does. Nothing here needs a window, and the tests
 * run without a graphical application.
 */
#include "common/prescriptiontexts.h"

#include <QTest>

using namespace kelvado;
using namespace std::chrono_literals;

class PrescriptionTextsTest : public QObject {
    Q_OBJECT

private slots:
    void prescriptionForEachGoalAndKind_data();
    void prescriptionForEachGoalAndKind();
    void restInMinutesAndSeconds_data();
    void restInMinutesAndSeconds();
    void setsPerGroupInGroupOrder();
};

void PrescriptionTextsTest::prescriptionForEachGoalAndKind_data()
{
    QTest::addColumn<TrainingGoal>("goal");
    QTest::addColumn<ExerciseKind>("kind");
    QTest::addColumn<QString>("text");
    using enum TrainingGoal;
    using enum ExerciseKind;
    // Each row reads as sets × repetitions, then the rest: here four sets of six to ten with two
    // minutes between them. The rows pair three goals with both kinds.
    QTest::newRow("Масса, базовое") << Hypertrophy << Compound << "4 × 6–10, отдых 2 мин";
    QTest::newRow("Масса, изолирующее") << Hypertrophy << Isolation << "3 × 10–15, отдых 1 мин 30 с";
    QTest::newRow("Сила, базовое") << Strength << Compound << "5 × 3–5, отдых 3 мин";
    QTest::newRow("Сила, изолирующее") << Strength << Isolation << "3 × 6–8, отдых 2 мин";
    QTest::newRow("Выносливость, базовое") << Endurance << Compound << "3 × 12–15, отдых 1 мин";
    QTest::newRow("Выносливость, изолирующее") << Endurance << Isolation << "3 × 15–20, отдых 45 с";
}

void PrescriptionTextsTest::prescriptionForEachGoalAndKind()
{
    QFETCH(TrainingGoal, goal);
    QFETCH(ExerciseKind, kind);
    QFETCH(QString, text);
    const Prescription prescription = Prescribe(goal, kind);
    QCOMPARE(prescriptionText(prescription), text);
    // The short form is the whole one up to the rest: the multiplication sign and the en dash.
    QCOMPARE(setsAndRepsText(prescription), text.section(QStringLiteral(", "), 0, 0));
    // Checked by code point, because the letter x and a plain hyphen look almost the same on
    // screen.
    QVERIFY(text.contains(QChar(0x00D7)) && text.contains(QChar(0x2013)));
}

void PrescriptionTextsTest::restInMinutesAndSeconds_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // A part that is zero is left out: 60 gives minutes alone, 45 gives seconds alone, and 90 = 60
    // + 30 gives both.
    QTest::newRow("45 s") << 45 << "45 с";
    QTest::newRow("1 min") << 60 << "1 мин";
    QTest::newRow("1 min 30 s") << 90 << "1 мин 30 с";
    QTest::newRow("3 min") << 180 << "3 мин";
    // Zero keeps its seconds, so the text is not left blank.
    QTest::newRow("none") << 0 << "0 с";
}

void PrescriptionTextsTest::restInMinutesAndSeconds()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(restText(std::chrono::seconds(seconds)), text);
}

void PrescriptionTextsTest::setsPerGroupInGroupOrder()
{
    using enum MuscleGroup;
    // The argument holds only sets per group, so the three trainings belong to the fixed wording
    // and are not counted from it. Groups are joined by a middle dot, each as its title and
    // number.
    QCOMPARE(setsPerGroupText({{Biceps, 7}, {Chest, 12}, {Legs, 22}}),
             QStringLiteral("Подходов за три тренировки: Бицепс 7 · Грудь 12 · Ноги 22"));
    QCOMPARE(durationText(55min), QStringLiteral("Примерно 55 мин"));
    QCOMPARE(goalTitle(TrainingGoal::Endurance), QStringLiteral("Выносливость"));
    QCOMPARE(kindText(ExerciseKind::Isolation), QStringLiteral("изолирующее упражнение"));
}

QTEST_GUILESS_MAIN(PrescriptionTextsTest)
#include "prescriptiontexts_test.moc"
