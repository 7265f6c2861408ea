#pragma once

#include "common/userprompts.h"
#include "export/planpage.h"
#include "plan/trainingplan.h"

#include <QByteArray>
#include <QDate>
#include <QPageLayout>
#include <QString>

#include <filesystem>
#include <memory>

class QMimeData;
class QWidget;

namespace kelvado {

// The plan as plain text: the goal, then each day's tab title and one line
// "1. <name> — <group> — <prescription>" per exercise in plan order, then the sets per muscle
// group; one blank line between these parts. Every line ends with a line feed, the last one too,
// so that pasted text never runs into what follows it.
QString planText(const TrainingPlan& plan, const Coaching& coaching);

// The same as an HTML document: the goal, a heading and an ordered list per day, and the sets per
// muscle group; texts escaped.
QString planHtml(const TrainingPlan& plan, const Coaching& coaching);

// The text and the HTML together, for the clipboard.
std::unique_ptr<QMimeData> planMimeData(const TrainingPlan& plan, const Coaching& coaching);

// The layout both printing and the PDF start from: A4 portrait with 15 mm margins.
QPageLayout planPageLayout();

// The plan's page as a one-page PDF, made in memory; empty when it could not be made.
QByteArray planPdf(const TrainingPlan& plan, const Coaching& coaching, QDate date,
                   const PictureProvider& pictures = {});

// Writes the plan's PDF to path through a temporary file, so that a failure leaves no partial
// file and an existing one as it was. Throws FileError (naming path).
void writePlanPdf(const TrainingPlan& plan, const Coaching& coaching,
                  const std::filesystem::path& path, QDate date,
                  const PictureProvider& pictures = {});

// What the PDF save dialog asks: the filter "PDF (*.pdf)", the suffix pdf added to a name typed
// without one, confirmation before replacing a file.
FileDialogRequest pdfFileRequest();

// The plan view's three commands. Each reads the plan and changes nothing.

// «Копировать программу»: puts the plan on the clipboard as text and as HTML.
void copyToClipboard(const TrainingPlan& plan, const Coaching& coaching);

// «Печать…»: the print dialog for an A4 portrait page, then the page on the printer chosen.
// Returns whether the page was printed: false when the dialog was cancelled, and when printing
// failed, which is shown in the file-error box.
bool printWithDialog(const TrainingPlan& plan, const Coaching& coaching, UserPrompts& prompts,
                     QWidget* owner, QDate date, const PictureProvider& pictures = {});

// «Сохранить в PDF…»: the save dialog, then writePlanPdf to the file chosen. Returns false when
// the dialog was cancelled. Throws FileError like writePlanPdf; run it through runCommand.
bool savePdfWithDialog(const TrainingPlan& plan, const Coaching& coaching, UserPrompts& prompts,
                       QWidget* owner, QDate date, const PictureProvider& pictures = {});

} // namespace kelvado
