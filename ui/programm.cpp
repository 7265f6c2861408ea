#include "ui/programm.h"

#include "ui/filemessages.h"
#include "ui/proginfo.h"
#include "ui/textconvert.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace kelvado {

namespace {

constexpr int Layout = 133;

} // namespace

Programm::Programm(TrainingPlan& plan, const Environment& environment, QWidget* parent)
    : DialogWindow(Layout, parent),
      m_tab(Control<QTabWidget>(1009)),
      m_list(Control<QListWidget>(1012)),
      m_plan(plan),
      m_currentLabel(Control<QLabel>(1013)),
      m_replace(Control<QPushButton>(1004)),
      m_details(Control<QPushButton>(1005)),
      m_environment(environment)
{
    OnInitDialog();
}

void Programm::OnInitDialog()
{
    {
        const QSignalBlocker blocker(m_tab);
        // The tab strip has no pages of its own: the one list in front of it serves all days.
        for (const QString& title : {QStringLiteral("Трен. №1"), QStringLiteral("Трен. №2"),
                                     QStringLiteral("Трен. №3")})
            m_tab->addTab(new QWidget, title);
        m_tab->setCurrentIndex(0);
    }
    FillExerciseList();
    UpdateCurrentExercise();

    connect(m_tab, &QTabWidget::currentChanged, this, &Programm::OnTrainingTabChanged);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &Programm::OnExerciseSelChanged);
    connect(Control<QPushButton>(1003), &QPushButton::clicked, this, &Programm::OnSavePlan);
    connect(m_replace, &QPushButton::clicked, this, &Programm::OnReplaceExercise);
    connect(m_details, &QPushButton::clicked, this, &Programm::OnExerciseDetails);
}

void Programm::OnTrainingTabChanged()
{
    FillExerciseList();
    UpdateCurrentExercise();
}

void Programm::OnExerciseSelChanged()
{
    UpdateCurrentExercise();
}

void Programm::FillExerciseList()
{
    const QSignalBlocker blocker(m_list);
    const auto day = static_cast<std::size_t>(m_tab->currentIndex());
    m_list->clear();
    for (ExerciseId id : m_plan.trainings.at(day))
        m_list->addItem(ToQString(m_plan.catalogue.at(id).name));
}

void Programm::UpdateCurrentExercise()
{
    int row = -1;
    int tab = 0;
    GetSelection(row, tab);
    const bool selected = row >= 0;
    if (selected) {
        const ExerciseId id = m_plan.trainings.at(static_cast<std::size_t>(tab))
                                  .at(static_cast<std::size_t>(row));
        m_current = ToQString(m_plan.catalogue.at(id).name);
    } else {
        m_current = QStringLiteral("Выберите упражнение");
    }
    m_replace->setEnabled(selected);
    m_details->setEnabled(selected);
    m_currentLabel->setText(m_current);
}

void Programm::GetSelection(int& row, int& tab) const
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    row = selected.isEmpty() ? -1 : m_list->row(selected.first());
    tab = m_tab->currentIndex();
}

void Programm::OnSavePlan()
{
    RunCommand(*m_environment.prompts, this, [this] { m_plan.SavePlan(); });
}

void Programm::OnReplaceExercise()
{
    int row = -1;
    int tab = 0;
    GetSelection(row, tab);
    if (row < 0)
        return;
    // A group without an alternative leaves the entry as it is.
    (void)m_plan.ReplaceExercise(static_cast<std::size_t>(tab), static_cast<std::size_t>(row));
    FillExerciseList();
    {
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentRow(row);
    }
    UpdateCurrentExercise();
    update();
}

void Programm::OnExerciseDetails()
{
    int row = -1;
    int tab = 0;
    GetSelection(row, tab);
    if (row < 0)
        return;
    const ExerciseId id =
        m_plan.trainings.at(static_cast<std::size_t>(tab)).at(static_cast<std::size_t>(row));
    ProgInfo details(m_plan, id, m_environment, this);
    details.exec();
}

} // namespace kelvado
