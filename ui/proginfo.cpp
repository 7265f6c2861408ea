/*
 * Shows one exercise in a dialog whose pages are built once, during construction, from the plan's
 * catalogue. The tab bar and the page stack are separate widgets, joined by the page pointer kept
 * in each tab's data. The photo index drives the rest: the timer advances it and asks for a
 * repaint, and painting the dialog reads the file for that index and hands the result to the photo
 * page. A file that cannot be loaded is reported through a queued call, outside painting.
 */
#include "ui/proginfo.h"

#include "ui/dialogkeys.h"
#include "ui/filemessages.h"
#include "ui/illustrations.h"
#include "ui/textconvert.h"
#include "ui/windowsize.h"
#include "ui_pibmp.h"
#include "ui_pidesc.h"
#include "ui_pivariant.h"
#include "ui_proginfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimerEvent>

namespace kelvado {

namespace {

constexpr int PhotoPeriodMs = 1000;

} // namespace

piDesc::piDesc(const QString& name, const QString& groupName, const QString& description,
               QWidget* parent)
    : QWidget(parent),
      m_name(name),
      m_groupName(groupName),
      m_description(description),
      m_ui(std::make_unique<Ui::piDesc>())
{
    // Set before setupUi, which assigns the form's own object name only when none is set yet.
    setObjectName(QStringLiteral("descriptionPage"));
    m_ui->setupUi(this);
    m_ui->exerciseName->setText(m_name);
    m_ui->groupName->setText(m_groupName);
    m_ui->description->setText(m_description);
}

piDesc::~piDesc() = default;

piVariant::piVariant(const QString& variants, QWidget* parent)
    : QWidget(parent), m_variants(variants), m_ui(std::make_unique<Ui::piVariant>())
{
    setObjectName(QStringLiteral("variantsPage"));
    m_ui->setupUi(this);
    m_ui->variants->setText(m_variants);
}

piVariant::~piVariant() = default;

piBmp::piBmp(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::piBmp>())
{
    setObjectName(QStringLiteral("photoPage"));
    m_ui->setupUi(this);
}

piBmp::~piBmp() = default;

// While a drawing is shown the image is set even if it equals the stored one, since the photo has
// to replace the drawing.
void piBmp::SetImage(const QImage& image)
{
    // Every paint reads the photo again; an unchanged picture needs no repaint.
    if (m_ui->picture->drawing() || image != m_ui->picture->image())
        m_ui->picture->setImage(image);
}

void piBmp::SetDrawing(PictureId picture)
{
    if (m_ui->picture->drawing() != picture)
        m_ui->picture->setDrawing(picture);
}

void piBmp::Clear()
{
    SetImage(QImage());
}

void piBmp::SetPosition(int index, int count)
{
    // The index counts from zero: index 0 of 3 reads as photo 1 of 3.
    m_ui->picture->setAccessibleName(QStringLiteral("Фото %1 из %2").arg(index + 1).arg(count));
}

ProgInfo::ProgInfo(TrainingPlan& plan, ExerciseId exerciseId, const Environment& environment,
                   QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::ProgInfo>()),
      m_plan(plan),
      m_exerciseId(exerciseId),
      m_environment(environment)
{
    m_ui->setupUi(this);
    m_tab = m_ui->pageTabs;
    m_pages = m_ui->pages;
    // The pages are built before the signal is connected, so inserting tabs does not call
    // OnTabSelChanged; AddPage selects the first page itself. Sizing comes last, when all pages
    // exist.
    OnInitDialog();
    connect(m_tab, &QTabBar::currentChanged, this,
            AsCommand(*m_environment.prompts, this, &ProgInfo::OnTabSelChanged));
    AddTabSwitchingKeys(this, m_tab);
    ResizeToContent(this);
}

ProgInfo::~ProgInfo() = default;

void ProgInfo::OnInitDialog()
{
    const Exercise& exercise = m_plan.catalogue.at(m_exerciseId);
    const QString name = ToQString(exercise.name);
    setWindowTitle(name + QStringLiteral(" — Kelvado"));
    setAccessibleName(name);

    AddPage(new piDesc(name, ToQString(m_plan.catalogue.GetGroupName(m_exerciseId)),
                       ToQString(exercise.description)),
            QStringLiteral("Описание"), 0);
    // The photo tab's position: 1 without variants, 2 with them, so positions stay contiguous.
    int next = 1;
    if (!exercise.variants.empty()) {
        AddPage(new piVariant(ToQString(exercise.variants)), QStringLiteral("Варианты"), 1);
        next = 2;
    }

    m_pictures = exercise.pictures;
    // Without pictures there is no photo page and the timer never starts; OnTimer and OnPaint
    // return early on the same condition.
    if (m_pictures.empty())
        return;
    m_photoPage = new piBmp;
    m_photoPage->SetPosition(m_pictureIndex, static_cast<int>(m_pictures.size()));
    AddPage(m_photoPage, QStringLiteral("Фото"), next);
    m_photoTimer.start(PhotoPeriodMs, this);
}

void ProgInfo::AddPage(QWidget* page, const QString& title, int position)
{
    // Each tab carries its page; the window shows the page of the current tab alone.
    m_tab->insertTab(position, title);
    // Stored as a QWidget pointer, the exact type OnTabSelChanged asks for. The stack becomes the
    // page's parent and so deletes it.
    m_tab->setTabData(position, QVariant::fromValue(page));
    m_pages->addWidget(page);
    if (position == 0) {
        m_tab->setCurrentIndex(0);
        m_pages->setCurrentWidget(page);
    }
}

void ProgInfo::OnTabSelChanged()
{
    // With no current tab the data is an invalid variant, which yields a null pointer, and the
    // shown page stays.
    if (auto* page = m_tab->tabData(m_tab->currentIndex()).value<QWidget*>())
        m_pages->setCurrentWidget(page);
}

void ProgInfo::keyPressEvent(QKeyEvent* event)
{
    // The window only shows; Enter closes it as Escape does.
    if (IsEnterKey(event)) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ProgInfo::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_photoTimer.timerId())
        OnTimer();
    else
        QDialog::timerEvent(event);
}

