/*
 * Builds the window as a tab bar over a stack of pages and keeps the two in step: each tab carries
 * its page's pointer as tab data, and a change of tab finds the page to raise there. Timer ticks
 * and tab changes both lead to readCurrentPhoto, which looks up the picture at m_pictureIndex
 * again and passes the result to the photo page or to the failure report. The constructor adds the
 * pages before it connects the tab signal, so set-up does not run the tab handler.
 */
#include "details/exercisedetails.h"

#include "common/commands.h"
#include "common/dialogkeys.h"
#include "common/prescriptiontexts.h"
#include "common/textconvert.h"
#include "common/windowsize.h"
#include "details/detailspages.h"
#include "details/photos.h"
#include "diary/diaryaccess.h"
#include "ui_exercisedetails.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QTimer>

namespace kelvado {

ExerciseDetails::ExerciseDetails(const TrainingPlan& plan, ExerciseId exerciseId,
                                 const Coaching& coaching, const Environment& environment,
                                 QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::ExerciseDetails>()), m_environment(environment)
{
    m_ui->setupUi(this);
    const Exercise& exercise = plan.catalogue.at(exerciseId);
    const QString name = toQString(exercise.name);
    setWindowTitle(name + QStringLiteral(" — Kelvado"));
    setAccessibleName(name);

    const QString prescription = QStringLiteral("Подходы: %1 (%2)")
                                     .arg(prescriptionText(coaching.For(exerciseId)),
                                          kindText(coaching.KindOf(exerciseId)));
    addPage(new DescriptionPage(name, toQString(plan.catalogue.GetGroupName(exerciseId)),
                                prescription, toQString(exercise.description)),
            QStringLiteral("Описание"), 0);
    // Counts only the pages really added, so the tabs have no gaps: with pictures but no variants,
    // the photos take position 1 and the history 2.
    int next = 1;
    if (!exercise.variants.empty()) {
        addPage(new VariantsPage(toQString(exercise.variants)), QStringLiteral("Варианты"), next++);
    }
    // Must be filled before readCurrentPhoto runs below, as must m_photoPage.
    m_pictures = exercise.pictures;
    if (!m_pictures.empty()) {
        m_photoPage = new PhotoPage;
        m_photoPage->setPosition(m_pictureIndex, static_cast<int>(m_pictures.size()));
        addPage(m_photoPage, QStringLiteral("Фото"), next++);
        readCurrentPhoto();
        if (m_environment.photoPeriod) {
            // A child of the window, so the ticks end with it; without a period the first photo
            // simply stays.
            auto* timer = new QTimer(this);
            timer->setObjectName(QStringLiteral("photoTimer"));
            connect(timer, &QTimer::timeout, this,
                    asCommand(*m_environment.prompts, this, &ExerciseDetails::showNextPhoto));
            timer->start(*m_environment.photoPeriod);
        }
    }
    // The diary is read, never made, for the page.
    if (Diary* diary = m_environment.diary != nullptr ? m_environment.diary->forReading(this) : nullptr) {
        std::vector<ExerciseSession> sessions = diary->history(exerciseId);
        if (!sessions.empty())
            addPage(new HistoryPage(std::move(sessions)), QStringLiteral("История"), next++);
    }

    // QTabBar makes the first tab inserted current and signals it, so connecting earlier would run
    // showCurrentPage in the middle of set-up.
    connect(m_ui->pageTabs, &QTabBar::currentChanged, this,
            asCommand(*m_environment.prompts, this, &ExerciseDetails::showCurrentPage));
    addTabSwitchingKeys(this, m_ui->pageTabs);
    resizeToContent(this);
}

ExerciseDetails::~ExerciseDetails() = default;

void ExerciseDetails::addPage(QWidget* page, const QString& title, int position)
{
    // A tab bar over a stack of pages rather than a QTabWidget: Qt 6's QTabWidget makes its
    // pages before its tabs, so screen readers would read the pages first.
    m_ui->pageTabs->insertTab(position, title);
    // The tab only refers to the page; the stack below becomes its parent and owns it.
    m_ui->pageTabs->setTabData(position, QVariant::fromValue(page));
    m_ui->pages->addWidget(page);
    if (position == 0) {
        m_ui->pageTabs->setCurrentIndex(0);
        m_ui->pages->setCurrentWidget(page);
    }
}

void ExerciseDetails::showCurrentPage()
{
    // With no current tab the index is -1 and the tab data is empty, which gives a null page. The
    // return also keeps a null m_photoPage, as it is without pictures, from matching below.
    auto* page = m_ui->pageTabs->tabData(m_ui->pageTabs->currentIndex()).value<QWidget*>();
    if (page == nullptr)
        return;
    m_ui->pages->setCurrentWidget(page);
    if (page == m_photoPage)
        readCurrentPhoto();
    else if (auto* history = qobject_cast<HistoryPage*>(page))
        history->plot();
}

void ExerciseDetails::keyPressEvent(QKeyEvent* event)
{
    // The window only shows; Enter closes it as Escape does.
    if (isEnterKey(event)) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ExerciseDetails::showNextPhoto()
{
    if (m_pictures.empty())
        return;
    // Wrapped before use, so the index stays within the list: of three pictures, 2 becomes 3 and
    // then 0. A single picture is just read again.
    ++m_pictureIndex;
    if (m_pictureIndex >= m_pictures.size())
        m_pictureIndex = 0;
    m_photoPage->setPosition(m_pictureIndex, static_cast<int>(m_pictures.size()));
    readCurrentPhoto();
}

// Needs at least one picture and an existing photo page; on an empty list at() would throw.
void ExerciseDetails::readCurrentPhoto()
{
    const Photo photo = findPhoto(m_environment.photoFolders, m_pictures.at(m_pictureIndex));
    switch (photo.kind) {
    case Photo::Kind::Bitmap:
        m_photoPage->showBitmap(photo.bitmap);
        break;
    case Photo::Kind::Drawing:
        m_photoPage->showDrawing(m_pictures.at(m_pictureIndex));
        break;
    case Photo::Kind::Failed:
        m_photoPage->clear();
        reportPhotoFailure(photo.path);
        break;
    }
}

// A failure that arrives while a report is open is dropped without being recorded, so that file
// can still be reported when its turn comes round again.
void ExerciseDetails::reportPhotoFailure(const QString& path)
{
    // Each failing file once per run of the window, and never a second box over an open one.
    if (m_reportOpen || m_reportedPhotos.contains(path))
        return;
    m_reportedPhotos.insert(path);
    // Set before the call is queued, so a second failure arriving before the box appears is held
    // back too.
    m_reportOpen = true;
    // Shown from the event loop, so that a tick or the window's set-up never waits on the box.
    QMetaObject::invokeMethod(
        this,
        [this, path] {
            runCommand(*m_environment.prompts, this, [&] {
                m_environment.prompts->showMessage(this, QStringLiteral("Failed load ") + path);
            });
            m_reportOpen = false;
        },
        Qt::QueuedConnection);
}

} // namespace kelvado
