/*
 * Turns a dialog layout into Qt widgets and can later fit those widgets to a layout again.
 * CreateControls stores each control's id as a dynamic property on its widget; RelayoutDialog
 * finds the widgets through that property, so no separate table of controls is kept. All controls
 * are direct children of the one parent, group boxes included, which is why stacking order matters
 * and lookups don't descend further.
 */
#include "ui/dialoglayout.h"

#include "ui/scrollingtext.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTabWidget>
#include <QVariant>

#include <vector>

namespace kelvado {

namespace {

constexpr const char* ControlIdProperty = "kelvadoControlId";

QWidget* CreateControl(QWidget* parent, const ControlTemplate& control)
{
    const QString text = QString::fromUtf16(control.text);
    switch (control.kind) {
    case ControlKind::CheckBox:
        return new QCheckBox(text, parent);
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, parent);
        // Inside a QDialog push buttons are auto-default unless told otherwise, and Enter could
        // then press one that doesn't have the focus.
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::RadioButton:
        return new QRadioButton(text, parent);
    case ControlKind::GroupBox:
        return new QGroupBox(text, parent);
    case ControlKind::StaticText: {
        auto* label = new QLabel(text, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        // Without this QLabel guesses the format, and text that looks like markup would be
        // rendered as rich text.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::ScrollingText: {
        auto* scrolling = new ScrollingText(parent);
        scrolling->setText(text);
        return scrolling;
    }
    case ControlKind::ListBox: {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        list->setSortingEnabled(false);
        // Long names wrap instead of running out of sight.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setWordWrap(true);
        list->setTextElideMode(Qt::ElideNone);
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        return list;
    }
    case ControlKind::TabControl:
        return new QTabWidget(parent);
    case ControlKind::Picture: {
        auto* picture = new QLabel(parent);
        picture->setAlignment(Qt::AlignCenter);
        return picture;
    }
    }
    // A kind the switch doesn't handle still gets an empty widget, so callers can use the result
    // without a null check.
    return new QWidget(parent);
}

// Buttons and static texts carry their layout's text; lists, tab strips and pictures do not.
bool HasText(ControlKind kind)
{
    // Pictures must be left out although they are QLabels: SetControlText would call setText on
    // one, which discards the pixmap it shows.
    return kind != ControlKind::ListBox && kind != ControlKind::TabControl
        && kind != ControlKind::Picture;
}

void SetControlText(QWidget* widget, const QString& text)
{
    // Check boxes, radio buttons and push buttons all match the first cast. A widget of any other
    // type than those tested is left unchanged.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* scrolling = qobject_cast<ScrollingText*>(widget))
        scrolling->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(text);
}

} // namespace

void CreateControls(QWidget* parent, const DialogTemplate& layout, const DialogUnits& units)
{
    std::vector<QWidget*> created;
    created.reserve(layout.controls.size());
    for (const ControlTemplate& control : layout.controls) {
        QWidget* widget = CreateControl(parent, control);
        widget->setObjectName(QString::fromLatin1(control.objectName));
        widget->setProperty(ControlIdProperty, control.id);
        widget->setGeometry(units.ToPixels(control.rect));
        created.push_back(widget);
    }
    // Raising from the last to the first leaves the first control in front.
    for (auto widget = created.rbegin(); widget != created.rend(); ++widget)
        (*widget)->raise();
}

// Text set on a control since its creation is overwritten by the layout's, so callers that changed
// it must set it again afterwards.
void RelayoutDialog(QWidget* parent, const DialogTemplate& layout, const DialogUnits& units)
{
    for (const ControlTemplate& control : layout.controls) {
        if (control.id == NoControlId)
            continue;
        QWidget* widget = FindControl(parent, control.id);
        if (widget == nullptr)
            continue;
        widget->setGeometry(units.ToPixels(control.rect));
        if (HasText(control.kind))
            SetControlText(widget, QString::fromUtf16(control.text));
    }
}

int ControlId(const QWidget* widget)
{
    const QVariant id = widget->property(ControlIdProperty);
    // The validity check tells a missing tag from a real id of 0, as toInt() on an invalid variant
    // also gives 0.
    return id.isValid() ? id.toInt() : NoControlId;
}

QWidget* FindControl(const QWidget* parent, int id)
{
    // Untagged children report NoControlId too, so searching for it would return the first of
    // them. Layout controls with that id therefore can't be looked up.
    if (id == NoControlId)
        return nullptr;
    const auto children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // If several children share an id, the first one in the parent's child list is returned.
    for (QWidget* child : children) {
        if (ControlId(child) == id)
            return child;
    }
    return nullptr;
}

} // namespace kelvado