void ProgInfo::OnTimer()
{
    if (m_pictures.empty())
        return;
    // With three pictures the index runs 0, 1, 2 and back to 0. It must be wrapped before the
    // repaint, because OnPaint looks the picture up by it.
    ++m_pictureIndex;
    if (m_pictureIndex >= m_pictures.size())
        m_pictureIndex = 0;
    if (m_photoPage != nullptr)
        m_photoPage->SetPosition(m_pictureIndex, static_cast<int>(m_pictures.size()));
    repaint();
}

void ProgInfo::paintEvent(QPaintEvent* event)
{
    OnPaint();
    QDialog::paintEvent(event);
}

void ProgInfo::OnPaint()
{
    if (m_pictures.empty() || m_photoPage == nullptr)
        return;
    const QString folder = m_environment.photoFolder.isEmpty()
        ? QCoreApplication::applicationDirPath()
        : m_environment.photoFolder;
    // The user's own photo wins; without one, the built-in drawing stands in.
    const PictureId picture = m_pictures.at(m_pictureIndex);
    const QString path = PhotoPath(folder, picture);
    QImage photo;
    // The drawing is used only when the file is absent. A file that exists but cannot be read is
    // reported and leaves the page empty, even if a drawing exists; so does an absent file without
    // a drawing.
    if (!QFileInfo::exists(path) && Illustrations::BuiltIn().Has(picture)) {
        m_photoPage->SetDrawing(picture);
    } else if (photo.load(path)) {
        m_photoPage->SetImage(photo);
    } else {
        m_photoPage->Clear();
        ReportPhotoFailure(path);
    }
}

void ProgInfo::ReportPhotoFailure(const QString& path)
{
    // Each failing file once per run of the window, and never a second box over an open one:
    // the box's own repaints of this window come back here.
    if (m_reportOpen || m_reportedPhotos.contains(path))
        return;
    // Both marks are set before the call is queued, so paints that come before the box opens queue
    // nothing more. Another file failing meanwhile is not recorded, so a later paint can still
    // report it.
    m_reportedPhotos.insert(path);
    m_reportOpen = true;
    // Shown after the paint, not inside it.
    QMetaObject::invokeMethod(
        this,
        [this, path] {
            m_environment.prompts->ShowMessage(this, QStringLiteral("Failed load ") + path);
            m_reportOpen = false;
        },
        Qt::QueuedConnection);
}

QString PhotoPath(const QString& folder, PictureId picture)
{
    // Picture 100 is 1.bmp and picture 112 is 13.bmp.
    return QDir(folder).filePath(QString::number(static_cast<int>(picture) - 99)
                                 + QStringLiteral(".bmp"));
}

} // namespace kelvado
