#pragma once

#include <QListWidget>
#include <QString>

namespace kelvado {

// The exercise names of one training day, one per row on a single line, rows shaded in turn.
// It asks for room for a whole day of the widest name it is told of, so that a day is read at a
// glance without scrolling.
class ExerciseList : public QListWidget {
    Q_OBJECT

public:
    explicit ExerciseList(QWidget* parent = nullptr);

    // The name the list must show unclipped, and how many rows it must show at once.
    void setWidestName(const QString& name);
    void setVisibleRows(int rows);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QSize rowSize() const;

    QString m_widestName;
    int m_visibleRows = 6;
};

} // namespace kelvado
