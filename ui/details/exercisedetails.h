#pragma once

#include "app/environment.h"
#include "plan/prescription.h"
#include "plan/trainingplan.h"

#include <QDialog>
#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace Ui {
class ExerciseDetails;
}

namespace kelvado {

class PhotoPage;

// The details window of one exercise: pages «Описание», «Варианты» when it has variants, «Фото»
// when it has pictures and «История» when the diary holds sets of it. With pictures, the current
// photo is read when the window opens, when the photo page is shown and at every tick of the
// photo timer, which moves on to the next photo whichever page is visible. A photo that cannot be
// read is reported once per file.
class ExerciseDetails : public QDialog {
    Q_OBJECT

public:
    ExerciseDetails(const TrainingPlan& plan, ExerciseId exerciseId, const Coaching& coaching,
                    const Environment& environment, QWidget* parent = nullptr);
    ~ExerciseDetails() override;

    // One tick of the photo timer: the next photo, read and shown.
    void showNextPhoto();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addPage(QWidget* page, const QString& title, int position);
    void showCurrentPage();
    void readCurrentPhoto();
    void reportPhotoFailure(const QString& path);

    std::unique_ptr<Ui::ExerciseDetails> m_ui;
    Environment m_environment;
    std::vector<PictureId> m_pictures;
    std::uint16_t m_pictureIndex = 0;
    PhotoPage* m_photoPage = nullptr;
    // Failing photos already reported in this run of the window, and whether a report is open.
    QSet<QString> m_reportedPhotos;
    bool m_reportOpen = false;
};

} // namespace kelvado
