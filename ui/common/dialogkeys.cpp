/*
 * Keyboard helpers that windows share: a test for a plain Enter, a click on the focused push
 * button, and shortcuts that move through a tab bar.
 */
#include "common/dialogkeys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>

namespace kelvado {

bool isEnterKey(const QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad arrives with KeypadModifier set, so that bit is masked out first;
    // Ctrl+Enter still fails the test.
    return enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool clickFocusedButton(const QWidget* window)
{
    auto* button = qobject_cast<QPushButton*>(window->focusWidget());
    if (button == nullptr || !button->isEnabled())
        return false;
    button->click();
    return true;
}

void addTabSwitchingKeys(QWidget* window, QTabBar* tabs)
{
    // Shortcuts, so that a list or a text with the focus cannot take the keys for itself.
    const auto add = [window, tabs](QKeyCombination key, int step) {
        auto* shortcut = new QShortcut(QKeySequence(key), window);
        QObject::connect(shortcut, &QShortcut::activated, tabs, [tabs, step] {
            // An empty bar would divide by zero. Adding the count keeps the sum from going
            // negative: with 3 tabs, stepping back from index 0 gives (0 - 1 + 3) % 3 = 2, the
            // last tab.
            if (tabs->count() > 0)
                tabs->setCurrentIndex((tabs->currentIndex() + step + tabs->count()) % tabs->count());
        });
    };
    add(Qt::CTRL | Qt::Key_Tab, 1);
    add(Qt::CTRL | Qt::Key_PageDown, 1);
    add(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1);
    add(Qt::CTRL | Qt::Key_Backtab, -1);
    add(Qt::CTRL | Qt::Key_PageUp, -1);
}

} // namespace kelvado
