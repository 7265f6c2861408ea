/*
 * Pulls the workbook through a forward-only token stream, without a tree. The helpers hand the
 * reader on by position: each starts on an element's start tag and returns at that element's end,
 * so the caller's loop goes on with the next sibling.
 */
#include "qxmlcatalogue.h"

#include "catalogue/workbookreader.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QXmlStreamReader>

namespace kelvado::bench {
namespace {

// The element's text, cut like the reader's texts without splitting a surrogate pair.
std::u16string ElementText(QXmlStreamReader& xml)
{
    QString text = xml.readElementText();
    if (static_cast<std::size_t>(text.size()) > MaxTextUnits) {
        qsizetype length = static_cast<qsizetype>(MaxTextUnits);
        // A high surrogate as the last kept unit would lose its partner, so it goes too and the
        // text ends one unit below the limit.
        if (text.at(length - 1).isHighSurrogate())
            --length;
        text.truncate(length);
    }
    return text.toStdU16String();
}

// The text of the Data element of the cell at the reader's position; leaves the reader at the
// cell's end.
std::u16string CellText(QXmlStreamReader& xml)
{
    std::u16string text;
    // The loop ends at the cell's own end tag; if there are several Data elements, the last one
    // wins.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"Data")
            text = ElementText(xml);
        else
            xml.skipCurrentElement();
    }
    return text;
}

Exercise ReadRow(QXmlStreamReader& xml, PictureId& nextPicture)
{
    Exercise exercise;
    long column = 0;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"Cell") {
            xml.skipCurrentElement();
            continue;
        }
        const QStringView index = xml.attributes().value(QLatin1StringView("ss:Index"));
        column = index.isEmpty() ? column + 1 : index.toLong();
        if (column == 1) {
            exercise.name = CellText(xml);
            MakeSentenceCase(exercise.name);
            continue;
        }
        // Cases that end in continue have consumed their cell through CellText. The others break
        // to the skip below, which moves past the unread cell; skipping after CellText would
        // swallow the rest of the row.
        switch (column) {
        case 10: exercise.usesMachine = true; break;
        case 11:
        case 12: exercise.pictures.push_back(nextPicture++); break;
        case 13: exercise.effect = CellText(xml); continue;
        case 14: exercise.description = CellText(xml); continue;
        case 15: exercise.variants = CellText(xml); continue;
        default: exercise.group = static_cast<MuscleGroup>(column); break;
        }
        xml.skipCurrentElement();
    }
    return exercise;
}

} // namespace

void ReadWithQXmlStreamReader(Catalogue& catalogue, std::span<const char> workbook,
                              PictureId firstPictureId)
{
    catalogue.clear();
    // Wraps the bytes without copying them, so the workbook must outlive this reader.
    QXmlStreamReader xml(
        QByteArray::fromRawData(workbook.data(), static_cast<qsizetype>(workbook.size())));
    PictureId nextPicture = firstPictureId;
    bool header = true;
    // A parse error also makes atEnd() true, so the loop stops there and keeps the exercises
    // appended before it.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Row")
            continue;
        if (header) {
            header = false;
            xml.skipCurrentElement();
            continue;
        }
        catalogue.append(ReadRow(xml, nextPicture));
    }
}

} // namespace kelvado::bench
