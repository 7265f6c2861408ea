#pragma once

#include <QListWidget>
#include <QString>

namespace kelvado {

// The exercises of one training day, one per row on a single line, rows shaded in turn: the
// name, and right-aligned on the same line a short detail (the sets and repetitions). It asks for
// room for a whole day of the widest name and the widest detail it is told of, so that a day is
// read at a glance without scrolling.
class ExerciseList : public QListWidget {
    Q_OBJECT

public:
    // The role that holds a row's detail.
    static constexpr int DetailRole = Qt::UserRole + 1;

    explicit ExerciseList(QWidget* parent = nullptr);

    // The name and the detail the list must show unclipped, and how many rows it must show at
    // once.
    void setWidestName(const QString& name);
    void setWidestDetail(const QString& detail);
    void setVisibleRows(int rows);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QSize rowSize() const;

    QString m_widestName;
    QString m_widestDetail;
    int m_visibleRows = 6;
};

} // namespace kelvado
