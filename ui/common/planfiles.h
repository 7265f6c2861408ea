#pragma once

#include "common/userprompts.h"

class QWidget;

namespace kelvado {

class TrainingPlan;

// The dialog that picks a plan file: the one filter «Программа тренировок (*.kpl)», the suffix
// kpl added to a name typed without one, and the question before an existing file is replaced.
FileDialogRequest planFileRequest(FileDialogKind kind);

// Asks for a file and writes the plan to it. False when the dialog was cancelled. Throws
// FileError; run it through runCommand.
bool savePlanAs(const TrainingPlan& plan, UserPrompts& prompts, QWidget* owner);

// Asks for a plan file and reads it into the plan. False when the dialog was cancelled. Throws
// FileError and PlanFileRejected, the plan then unchanged; run it through runCommand.
bool openPlan(TrainingPlan& plan, UserPrompts& prompts, QWidget* owner);

} // namespace kelvado
