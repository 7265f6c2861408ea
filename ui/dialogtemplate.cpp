/*
 * Keeps the dialog layouts in one constant table and finds them by number. Positions and sizes are
 * in dialog units, to be turned into pixels by DialogUnits for the font in use. A control id means
 * something only together with its layout: 1009 is a radio button in layout 102 but the tab
 * control in 133 and 134. Group boxes share NoControlId, so an id cannot tell them apart.
 */
#include "ui/dialogtemplate.h"

#include <stdexcept>
#include <string>

namespace kelvado {

namespace {

using enum ControlKind;

// The table is built on the first call and lives until the program ends, so references into it
// stay valid.
const std::vector<DialogTemplate>& Templates()
{
    // A row holds number, size, caption and controls; a control holds id, kind, rectangle as x, y,
    // width and height, text and object name. Order matters, because CreateControls puts the first
    // control in front: in layout 102 the group box comes last and so lies behind the radio
    // buttons it surrounds.
    static const std::vector<DialogTemplate> templates = {
        // The main window, portrait.
        {102, {156, 152}, u"Kelvado", {
            {1002, CheckBox, {7, 84, 142, 11}, u"Использовать тренажеры", "useMachines"},
            {1003, PushButton, {14, 105, 127, 20}, u"Сгенерировать программу", "generate"},
            {1007, RadioButton, {10, 16, 135, 12}, u"Грудь-руки/Спина-плечи/Ноги", "split0"},
            {1009, RadioButton, {10, 29, 135, 12}, u"Спина-трицепс/Грудь-бицепс/Ноги", "split1"},
            {1010, RadioButton, {10, 42, 135, 12}, u"Спина-грудь/Плечи-руки.Ноги", "split2"},
            {1011, RadioButton, {10, 55, 135, 12}, u"Случайная", "split3"},
            {NoControlId, GroupBox, {5, 4, 146, 72}, u"Тип программы", "programType"},
        }},
        // The main window, landscape: none of the main window's controls, so nothing moves.
        {103, {210, 129}, u"Kelvado", {
            {200, StaticText, {7, 7, 196, 12}, u"Kelvado", "landscapePlaceholder"},
        }},
        // The plan view.
        {133, {161, 164}, u"", {
            {1012, ListBox, {5, 19, 148, 51}, u"", "exerciseList"},
            {1009, TabControl, {0, 0, 159, 75}, u"", "trainingTabs"},
            {1013, StaticText, {2, 85, 155, 20}, u"", "currentExercise"},
            {NoControlId, GroupBox, {0, 76, 159, 33}, u"Текущее упражнение", "currentExerciseGroup"},
            {1003, PushButton, {3, 113, 69, 20}, u"Сохранить прогр.", "savePlan"},
            {1004, PushButton, {86, 113, 69, 20}, u"Заменить упр.", "replaceExercise"},
            {1005, PushButton, {19, 138, 122, 20}, u"Подробнее об упражнении", "exerciseDetails"},
        }},
        // The details window.
        {134, {160, 161}, u"", {
            {1009, TabControl, {0, 0, 159, 158}, u"", "pageTabs"},
        }},
        // The description page.
        {135, {150, 140}, u"", {
            {1013, StaticText, {5, 10, 142, 16}, u"", "exerciseName"},
            {1015, StaticText, {5, 39, 142, 8}, u"", "groupName"},
            {1018, ScrollingText, {5, 60, 141, 78}, u"", "description"},
            {NoControlId, GroupBox, {2, 2, 148, 28}, u"Упражнение", "exerciseGroup"},
            {NoControlId, GroupBox, {2, 30, 148, 22}, u"Целевая группа мышц", "muscleGroup"},
            {NoControlId, GroupBox, {2, 52, 148, 88}, u"Описание", "descriptionGroup"},
        }},
        // The variants page.
        {136, {150, 140}, u"", {
            {1019, ScrollingText, {5, 10, 142, 130}, u"", "variants"},
        }},
        // The photo page.
        {137, {150, 140}, u"", {
            {1020, Picture, {3, 2, 143, 137}, u"", "picture"},
        }},
    };
    return templates;
}

} // namespace

// Searches from the top and returns a reference into the table, not a copy; Find(134) passes three
// rows before it matches.
const DialogTemplate& DialogTemplate::Find(int id)
{
    for (const DialogTemplate& dialog : Templates()) {
        if (dialog.id == id)
            return dialog;
    }
    // A reference cannot stand for "not found", so an unknown number such as 104 ends in an
    // exception that names it.
    throw std::out_of_range("no dialog layout " + std::to_string(id));
}

} // namespace kelvado
