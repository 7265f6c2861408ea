#include "ui/proginfo.h"

#include "ui/dialoglayout.h"
#include "ui/scrollingtext.h"
#include "ui/textconvert.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMetaObject>
#include <QPixmap>
#include <QTabWidget>
#include <QTimerEvent>

namespace kelvado {

namespace {

constexpr int WindowLayout = 134;
constexpr int DescriptionLayout = 135;
constexpr int VariantsLayout = 136;
constexpr int PhotoLayout = 137;

constexpr int PhotoPeriodMs = 1000;

// Creates a page's controls from its layout; the page keeps the layout's size as its least size.
void BuildPage(QWidget* page, int layoutId)
{
    const DialogTemplate& layout = DialogTemplate::Find(layoutId);
    const DialogUnits units(page->font());
    CreateControls(page, layout, units);
    page->setMinimumSize(units.ToPixels(layout.size));
}

} // namespace

piDesc::piDesc(const QString& name, const QString& groupName, const QString& description,
               QWidget* parent)
    : QWidget(parent), m_name(name), m_groupName(groupName), m_description(description)
{
    setObjectName(QStringLiteral("descriptionPage"));
    BuildPage(this, DescriptionLayout);
    FindControl<QLabel>(this, 1013)->setText(m_name);
    FindControl<QLabel>(this, 1015)->setText(m_groupName);
    FindControl<ScrollingText>(this, 1018)->setText(m_description);
}

piVariant::piVariant(const QString& variants, QWidget* parent)
    : QWidget(parent), m_variants(variants)
{
    setObjectName(QStringLiteral("variantsPage"));
    BuildPage(this, VariantsLayout);
    FindControl<ScrollingText>(this, 1019)->setText(m_variants);
}

piBmp::piBmp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("photoPage"));
    BuildPage(this, PhotoLayout);
    m_picture = FindControl<QLabel>(this, 1020);
}

void piBmp::SetImage(const QImage& image)
{
    // Every paint reads the photo again; handing an unchanged picture on would repaint for ever.
    if (image == m_image)
        return;
    m_image = image;
    QPixmap pixmap = QPixmap::fromImage(image);
    const QSize room = m_picture->size();
    if (pixmap.width() > room.width() || pixmap.height() > room.height())
        pixmap = pixmap.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_picture->setPixmap(pixmap);
}

void piBmp::Clear()
{
    if (m_image.isNull())
        return;
    m_image = QImage();
    m_picture->clear();
}

ProgInfo::ProgInfo(TrainingPlan& plan, ExerciseId exerciseId, const Environment& environment,
                   QWidget* parent)
    : DialogWindow(WindowLayout, parent),
      m_tab(Control<QTabWidget>(1009)),
      m_plan(plan),
      m_exerciseId(exerciseId),
      m_environment(environment)
{
    OnInitDialog();
}

void ProgInfo::OnInitDialog()
{
    const Exercise& exercise = m_plan.catalogue.at(m_exerciseId);
    AddPage(new piDesc(ToQString(exercise.name), ToQString(m_plan.catalogue.GetGroupName(m_exerciseId)),
                       ToQString(exercise.description)),
            QStringLiteral("Описание"), 0);
    int next = 1;
    if (!exercise.variants.empty()) {
        AddPage(new piVariant(ToQString(exercise.variants)), QStringLiteral("Варианты"), 1);
        next = 2;
    }

    m_pictures = exercise.pictures;
    if (!m_pictures.empty()) {
        m_photoPage = new piBmp;
        AddPage(m_photoPage, QStringLiteral("Фото"), next);
    }
    FitPages();
    if (!m_pictures.empty())
        m_photoTimer.start(PhotoPeriodMs, this);
}

void ProgInfo::FitPages()
{
    // The tab strip may need more room than the layout gives it to show a whole page; the window
    // then grows by as much.
    const QRect placed = m_tab->geometry();
    const QSize margin = client()->size() - QSize(placed.right() + 1, placed.bottom() + 1);
    m_tab->resize(m_tab->size().expandedTo(m_tab->minimumSizeHint()));
    const QRect grown = m_tab->geometry();
    growClientTo(QSize(grown.right() + 1, grown.bottom() + 1) + margin);
}

void ProgInfo::AddPage(QWidget* page, const QString& title, int position)
{
    m_tab->insertTab(position, page, title);
    if (position == 0)
        m_tab->setCurrentIndex(0);
}

void ProgInfo::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_photoTimer.timerId())
        OnTimer();
    else
        DialogWindow::timerEvent(event);
}

void ProgInfo::OnTimer()
{
    if (m_pictures.empty())
        return;
    ++m_pictureIndex;
    if (m_pictureIndex >= m_pictures.size())
        m_pictureIndex = 0;
    repaint();
}

void ProgInfo::paintEvent(QPaintEvent* event)
{
    OnPaint();
    DialogWindow::paintEvent(event);
}

void ProgInfo::OnPaint()
{
    if (m_pictures.empty() || m_photoPage == nullptr)
        return;
    const QString folder = m_environment.photoFolder.isEmpty()
        ? QCoreApplication::applicationDirPath()
        : m_environment.photoFolder;
    const QString path = PhotoPath(folder, m_pictures.at(m_pictureIndex));
    QImage photo;
    if (photo.load(path)) {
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
    return QDir(folder).filePath(QString::number(static_cast<int>(picture) - 99)
                                 + QStringLiteral(".bmp"));
}

} // namespace kelvado
