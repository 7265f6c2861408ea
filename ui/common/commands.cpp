/*
 * Turns failures into the Russian texts of the error box. runCommand picks the fileErrorText
 * overload for the two file errors and leaves every other exception to reportUnexpectedError,
 * which tells lack of memory from the rest.
 */
#include "common/commands.h"

#include "common/textconvert.h"

#include <exception>
#include <new>

namespace kelvado {

QString fileErrorText(const FileError& error)
{
    QString text;
    switch (error.cause()) {
    case FileError::Cause::NotFound:
        text = QStringLiteral("Файл %1 не найден.");
        break;
    case FileError::Cause::AccessDenied:
        text = QStringLiteral("Доступ к %1 запрещен.");
        break;
    case FileError::Cause::DiskFull:
        text = QStringLiteral("Недостаточно места на диске для %1.");
        break;
    case FileError::Cause::NotRegularFile:
        text = QStringLiteral("%1 не является обычным файлом (это папка, канал или устройство).");
        break;
    case FileError::Cause::Other:
        text = QStringLiteral("Ошибка при обращении к файлу %1.");
        break;
    }
    // One arg call fills the one marker, so a path that itself contains %1 is shown as it is.
    return text.arg(fromPath(error.path()));
}

QString fileErrorText(const PlanFileRejected& rejection)
{
    // Any reason but TooShort gets the text about unknown exercises, so a new reason needs a
    // branch of its own here.
    const QString text = rejection.reason() == PlanFileRejected::Reason::TooShort
        ? QStringLiteral("Файл %1 слишком короткий и не является программой тренировок.")
        : QStringLiteral("Файл %1 содержит упражнения, которых нет в базе.");
    return text.arg(fromPath(rejection.path()));
}

void reportUnexpectedError(UserPrompts& prompts, QWidget* owner) noexcept
{
    try {
        bool outOfMemory = false;
        try {
            // Rethrows the exception the caller's catch block is handling, to learn its type. With
            // none being handled, this would end the program through std::terminate.
            throw;
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
        } catch (...) {
        }
        prompts.showError(owner, outOfMemory
                                         ? QStringLiteral("Недостаточно памяти: команда не выполнена.")
                                         : QStringLiteral("Внутренняя ошибка: команда не выполнена."));
    } catch (...) {
        // Not even the box could be shown; the program carries on all the same.
    }
}

} // namespace kelvado
