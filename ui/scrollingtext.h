#pragma once

#include <QScrollArea>
#include <QString>

class QLabel;

namespace kelvado {

// A left-aligned text with wrapped words that scrolls vertically when it does not fit its place.
class ScrollingText : public QScrollArea {
    Q_OBJECT

public:
    explicit ScrollingText(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

private:
    QLabel* m_label;
};

} // namespace kelvado
