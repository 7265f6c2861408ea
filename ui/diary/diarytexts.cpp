/*
 * Builds the Russian texts that show weights, days and sets. The texts with a weight in them take
 * it from weightText, so a weight looks the same alone, in a list line and in a summary.
 */
#include "diary/diarytexts.h"

#include <QLocale>
#include <QStringList>

namespace kelvado {

QString weightText(int grams)
{
    // Tenths of a kilogram at most, as the weight box takes them; no ",0" for whole kilograms.
    QLocale russian(QLocale::Russian, QLocale::Russia);
    russian.setNumberOptions(QLocale::OmitGroupSeparator);
    // Adding half a tenth before the division rounds to the nearest: 42450 g gives 425 and «42,5»,
    // 42449 g gives 424 and «42,4».
    const int tenths = (grams + 50) / 100;
    const QString kilograms = tenths % 10 == 0 ? russian.toString(tenths / 10)
                                               : russian.toString(tenths / 10.0, 'f', 1);
    return kilograms + QStringLiteral(" кг");
}

QString diaryDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString setsText(const std::vector<LoggedSet>& sets)
{
    QStringList parts;
    QStringList repetitions;
    int weight = -1;
    for (const LoggedSet& set : sets) {
        // Only neighbouring sets share a part, so the order of the sets is kept: 40, 42,5 and
        // again 40 kg give three parts.
        if (set.weightGrams != weight && !repetitions.isEmpty()) {
            parts.append(weightText(weight) + QStringLiteral(" × ") + repetitions.join(QStringLiteral(", ")));
            repetitions.clear();
        }
        weight = set.weightGrams;
        repetitions.append(QString::number(set.repetitions));
    }
    // The last part has no change of weight after it to close it. Without sets the text stays
    // empty.
    if (!repetitions.isEmpty())
        parts.append(weightText(weight) + QStringLiteral(" × ") + repetitions.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral("; "));
}

QString setLine(const LoggedSet& set)
{
    return QStringLiteral("%1. %2 × %3").arg(set.number).arg(weightText(set.weightGrams)).arg(set.repetitions);
}

QString diaryBusyText()
{
    return QStringLiteral("Дневник тренировок занят другой программой. Подход не сохранен, "
                          "попробуйте еще раз.");
}

} // namespace kelvado
