#pragma once

class QKeyEvent;
class QTabBar;
class QWidget;

namespace kelvado {

// Enter or Return, with no modifier but the keypad's.
bool isEnterKey(const QKeyEvent* event);

// Clicks the enabled push button of window that has the keyboard focus; false when no push
// button has it. The windows' buttons are never default buttons, so that Enter on a list or a
// check box never presses a button the user did not choose.
bool clickFocusedButton(const QWidget* window);

// Gives window the keys that switch tabs wherever the focus is: Ctrl+Tab and Ctrl+Page Down go
// to the next tab, Ctrl+Shift+Tab and Ctrl+Page Up to the one before, round the end.
void addTabSwitchingKeys(QWidget* window, QTabBar* tabs);

} // namespace kelvado
