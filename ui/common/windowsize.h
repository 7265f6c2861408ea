#pragma once

class QWidget;

namespace kelvado {

// Gives a window the size its content asks for, within its screen's free area and never below
// its minimum size. Qt's own default would hold a window to two thirds of the screen, which
// cuts the reading width short on small or strongly scaled screens.
void resizeToContent(QWidget* window);

} // namespace kelvado
