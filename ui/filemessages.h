#pragma once

#include "plan/fileerror.h"
#include "ui/userprompts.h"

#include <QString>

class QWidget;

namespace kelvado {

// The text of the standard file-error box for the failure, with the file's path in it.
QString FileErrorText(const FileError& error);
QString FileErrorText(const PlanFileRejected& rejection);

// Runs one command of a window. A file error ends the command, is shown in the standard
// file-error box and leaves what the command had not yet changed as it was. Returns whether the
// command ran to its end.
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
    }
    return false;
}

} // namespace kelvado
