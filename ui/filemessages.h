#pragma once

#include "plan/fileerror.h"
#include "ui/userprompts.h"

#include <QString>

class QWidget;

namespace kelvado {

// The text of the standard file-error box for the failure, with the file's path in it.
QString FileErrorText(const FileError& error);
QString FileErrorText(const PlanFileRejected& rejection);

// Shows the error box for the exception being handled, which is neither a FileError nor a
// PlanFileRejected: a short text that the command was not carried out. Called from a catch
// block; throws nothing, even when the box itself cannot be shown.
void ReportUnexpectedError(UserPrompts& prompts, QWidget* owner) noexcept;

// Runs one command of a window. A file error ends the command, is shown in the standard
// file-error box and leaves what the command had not yet changed as it was; any other exception
// ends it the same way with ReportUnexpectedError, so that none leaves the command. Returns
// whether the command ran to its end.
template <typename Command>
bool RunCommand(UserPrompts& prompts, QWidget* owner, Command&& command)
{
    try {
        command();
        return true;
    } catch (const FileError& error) {
        prompts.ShowFileError(owner, FileErrorText(error));
    } catch (const PlanFileRejected& rejection) {
        prompts.ShowFileError(owner, FileErrorText(rejection));
    } catch (...) {
        ReportUnexpectedError(prompts, owner);
    }
    return false;
}

// A slot for connect() that runs window's handler as one command through RunCommand. Qt's
// widgets are built without exception support, so no exception may leave a slot into them.
template <typename Window>
auto AsCommand(UserPrompts& prompts, Window* window, void (Window::*handler)())
{
    return [&prompts, window, handler] { RunCommand(prompts, window, [&] { (window->*handler)(); }); };
}

} // namespace kelvado
