#pragma once

#include "catalogue/exercise.h"
#include "diary/diary.h"

#include <QWidget>

#include <memory>
#include <vector>

class QImage;
class QString;

namespace Ui {
class DescriptionPage;
class VariantsPage;
class PhotoPage;
class HistoryPage;
}

namespace kelvado {

// The pages of the details window, each a form of its own.

// The exercise's name, its muscle group's name, how it is trained and its description.
class DescriptionPage : public QWidget {
    Q_OBJECT

public:
    DescriptionPage(const QString& name, const QString& groupName, const QString& prescription,
                    const QString& description, QWidget* parent = nullptr);
    ~DescriptionPage() override;

private:
    std::unique_ptr<Ui::DescriptionPage> m_ui;
};

// The exercise's variants.
class VariantsPage : public QWidget {
    Q_OBJECT

public:
    explicit VariantsPage(const QString& variants, QWidget* parent = nullptr);
    ~VariantsPage() override;

private:
    std::unique_ptr<Ui::VariantsPage> m_ui;
};

// One photo of the exercise at a time; it keeps only the picture it shows.
class PhotoPage : public QWidget {
    Q_OBJECT

public:
    explicit PhotoPage(QWidget* parent = nullptr);
    ~PhotoPage() override;

    void showBitmap(const QImage& image);
    void showDrawing(PictureId picture);
    void clear();
    // Tells which photo of how many is shown, for those who cannot see it.
    void setPosition(int index, int count);

private:
    std::unique_ptr<Ui::PhotoPage> m_ui;
};

// The workouts with the exercise, newest first, and a plot of its estimated one-repetition
// maximum over time, made when the page is first shown.
class HistoryPage : public QWidget {
    Q_OBJECT

public:
    explicit HistoryPage(std::vector<ExerciseSession> sessions, QWidget* parent = nullptr);
    ~HistoryPage() override;

    // Makes the plot, the first time only: it loads Qt Charts, which start-up does without.
    void plot();

private:
    std::unique_ptr<Ui::HistoryPage> m_ui;
    std::vector<ExerciseSession> m_sessions;
    bool m_plotted = false;
};

} // namespace kelvado
