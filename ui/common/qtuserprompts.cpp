/*
 * Answers the program's prompts with modal Qt dialogs. Messages and errors share showBox, while
 * the save question and the file dialog are set up here in full and their results translated into
 * the program's own types. Printing is passed on to printWithSystemDialog.
 */
#include "common/qtuserprompts.h"

#include "common/textconvert.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kelvado {

namespace {

void showBox(QWidget* owner, QMessageBox::Icon icon, const QString& text)
{
    // The box lives on the stack, which works because exec returns only after it is closed.
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, owner);
    // Paths may hold anything; nothing in a text is markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void QtUserPrompts::showMessage(QWidget* owner, const QString& text)
{
    showBox(owner, QMessageBox::NoIcon, text);
}

void QtUserPrompts::showError(QWidget* owner, const QString& text)
{
    showBox(owner, QMessageBox::Critical, text);
}

SaveChoice QtUserPrompts::askToSaveChanges(QWidget* owner, const QString& question)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
    box.setTextFormat(Qt::PlainText);
    // The program's own words, whether or not Qt's Russian texts are installed.
    box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::Save);
    // Makes Escape and closing the box count as Cancel.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    // Whatever is neither Save nor Discard counts as Cancel, so changes are discarded only on that
    // explicit choice.
    default:
        return SaveChoice::Cancel;
    }
}

std::optional<std::filesystem::path> QtUserPrompts::chooseFile(QWidget* owner,
                                                               const FileDialogRequest& request)
{
    const bool save = request.kind == FileDialogKind::Save;
    QFileDialog dialog(owner);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet; opening accepts just one existing file.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt reads the pattern from the parentheses, as in «Программа тренировок (*.kpl)».
    dialog.setNameFilter(request.filterName + QStringLiteral(" (") + request.filterPattern
                         + QLatin1Char(')'));
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Qt asks before replacing a file unless told not to, so the request's flag is inverted.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    // first() needs a non-empty list, so an accepted dialog without a file is treated like a
    // cancelled one.
    if (chosen.isEmpty())
        return std::nullopt;
    return toPath(chosen.first());
}

PrintResult QtUserPrompts::print(QWidget* owner, const QPageLayout& pageLayout,
                                 const QString& documentName, const PrintDocument& print)
{
    return printWithSystemDialog(owner, pageLayout, documentName, print);
}

} // namespace kelvado
