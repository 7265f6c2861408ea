#pragma once

#include "ui/dialogtemplate.h"
#include "ui/dialogunits.h"

#include <QWidget>

namespace kelvado {

// Creates the controls of a layout as children of parent at the layout's rectangles, each
// tagged with its control id. The first control of the layout ends up in front, as the original
// platform stacks a dialog's controls.
void CreateControls(QWidget* parent, const DialogTemplate& layout, const DialogUnits& units);

// Moves and sizes every control of parent that the layout names by id to the layout's rectangle,
// and gives buttons and static texts the layout's text again. Controls of the layout that parent
// lacks are skipped; controls of parent that the layout lacks stay where they are.
void RelayoutDialog(QWidget* parent, const DialogTemplate& layout, const DialogUnits& units);

// The control id a widget was created with; NoControlId for any other widget.
int ControlId(const QWidget* widget);

// The direct child of parent with the control id, or null.
QWidget* FindControl(const QWidget* parent, int id);

template <typename Widget>
Widget* FindControl(const QWidget* parent, int id)
{
    return qobject_cast<Widget*>(FindControl(parent, id));
}

} // namespace kelvado
