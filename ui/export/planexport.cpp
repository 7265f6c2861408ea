/*
 * Turns a training plan into text, HTML, a PDF and a printed page, and hands them to the
 * clipboard, a file or a printer. Each form starts from planSheet, so the wording is the same in
 * all of them. The PDF and the printer share PlanPage, which is built for the device it will be
 * painted on. The functions with a dialog reach the user only through UserPrompts.
 */
#include "export/planexport.h"

#include "common/savebytes.h"
#include "common/userprompts.h"
#include "export/plansheet.h"
#include "plan/fileerror.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPagedPaintDevice>


namespace kelvado {

namespace {

// Plain text, with nothing escaped: planHtml escapes the finished line.
QString exerciseLine(const PlanSheet::Row& row)
{
    const QString dash = QStringLiteral(" — ");
    return row.name + dash + row.group + dash + row.prescription;
}

} // namespace

QString planText(const TrainingPlan& plan, const Coaching& coaching)
{
    const PlanSheet sheet = planSheet(plan, coaching);
    const QChar newLine = QLatin1Char('\n');
    QString text = sheet.goal + newLine;
    for (const PlanSheet::Day& day : sheet.days) {
        text += newLine + day.title + newLine;
        // Numbering starts at 1 again for each day, as the separate lists in planHtml do.
        int number = 0;
        for (const PlanSheet::Row& row : day.rows)
            text += QStringLiteral("%1. ").arg(++number) + exerciseLine(row) + newLine;
    }
    text += newLine + sheet.setsPerGroup + newLine;
    return text;
}

QString planHtml(const TrainingPlan& plan, const Coaching& coaching)
{
    const PlanSheet sheet = planSheet(plan, coaching);
    // The charset travels with the markup: some programs that paste HTML assume another.
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n");
    html += QStringLiteral("<p>%1</p>\n").arg(sheet.goal.toHtmlEscaped());
    for (const PlanSheet::Day& day : sheet.days) {
        html += QStringLiteral("<h2>%1</h2>\n<ol>\n").arg(day.title.toHtmlEscaped());
        // No number in the text: the ordered list supplies it, and one of our own would show
        // twice.
        for (const PlanSheet::Row& row : day.rows)
            html += QStringLiteral("<li>%1</li>\n").arg(exerciseLine(row).toHtmlEscaped());
        html += QStringLiteral("</ol>\n");
    }
    html += QStringLiteral("<p>%1</p>\n").arg(sheet.setsPerGroup.toHtmlEscaped());
    html += QStringLiteral("</body></html>\n");
    return html;
}

// Carries both forms at once; the program that pastes takes the one it can use.
std::unique_ptr<QMimeData> planMimeData(const TrainingPlan& plan, const Coaching& coaching)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(planText(plan, coaching));
    data->setHtml(planHtml(plan, coaching));
    return data;
}

// A4 upright with margins of 15 mm: fixed for the PDF, but only a proposal to the print dialog,
// where another paper may be chosen.
QPageLayout planPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

// Makes the whole document in memory. An empty result means failure, which writePlanPdf relies on.
QByteArray planPdf(const TrainingPlan& plan, const Coaching& coaching, QDate date,
                   const PictureProvider& pictures)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QPdfWriter writer(&buffer);
    // Set before the page is built and the painter begins, since PlanPage is laid out for the
    // writer as it then is.
    writer.setPageLayout(planPageLayout());
    writer.setTitle(planTitle());
    writer.setCreator(QStringLiteral("Kelvado"));
    const PlanPage page(planSheet(plan, coaching), date, writer, pictures);
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    page.paint(painter);
    // Ending the painter writes the closing part of the PDF, so the bytes are complete only after
    // it.
    if (!painter.end())
        return {};
    return bytes;
}

void writePlanPdf(const TrainingPlan& plan, const Coaching& coaching,
                  const std::filesystem::path& path, QDate date, const PictureProvider& pictures)
{
    const QByteArray pdf = planPdf(plan, coaching, date, pictures);
    // Thrown before saveBytes is called, so a PDF that could not be made does not touch a file
    // already at path.
    if (pdf.isEmpty())
        throw FileError(FileError::Cause::Other, path);
    saveBytes(path, pdf);
}

FileDialogRequest pdfFileRequest()
{
    return saveFileRequest(QStringLiteral("PDF"), QStringLiteral("pdf"));
}

void copyToClipboard(const TrainingPlan& plan, const Coaching& coaching)
{
    // The clipboard takes ownership of the data, hence release().
    QGuiApplication::clipboard()->setMimeData(planMimeData(plan, coaching).release());
}

bool printWithDialog(const TrainingPlan& plan, const Coaching& coaching, UserPrompts& prompts,
                     QWidget* owner, QDate date, const PictureProvider& pictures)
{
    const PlanSheet sheet = planSheet(plan, coaching);
    // Handed to the prompts, which call it with the chosen printer. It holds references to the
    // locals and arguments here, so it must not be kept after prompts.print returns.
    const auto print = [&](QPagedPaintDevice& printer, int copies) {
        // Laid out for what the dialog chose: another paper gets the same page, fitted to it.
        const PlanPage page(sheet, date, printer, pictures);
        QPainter painter;
        bool printed = painter.begin(&printer);
        for (int copy = 0; copy < copies && printed; ++copy) {
            // The break comes before each copy but the first: two copies are paint, newPage,
            // paint, and no blank page follows the last.
            if (copy > 0)
                printed = printer.newPage();
            if (printed)
                page.paint(painter);
        }
        // end() stands before printed, so that the job is closed even when a new page failed. A
        // painter that never began is not active and counts as not printed.
        return painter.isActive() ? painter.end() && printed : false;
    };
    const PrintResult result = prompts.print(owner, planPageLayout(), planTitle(), print);
    // Only a failure is reported; any other result but Printed just returns false.
    if (result == PrintResult::Failed)
        prompts.showError(owner, QStringLiteral("Не удалось напечатать программу."));
    return result == PrintResult::Printed;
}

bool savePdfWithDialog(const TrainingPlan& plan, const Coaching& coaching, UserPrompts& prompts,
                       QWidget* owner, QDate date, const PictureProvider& pictures)
{
    const auto path = prompts.chooseFile(owner, pdfFileRequest());
    // False means only that no file was chosen. A failure to make the PDF is thrown by
    // writePlanPdf and passes through to the caller.
    if (!path)
        return false;
    writePlanPdf(plan, coaching, *path, date, pictures);
    return true;
}

} // namespace kelvado
