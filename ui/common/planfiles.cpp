/*
 * Saves and opens plans through a file dialog; a cancelled dialog returns before the plan or a
 * file is touched.
 */
#include "common/planfiles.h"

#include "plan/planfile.h"

namespace kelvado {

FileDialogRequest planFileRequest(FileDialogKind kind)
{
    // Starting from the save request gives both kinds the same filter and suffix; confirmOverwrite
    // stays true for Open as well.
    FileDialogRequest request = saveFileRequest(QStringLiteral("Программа тренировок"), QStringLiteral("kpl"));
    request.kind = kind;
    return request;
}

bool savePlanAs(const TrainingPlan& plan, UserPrompts& prompts, QWidget* owner)
{
    const auto path = prompts.chooseFile(owner, planFileRequest(FileDialogKind::Save));
    if (!path)
        return false;
    SavePlan(plan, *path);
    return true;
}

bool openPlan(TrainingPlan& plan, UserPrompts& prompts, QWidget* owner)
{
    const auto path = prompts.chooseFile(owner, planFileRequest(FileDialogKind::Open));
    if (!path)
        return false;
    LoadPlan(plan, *path);
    return true;
}

} // namespace kelvado
