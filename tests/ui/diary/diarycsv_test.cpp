/*
 * Checks the Russian text made from logged sets, both the CSV export and the short on-screen
 * forms. Each test builds its sets by hand and compares whole results, so any change in quoting,
 * order or number format fails. The catalogue built in the first test is what turns a set's
 * exercise number into a name and group. Weights are whole grams throughout and come out in
 * kilograms.
 */
#include "diary/diarycsv.h"
#include "diary/diarytexts.h"

#include <QTest>

using namespace kelvado;

namespace {

Exercise Named(std::u16string name, MuscleGroup group)
{
    Exercise exercise;
    exercise.name = std::move(name);
    exercise.group = group;
    return exercise;
}

} // namespace

class DiaryCsvTest : public QObject {
    Q_OBJECT

private slots:
    void smallDiaryExactly();
    void textsOfSets();
};

// Names that need quoting: a separator, quotes, a line break.
void DiaryCsvTest::smallDiaryExactly()
{
    Catalogue catalogue;
    // Exercises are numbered by the order they are appended, so the rows below refer to these
    // three as 0, 1 and 2.
    catalogue.append(Named(u"Жим лежа; узким хватом", MuscleGroup::Chest));
    catalogue.append(Named(u"Сгибания на \"скамье проповедника\"", MuscleGroup::Biceps));
    catalogue.append(Named(u"Приседания\r\nсо штангой", MuscleGroup::Legs));
    const QDateTime monday(QDate(2026, 12, 14), QTime(18, 5), Qt::OffsetFromUTC, 3 * 3600);
    // Twenty minutes after this start is 00:10 on the 18th, yet the row must still say 2026-12-17.
    const QDateTime thursday(QDate(2026, 12, 17), QTime(23, 50), Qt::OffsetFromUTC, 3 * 3600);
    const std::vector<DiaryRow> rows = {
        {1, monday, 1, {0, 1, 60'000, 8, monday.addSecs(600)}},
        {1, monday, 1, {0, 2, 62'500, 6, monday.addSecs(800)}},
        {1, monday, 1, {1, 1, 27'500, 12, monday.addSecs(1200)}},
        // A set done after midnight belongs to its workout's day.
        {2, thursday, 3, {2, 1, 140'000, 5, thursday.addSecs(1200)}},
        {2, thursday, 3, {7, 1, 0, 20, thursday.addSecs(1500)}},
    };
    // The workout column takes the third member of a row, so the last rows say 3, not 2. Exercise
    // 7 is not in the catalogue: its number stands in for the name and the group stays empty.
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "Дата;Тренировка;Упражнение;Группа;Подход;Вес, кг;Повторы\r\n"
        "2026-12-14;1;\"Жим лежа; узким хватом\";Грудь;1;60;8\r\n"
        "2026-12-14;1;\"Жим лежа; узким хватом\";Грудь;2;62,5;6\r\n"
        "2026-12-14;1;\"Сгибания на \"\"скамье проповедника\"\"\";Бицепс;1;27,5;12\r\n"
        "2026-12-17;3;\"Приседания\r\nсо штангой\";Ноги;1;140;5\r\n"
        "2026-12-17;3;7;;1;0;20\r\n";
    QCOMPARE(diaryCsv(rows, catalogue), expected);
}

void DiaryCsvTest::textsOfSets()
{
    const std::vector<LoggedSet> sets = {
        {0, 1, 40'000, 12, {}}, {0, 2, 40'000, 12, {}}, {0, 3, 42'500, 11, {}}, {0, 4, 42'500, 9, {}}};
    // Neighbouring sets of equal weight share one weight, and a new weight starts a new part after
    // a semicolon.
    QCOMPARE(setsText(sets), QStringLiteral("40 кг × 12, 12; 42,5 кг × 11, 9"));
    QCOMPARE(setsText({{0, 1, 1'250'000 / 10, 5, {}}}), QStringLiteral("125 кг × 5"));
    QCOMPARE(setLine({0, 3, 102'500, 10, {}}), QStringLiteral("3. 102,5 кг × 10"));
    QCOMPARE(weightText(0), QStringLiteral("0 кг"));
    QCOMPARE(weightText(500'000), QStringLiteral("500 кг"));
    QCOMPARE(diaryDate(QDate(2026, 12, 7)), QStringLiteral("07.12.2026"));
}

QTEST_GUILESS_MAIN(DiaryCsvTest)
#include "diarycsv_test.moc"
