#pragma once

#include "common/userprompts.h"
#include "plan/fileerror.h"

#include <QString>

class QWidget;

namespace kelvado {

// The text of the error box for the failure, with the file's path in it.
QString fileErrorText(const FileError& error);
QString fileErrorText(const PlanFileRejected& rejection);

// Shows the error box for the exception being handled, which is neither a FileError nor a
// PlanFileRejected: a short text that the command was not carried out. Called from a catch
// block; throws nothing, even when the box itself cannot be shown.
void reportUnexpectedError(UserPrompts& prompts, QWidget* owner) noexcept;

// Runs one command of a window. A file error ends the command, is shown in the error box and
// leaves what the command had not yet changed as it was; any other exception ends it the same
// way through reportUnexpectedError, so that none leaves the command. Returns whether the command
// ran to its end.
template <typename Command>
bool runCommand(UserPrompts& prompts, QWidget* owner, Command&& command)
{
    try {
        command();
        return true;
    } catch (const FileError& error) {
        prompts.showError(owner, fileErrorText(error));
    } catch (const PlanFileRejected& rejection) {
        prompts.showError(owner, fileErrorText(rejection));
    } catch (...) {
        reportUnexpectedError(prompts, owner);
    }
    return false;
}

// A slot for connect() that runs window's handler, with the signal's arguments, as one command
// through runCommand. Qt is built without exception support, so no exception may leave a slot
// and unwind through Qt's frames.
template <typename Window, typename... Args>
auto asCommand(UserPrompts& prompts, Window* window, void (Window::*handler)(Args...))
{
    return [&prompts, window, handler](Args... args) {
        runCommand(prompts, window, [&] { (window->*handler)(args...); });
    };
}

} // namespace kelvado
