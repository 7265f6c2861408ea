/*
 * Turns diary rows into the bytes of a spreadsheet file. diaryCsv() first makes the seven plain
 * texts of a row, then sends them through csvField() and joins them, so quoting is decided in one
 * place whatever a catalogue name contains.
 */
#include "diary/diarycsv.h"

#include "common/textconvert.h"

#include <QLocale>
#include <QStringList>

namespace kelvado {

namespace {

// A field quoted when it holds the separator, a quote or a line break; quotes inside doubled.
QString csvField(QString text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    // Doubled before the outer quotes go on, or those would be doubled too: a"b becomes "a""b".
    text.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString kilograms(int grams)
{
    // Without group separators, which a spreadsheet would take for text.
    QLocale russian(QLocale::Russian, QLocale::Russia);
    russian.setNumberOptions(QLocale::OmitGroupSeparator);
    // Rounded to the nearest 100 g: 62 250 g gives 623 tenths and "62,3", while 60 000 g gives 600
    // and plain "60".
    const int tenths = (grams + 50) / 100;
    return tenths % 10 == 0 ? QString::number(tenths / 10) : russian.toString(tenths / 10.0, 'f', 1);
}

} // namespace

QByteArray diaryCsv(const std::vector<DiaryRow>& rows, const Catalogue& catalogue)
{
    const QString lineEnd = QStringLiteral("\r\n");
    QString csv = QStringLiteral("\uFEFFДата;Тренировка;Упражнение;Группа;Подход;Вес, кг;Повторы") + lineEnd;
    for (const DiaryRow& row : rows) {
        const ExerciseId id = row.set.exercise;
        // An exercise the catalogue lacks is written as its number with an empty group, so its row
        // keeps seven fields.
        const bool known = id < catalogue.size();
        const QStringList fields = {
            row.startedAt.date().toString(Qt::ISODate),
            QString::number(row.day),
            known ? toQString(catalogue.at(id).name) : QString::number(id),
            known ? toQString(catalogue.GetGroupName(id)) : QString(),
            QString::number(row.set.number),
            kilograms(row.set.weightGrams),
            QString::number(row.set.repetitions),
        };
        QStringList quoted;
        for (const QString& field : fields)
            quoted.append(csvField(field));
        csv += quoted.join(QLatin1Char(';')) + lineEnd;
    }
    return csv.toUtf8();
}

} // namespace kelvado
