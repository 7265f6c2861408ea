#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace kelvado {

// A read-only text with wrapped words, on the page's own background, that scrolls vertically
// when it does not fit its place. It asks for room for lines of about 64 characters, a
// comfortable measure for reading, and takes the keyboard focus so that it can be scrolled and
// read without a mouse.
class ScrollingText : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ScrollingText(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Characters per line and lines that the size hint makes room for.
    static constexpr int ReadingMeasure = 64;
    static constexpr int ReadingLines = 14;

private:
    QSize textArea(int characters, int lines) const;
};

} // namespace kelvado
