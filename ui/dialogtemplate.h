#pragma once

#include <QRect>
#include <QSize>

#include <vector>

namespace kelvado {

inline constexpr int NoControlId = -1;

enum class ControlKind {
    CheckBox,      // automatic check box
    PushButton,
    RadioButton,   // automatic radio button; the radio buttons of one window form one set
    GroupBox,
    StaticText,    // left aligned, words wrapped
    ScrollingText, // left aligned, words wrapped, scrolled when it does not fit
    ListBox,       // single selection, vertical scroll bar, never sorted
    TabControl,
    Picture,       // a bitmap
};

// One control of a dialog layout; the rectangle is in dialog units.
struct ControlTemplate {
    int id;
    ControlKind kind;
    QRect rect;
    const char16_t* text;
    const char* objectName;
};

// A numbered dialog layout: its size in dialog units, its caption and its controls in creation
// order.
struct DialogTemplate {
    int id;
    QSize size;
    const char16_t* caption;
    std::vector<ControlTemplate> controls;

    // The layout with the given number; throws std::out_of_range for an unknown number.
    static const DialogTemplate& Find(int id);
};

} // namespace kelvado
