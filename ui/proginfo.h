#pragma once

#include "plan/trainingplan.h"
#include "ui/environment.h"

#include <QBasicTimer>
#include <QDialog>
#include <QImage>
#include <QSet>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QStackedWidget;
class QTabBar;

namespace Ui {
class piDesc;
class piVariant;
class piBmp;
class ProgInfo;
}

namespace kelvado {

// The description page: the exercise's name, its muscle group's name and its description.
class piDesc : public QWidget {
    Q_OBJECT

public:
    piDesc(const QString& name, const QString& groupName, const QString& description,
           QWidget* parent = nullptr);
    ~piDesc() override;

private:
    QString m_name;
    QString m_groupName;
    QString m_description;
    std::unique_ptr<Ui::piDesc> m_ui;
};

// The variants page.
class piVariant : public QWidget {
    Q_OBJECT

public:
    explicit piVariant(const QString& variants, QWidget* parent = nullptr);
    ~piVariant() override;

private:
    QString m_variants;
    std::unique_ptr<Ui::piVariant> m_ui;
};

// The photo page. It keeps only the picture it shows; each new one replaces it.
class piBmp : public QWidget {
    Q_OBJECT

public:
    explicit piBmp(QWidget* parent = nullptr);
    ~piBmp() override;

    void SetImage(const QImage& image);
    void SetDrawing(PictureId picture);
    void Clear();
    // Tells which photo of how many is shown, for those who cannot see it.
    void SetPosition(int index, int count);

private:
    std::unique_ptr<Ui::piBmp> m_ui;
};

// The details window of one exercise: pages "Описание", "Варианты" when it has variants and
// "Фото" when it has pictures. With pictures, every paint reads the current photo file anew
// and a one-second timer moves on to the next photo, whichever page is visible.
class ProgInfo : public QDialog {
    Q_OBJECT

public:
    ProgInfo(TrainingPlan& plan, ExerciseId exerciseId, const Environment& environment,
             QWidget* parent = nullptr);
    ~ProgInfo() override;

    // One tick of the photo timer: the next photo, shown at once.
    void OnTimer();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void OnInitDialog();
    void AddPage(QWidget* page, const QString& title, int position);
    void OnTabSelChanged();
    void OnPaint();
    void ReportPhotoFailure(const QString& path);

    std::unique_ptr<Ui::ProgInfo> m_ui;
    QTabBar* m_tab;
    QStackedWidget* m_pages;
    std::vector<PictureId> m_pictures;
    TrainingPlan& m_plan;
    ExerciseId m_exerciseId;
    std::uint16_t m_pictureIndex = 0;
    piBmp* m_photoPage = nullptr;

    Environment m_environment;
    QBasicTimer m_photoTimer;
    // Failing photos already reported in this run of the window, and whether a report is open.
    QSet<QString> m_reportedPhotos;
    bool m_reportOpen = false;
};

// The file of photo picture in folder: PictureId p is the file (p - 99).bmp.
QString PhotoPath(const QString& folder, PictureId picture);

} // namespace kelvado
