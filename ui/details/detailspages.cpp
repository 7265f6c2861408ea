/*
 * Fills the pages that show one exercise: description, variants, photos and history. Each page
 * sets up its own form, and its texts are set once in the constructor. The photo page instead
 * changes its picture on request, and the history page lists its workouts at once but leaves the
 * chart until plot is called.
 */
#include "details/detailspages.h"

#include "charts/progresschart.h"
#include "diary/diarytexts.h"
#include "plan/progression.h"
#include "ui_descriptionpage.h"
#include "ui_historypage.h"
#include "ui_photopage.h"
#include "ui_variantspage.h"

#include <algorithm>

namespace kelvado {

DescriptionPage::DescriptionPage(const QString& name, const QString& groupName,
                                 const QString& prescription, const QString& description,
                                 QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DescriptionPage>())
{
    setObjectName(QStringLiteral("descriptionPage"));
    m_ui->setupUi(this);
    m_ui->exerciseName->setText(name);
    m_ui->groupName->setText(groupName);
    m_ui->prescription->setText(prescription);
    m_ui->description->setText(description);
}

// Deleting m_ui needs the complete Ui type, which the generated header included above provides.
DescriptionPage::~DescriptionPage() = default;

VariantsPage::VariantsPage(const QString& variants, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::VariantsPage>())
{
    setObjectName(QStringLiteral("variantsPage"));
    m_ui->setupUi(this);
    m_ui->variants->setText(variants);
}

VariantsPage::~VariantsPage() = default;

PhotoPage::PhotoPage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::PhotoPage>())
{
    setObjectName(QStringLiteral("photoPage"));
    m_ui->setupUi(this);
}

PhotoPage::~PhotoPage() = default;

void PhotoPage::showBitmap(const QImage& image)
{
    m_ui->picture->setImage(image);
}

void PhotoPage::showDrawing(PictureId picture)
{
    m_ui->picture->setDrawing(picture);
}

void PhotoPage::clear()
{
    m_ui->picture->clear();
}

void PhotoPage::setPosition(int index, int count)
{
    // index counts from zero, the spoken name from one: index 0 of 3 reads «Фото 1 из 3».
    m_ui->picture->setAccessibleName(QStringLiteral("Фото %1 из %2").arg(index + 1).arg(count));
}

HistoryPage::HistoryPage(std::vector<ExerciseSession> sessions, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::HistoryPage>()), m_sessions(std::move(sessions))
{
    setObjectName(QStringLiteral("historyPage"));
    m_ui->setupUi(this);
    // Reads m_sessions, since the parameter has been moved from. The list keeps the order in which
    // the sessions came.
    for (const ExerciseSession& session : m_sessions) {
        m_ui->sessions->addItem(diaryDate(session.startedAt.date()) + QStringLiteral(": ")
                                + setsText(session.sets));
    }
}

HistoryPage::~HistoryPage() = default;

void HistoryPage::plot()
{
    // The chart is built at the first call; later calls must not add a second one to the layout.
    if (m_plotted)
        return;
    m_plotted = true;
    // Oldest first, each workout by its best set.
    std::vector<ProgressPoint> points;
    // The sessions are held newest first, so walking them backwards gives the order in time that
    // the chart takes.
    for (auto session = m_sessions.rbegin(); session != m_sessions.rend(); ++session) {
        // The best set is the one with the highest estimate, not the heaviest weight, as
        // repetitions count too. A workout without sets stays at 0 kg and still gets a point.
        double best = 0;
        for (const LoggedSet& set : session->sets)
            best = std::max(best, EstimatedOneRepMaxKg({set.weightGrams, set.repetitions}));
        points.push_back({session->startedAt, best});
    }
    m_ui->chartLayout->addWidget(createProgressChart(points, m_ui->chartArea));
}

} // namespace kelvado
