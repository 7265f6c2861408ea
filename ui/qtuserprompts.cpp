/*
 * Answers the program's requests for messages, decisions, file names and printing with Qt dialogs.
 * The two message calls share ShowBox, while the save question builds its own box to relabel the
 * buttons and map the pressed one to a SaveChoice. Boxes and file dialogs live on the stack and
 * run with exec(), so nothing is kept between calls.
 */
#include "ui/qtuserprompts.h"

#include "ui/textconvert.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kelvado {

namespace {

void ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, owner);
    // Paths may hold anything; nothing in a text is markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The file dialog belongs to whichever window asked for it.
QWidget* DialogOwner()
{
    // A modal window comes first because it blocks the windows beneath it. With neither kind
    // active the result is null and the file dialog has no parent.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

} // namespace

void QtUserPrompts::ShowMessage(QWidget* owner, const QString& text)
{
    ShowBox(owner, QMessageBox::NoIcon, text);
}

void QtUserPrompts::ShowFileError(QWidget* owner, const QString& text)
{
    ShowBox(owner, QMessageBox::Critical, text);
}

SaveChoice QtUserPrompts::AskToSaveChanges(QWidget* owner, const QString& question)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
    box.setTextFormat(Qt::PlainText);
    // The program's own words, whether or not Qt's Russian texts are installed.
    box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    // Takes in Cancel and whatever else exec() may return, so changes are discarded only when that
    // button was pressed.
    default:
        return SaveChoice::Cancel;
    }
}

PrintResult QtUserPrompts::Print(QWidget* owner, const QPageLayout& pageLayout,
                                 const QString& documentName, const PrintDocument& print)
{
    return PrintWithSystemDialog(owner != nullptr ? owner : DialogOwner(), pageLayout, documentName,
                                 print);
}

std::optional<std::filesystem::path> QtUserPrompts::Choose(const FileDialogRequest& request)
{
    const bool save = request.kind == FileDialogKind::Save;
    QFileDialog dialog(DialogOwner());
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt reads the patterns from the parentheses: the description "Plan " with the pattern "*.txt"
    // becomes "Plan (*.txt)".
    dialog.setNameFilter(ToQString(request.filterDescription).trimmed() + QStringLiteral(" (")
                         + ToQString(request.filterPattern) + QLatin1Char(')'));
    dialog.setDefaultSuffix(ToQString(request.defaultSuffix));
    // Qt's option is the negative one, hence the negation: confirmOverwrite true turns it off.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    // Qt's file dialogs have no read-only check box, so hideReadOnly needs nothing.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    // Both file modes used above allow a single file, so the first entry is the whole answer.
    return ToPath(chosen.first());
}

} // namespace kelvado
