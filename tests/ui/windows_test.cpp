// The windows as a desktop user meets them: sizes, reading order and names for screen readers.
// Runs at several scale factors on a large offscreen screen (see CMakeLists.txt).
#include "testing/uitesting.h"

#include "catalogue/catalogueloader.h"
#include "common/prescriptiontexts.h"
#include "common/textconvert.h"
#include "details/exercisedetails.h"
#include "details/scrollingtext.h"
#include "export/plansheet.h"
#include "mainwindow/mainwindow.h"
#include "planview/exerciselist.h"
#include "planview/planview.h"
#include "workout/workoutwindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <memory>

using namespace kelvado;
using namespace kelvado::testing;

namespace {

// The built-in catalogue in a plan whose days hold the widest names of the catalogue.
struct CatalogueFixture {
    // Ranks the whole catalogue by the drawn width of the names and deals the ranking out over the
    // days, widest first. The catalogue must hold at least DayCount * ExercisesPerDay exercises,
    // or the ranges below run past the end of byWidth.
    CatalogueFixture() : plan(std::make_unique<TestRandom>())
    {
        LoadCatalogue(plan.catalogue, test.resources);
        // Widths come from the application's font, so another font can put other exercises into
        // the plan. A QApplication must exist by now.
        const QFontMetrics metrics(QApplication::font());
        std::vector<ExerciseId> byWidth(plan.catalogue.size());
        for (std::size_t id = 0; id < byWidth.size(); ++id)
            byWidth[id] = static_cast<ExerciseId>(id);
        std::sort(byWidth.begin(), byWidth.end(), [&](ExerciseId a, ExerciseId b) {
            return metrics.horizontalAdvance(Name(a)) > metrics.horizontalAdvance(Name(b));
        });
        // With six exercises a day, day 0 takes ranks 0 to 5, day 1 ranks 6 to 11 and day 2 ranks
        // 12 to 17.
        for (std::size_t day = 0; day < DayCount; ++day)
            plan.trainings[day].assign(byWidth.begin() + static_cast<long>(day * ExercisesPerDay),
                                       byWidth.begin() + static_cast<long>((day + 1) * ExercisesPerDay));
    }

    QString Name(ExerciseId id) const { return toQString(plan.catalogue.at(id).name); }

    // The exercise with the widest name among those with variants and pictures.
    ExerciseId WidestWithEveryPage() const
    {
        // The constructor filled the days from the widest name to the narrowest, so the first
        // match in this order is the widest. Only planned exercises are searched, not the whole
        // catalogue.
        for (const Training& day : plan.trainings) {
            for (ExerciseId id : day) {
                const Exercise& exercise = plan.catalogue.at(id);
                if (!exercise.variants.empty() && !exercise.pictures.empty())
                    return id;
            }
        }
        // No planned exercise has both: exercise 0 is given instead, and nothingIsClipped checks
        // the page count before it relies on the pages.
        return 0;
    }

    // The pointer to member picks which text is measured, so one search serves descriptions and
    // variants. Length is counted in UTF-16 units, not in drawn width, and the first of equally
    // long texts wins.
    ExerciseId LongestText(std::u16string Exercise::*text) const
    {
        ExerciseId longest = 0;
        for (std::size_t id = 0; id < plan.catalogue.size(); ++id) {
            if ((plan.catalogue.at(id).*text).size() > (plan.catalogue.at(longest).*text).size())
                longest = static_cast<ExerciseId>(id);
        }
        return longest;
    }

    // Members go in reverse order, so the environment outlives the plan. The tests declare their
    // windows after the fixture, so the windows go before both.
    TestEnvironment test;
    TrainingPlan plan;
};

// Every shown control of window lies inside its parent and has at least the room it asks for, so
// no text or frame is cut.
void VerifyNothingClipped(const QWidget* window)
{
    // A failed check returns from this function only, not from the test that called it. The first
    // clipped control ends the search, and a caller should have nothing left to do after the call.
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // Controls on a page that is not in front are hidden and may never have been laid out. A
        // widget that is a window of its own has its place on the screen, not inside its parent.
        if (!widget->isVisibleTo(window) || widget->isWindow())
            continue;
        // A spin box lays out its own editor, within the size the spin box itself asks for.
        if (qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()) != nullptr)
            continue;
        // Names the control and the window's size in the failure, in the form "QLabel exerciseName
        // at 640x480".
        const QString what = widget->metaObject()->className() + QStringLiteral(" ")
            + widget->objectName() + QStringLiteral(" at ") + QString::number(window->width())
            + QLatin1Char('x') + QString::number(window->height());
        // geometry() is in the parent's coordinates, as rect() is. A control at x 10 that is 100
        // wide needs a parent at least 110 wide.
        QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()), qPrintable(what));
        // An invalid hint means that the widget asks for no minimum, so there is nothing to
        // compare.
        const QSize needed = widget->minimumSizeHint();
        if (needed.isValid())
            QVERIFY2(widget->width() >= needed.width() && widget->height() >= needed.height(),
                     qPrintable(what));
        // Measures the text against the room inside the label's frame and margins. Wrapping labels
        // are left out, since their whole text on one line may rightly be wider than the label.
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->wordWrap())
            QVERIFY2(label->contentsRect().width()
                         >= label->fontMetrics().horizontalAdvance(label->text()),
                     qPrintable(what + QStringLiteral(": ") + label->text()));
    }
}

// The names of the accessible tree of window, depth first, of the roles a reader announces.
QStringList AccessibleReading(QWidget* window)
{
    QStringList names;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        // An invisible node takes its whole subtree out of the reading.
        if (node == nullptr || node->state().invisible)
            return;
        // Other roles add no name, but their children are still walked below, so a plain container
        // does not hide the controls it holds.
        switch (node->role()) {
        case QAccessible::Grouping:
        case QAccessible::RadioButton:
        case QAccessible::CheckBox:
        case QAccessible::PushButton:
        case QAccessible::List:
        case QAccessible::PageTab:
        case QAccessible::EditableText:
        case QAccessible::StaticText:
        case QAccessible::MenuBar:
            // A control without a name adds an empty string instead of being passed over, so a
            // test that compares the whole list notices it.
            names.append(node->text(QAccessible::Name));
            break;
        default:
            break;
        }
        for (int child = 0; child < node->childCount(); ++child)
            walk(node->child(child));
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return names;
}

// The shown controls of window that take the focus, in the order of the focus chain from first.
QStringList TabOrder(QWidget* window, const QString& first, int count)
{
    QStringList order;
    // An unknown name gives null and so an empty list, which fails the caller's comparison.
    QWidget* widget = window->findChild<QWidget*>(first);
    // The focus chain is a ring, so count is what ends the walk: a larger count than there are
    // controls starts over at first.
    while (widget != nullptr && order.size() < count) {
        order.append(widget->objectName());
        // Passes over whatever takes no focus or is hidden. Coming back to widget means that no
        // other control qualifies; the inner loop stops there, and the same name is repeated until
        // count is reached.
        QWidget* next = widget->nextInFocusChain();
        // Radio buttons of one set take the focus by Tab only when checked, but all are in the chain.
        while (next != widget && !(next->focusPolicy() != Qt::NoFocus && next->isVisibleTo(window)))
            next = next->nextInFocusChain();
        widget = next;
    }
    return order;
}

} // namespace

// Each test function builds its own fixture and windows, and a data-driven one does so for each
// row, so no test relies on what another left behind.
class WindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Sends the standard paths to Qt's test locations before a window opens, which keeps what is
    // stored there apart from the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void planViewShowsWholeDaysAtItsDefaultSize();
    void nothingIsClipped_data();
    void nothingIsClipped();
    void descriptionsReadSixtyCharactersPerLine();
    void controlsSitInTheirGroupBoxes();
    void mainWindowReadsInOrder();
    void planViewReadsInOrder();
    void detailsReadInOrder();
};

void WindowsTest::planViewShowsWholeDaysAtItsDefaultSize()
{
    CatalogueFixture f;
    PlanView view(f.plan, f.test.coaching, f.test.environment);
    view.show();
    // Sizes and places are only worth checking once the window is up and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* tabs = view.findChild<QTabBar*>("trainingTabs");
    auto* list = view.findChild<QListWidget*>("exerciseList");

    for (int day = 0; day < 3; ++day) {
        tabs->setCurrentIndex(day);
        QCOMPARE(list->count(), 6);
        // The first row sets the measure for its day: the other rows must be exactly as high.
        const int lineHeight = list->visualItemRect(list->item(0)).height();
        // Less than two lines of text high, so no name has been wrapped onto a second line.
        QVERIFY(lineHeight < 2 * list->fontMetrics().lineSpacing());
        for (int row = 0; row < list->count(); ++row) {
            const QRect shown = list->visualItemRect(list->item(row));
            const QString name = list->item(row)->text();
            // The whole row lies inside the viewport, so the day's six exercises are seen without
            // scrolling.
            QVERIFY2(list->viewport()->rect().contains(shown), qPrintable(name));
            QCOMPARE(shown.height(), lineHeight);
            // The row is as wide as the list's delegate needs for the whole name.
            const QSize needed = list->sizeHintForIndex(list->model()->index(row, 0));
            QVERIFY2(shown.width() >= needed.width(), qPrintable(name));
        }
    }
    QVERIFY(list->alternatingRowColors());

    // The list grows with the window.
    const QSize before = list->size();
    // The new size reaches the list through the layout, which may take some turns of the event
    // loop, so the check below is retried instead of made once.
    view.resize(view.size() + QSize(120, 90));
    QTRY_VERIFY(list->width() > before.width() && list->height() > before.height());
}

void WindowsTest::nothingIsClipped_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("size");
    // Six windows at four sizes make 24 rows. The end of a details name, "variants" or "photo",
    // tells nothingIsClipped which page to put in front.
    for (const char* window :
         {"main", "plan", "details", "details, variants", "details, photo", "workout"}) {
        for (const char* size : {"minimum", "default", "landscape", "portrait"})
            QTest::addRow("%s, %s", window, size) << QString::fromLatin1(window) << QString::fromLatin1(size);
    }
}

void WindowsTest::nothingIsClipped()
{
    QFETCH(QString, window);
    QFETCH(QString, size);
    CatalogueFixture f;
    std::unique_ptr<QWidget> shown;
    if (window == QLatin1String("main")) {
        shown = std::make_unique<MainWindow>(f.test.environment);
    } else if (window == QLatin1String("plan")) {
        shown = std::make_unique<PlanView>(f.plan, f.test.coaching, f.test.environment);
    } else if (window == QLatin1String("workout")) {
        // The widest name, with last time's four sets at two weights.
        f.test.diaryStore.AddWorkout(QDateTime(QDate(2026, 12, 12), QTime(18, 0)),
                                     f.plan.trainings[0][0],
                                     {{102'500, 12}, {102'500, 12}, {105'000, 11}, {105'000, 10}});
        // Day 0 starts with trainings[0][0], the widest name and the exercise just given a past
        // workout. The weights are in grams, so 102'500 is 102.5 kg.
        shown = std::make_unique<WorkoutWindow>(f.plan, 0, f.test.coaching, f.test.environment);
    } else {
        auto details = std::make_unique<ExerciseDetails>(f.plan, f.WidestWithEveryPage(), f.test.coaching, f.test.environment);
        auto* pages = details->findChild<QTabBar*>("pageTabs");
        // The page is chosen by index below, so a missing page must stop the test here.
        QCOMPARE(pages->count(), 3);
        // The pages are description, variants and photo: "details, variants" gives 1, "details,
        // photo" gives 2 and plain "details" gives 0.
        pages->setCurrentIndex(window.endsWith(QLatin1String("variants")) ? 1
                               : window.endsWith(QLatin1String("photo")) ? 2 : 0);
        shown = std::move(details);
    }
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    // Read after the window is shown, when its layout has been applied. The sizes tried below are
    // derived from this one.
    const QSize minimum = shown->minimumSize();
    // minimumSize() is 0 by 0 until the window or its layout sets it, so an empty size means that
    // the window could be shrunk to nothing.
    QVERIFY(minimum.isValid() && !minimum.isEmpty());
    QVERIFY(shown->size().width() >= minimum.width() && shown->size().height() >= minimum.height());
    // Resizable: the window may grow beyond what it opens at.
    QVERIFY(shown->maximumWidth() > shown->width() && shown->maximumHeight() > shown->height());

    // "default" matches no branch and keeps the size the window opened at. The long shapes double
    // one side and leave the other at its minimum: 400 by 300 would become 800 by 300 in landscape
    // and 400 by 600 in portrait.
    if (size == QLatin1String("minimum"))
        shown->resize(minimum);
    else if (size == QLatin1String("landscape"))
        shown->resize(minimum.width() * 2, minimum.height());
    else if (size == QLatin1String("portrait"))
        shown->resize(minimum.width(), minimum.height() * 2);
    // Lets pending resize and layout events run, so that the controls are checked at their final
    // places.
    QCoreApplication::processEvents();
    VerifyNothingClipped(shown.get());
}

void WindowsTest::descriptionsReadSixtyCharactersPerLine()
{
    CatalogueFixture f;
    // The longest text of each kind gives the most full lines to average over. Each gets a window
    // of its own.
    for (auto text : {&Exercise::description, &Exercise::variants}) {
        const ExerciseId id = f.LongestText(text);
        ExerciseDetails details(f.plan, id, f.test.coaching, f.test.environment);
        auto* pages = details.findChild<QTabBar*>("pageTabs");
        // Puts the page in front before the window is shown, so that its text is laid out at the
        // width a reader sees.
        pages->setCurrentIndex(text == &Exercise::description ? 0 : 1);
        details.show();
        QVERIFY(QTest::qWaitForWindowExposed(&details));
        const auto* pane = details.findChild<ScrollingText*>(
            text == &Exercise::description ? "description" : "variants");

        // Every line but the last of each paragraph is a full line of the measure.
        int characters = 0;
        int lines = 0;
        // A block is one paragraph, and its layout holds the lines as they were broken for the
        // pane's width.
        for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            // Stops one short of the last line, which may end anywhere; a paragraph of a single
            // line adds nothing. Lines of 64, 61 and 20 characters add 125 characters and 2 lines.
            for (int line = 0; line + 1 < layout->lineCount(); ++line) {
                characters += layout->lineAt(line).textLength();
                ++lines;
            }
        }
        // Guards the division below, and shows that the text was long enough to wrap at all.
        QVERIFY(lines > 0);
        // An average, rounded down: 125 characters on 2 lines count as 62. A single line may be
        // shorter than 60 if the others make up for it.
        QVERIFY2(characters / lines >= 60, qPrintable(QString::number(characters / lines)));
    }
}

void WindowsTest::controlsSitInTheirGroupBoxes()
{
    CatalogueFixture f;
    MainWindow main(f.test.environment);
    auto* programType = main.findChild<QGroupBox*>("programType");
    QCOMPARE(programType->title(), QStringLiteral("Тип программы"));
    // The box must be the direct parent. Radio buttons exclude one another among those with the
    // same parent, so this also keeps the program type and the goal two separate choices.
    for (const char* name : {"split0", "split1", "split2", "split3"})
        QCOMPARE(main.findChild<QRadioButton*>(name)->parentWidget(), programType);
    const auto* trainingGoal = main.findChild<QGroupBox*>("trainingGoal");
    QCOMPARE(trainingGoal->title(), QStringLiteral("Цель тренировок"));
    const char* goals[] = {"goalHypertrophy", "goalStrength", "goalEndurance"};
    // The names in goals must stand in the order of TrainingGoal's values, because the index is
    // cast to one.
    for (int goal = 0; goal < 3; ++goal) {
        const auto* button = main.findChild<QRadioButton*>(goals[goal]);
        QCOMPARE(button->parentWidget(), trainingGoal);
        QCOMPARE(button->text(), goalTitle(static_cast<TrainingGoal>(goal)));
    }
    // The printed page names the preset as its button does.
    for (int split = 0; split < 3; ++split) {
        // Stops before split3, the random choice, and casts the index, so the first three buttons
        // must follow the order of SplitType's values.
        QCOMPARE(main.findChild<QRadioButton*>(QStringLiteral("split%1").arg(split))->text(),
                 splitTitle(static_cast<SplitType>(split)));
    }

    PlanView view(f.plan, f.test.coaching, f.test.environment);
    QCOMPARE(view.findChild<QLabel*>("currentExercise")->parentWidget(),
             view.findChild<QGroupBox*>("currentExerciseGroup"));

    ExerciseDetails details(f.plan, 0, f.test.coaching, f.test.environment);
    QCOMPARE(details.findChild<QLabel*>("exerciseName")->parentWidget(),
             details.findChild<QGroupBox*>("exerciseGroup"));
    QCOMPARE(details.findChild<QLabel*>("groupName")->parentWidget(),
             details.findChild<QGroupBox*>("muscleGroup"));
}

void WindowsTest::mainWindowReadsInOrder()
{
    CatalogueFixture f;
    MainWindow main(f.test.environment);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QCOMPARE(QAccessible::queryAccessibleInterface(&main)->text(QAccessible::Name),
             QStringLiteral("Kelvado"));
    // Compares the whole reading, so any added, renamed or moved control of an announced role
    // fails here. The empty name at the start is a shown node of such a role that has no name.
    QCOMPARE(AccessibleReading(&main),
             (QStringList{QString(), QStringLiteral("Тип программы"),
                          QStringLiteral("Грудь-руки/Спина-плечи/Ноги"),
                          QStringLiteral("Спина-трицепс/Грудь-бицепс/Ноги"),
                          QStringLiteral("Спина-грудь/Плечи-руки.Ноги"), QStringLiteral("Случайная"),
                          QStringLiteral("Цель тренировок"), QStringLiteral("Масса"),
                          QStringLiteral("Сила"), QStringLiteral("Выносливость"),
                          QStringLiteral("Использовать тренажеры"),
                          QStringLiteral("Сгенерировать программу")}));
    QCOMPARE(TabOrder(&main, QStringLiteral("split0"), 9),
             (QStringList{"split0", "split1", "split2", "split3", "goalHypertrophy", "goalStrength",
                          "goalEndurance", "useMachines", "generate"}));
}

void WindowsTest::planViewReadsInOrder()
{
    CatalogueFixture f;
    PlanView view(f.plan, f.test.coaching, f.test.environment);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The title bar adds the program's name, while the name for screen readers leaves it out.
    QCOMPARE(view.windowTitle(), QStringLiteral("Программа тренировок — Kelvado"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&view)->text(QAccessible::Name),
             QStringLiteral("Программа тренировок"));
    const QStringList reading = AccessibleReading(&view);
    const QStringList expected{QStringLiteral("Трен. №1"), QStringLiteral("Трен. №2"),
                               QStringLiteral("Трен. №3"), QStringLiteral("Упражнения тренировки"),
                               QStringLiteral("Текущее упражнение"),
                               QStringLiteral("Выберите упражнение"),
                               QStringLiteral("Сохранить прогр."), QStringLiteral("Заменить упр."),
                               QStringLiteral("Подробнее об упражнении")};
    // The tab bar's own buttons and the list's rows may come in between; the order holds.
    int at = 0;
    // Looks for expected as a subsequence: at moves on only when the awaited name turns up. Were
    // "Заменить упр." read before "Сохранить прогр.", it would be passed over, and at would stop
    // at 7 of 9.
    for (const QString& name : reading) {
        if (at < expected.size() && name == expected[at])
            ++at;
    }
    // The message holds the whole reading, which shows where the order broke.
    QVERIFY2(at == expected.size(), qPrintable(reading.join(QStringLiteral(" | "))));
    QCOMPARE(TabOrder(&view, QStringLiteral("trainingTabs"), 5),
             (QStringList{"trainingTabs", "exerciseList", "savePlan", "replaceExercise",
                          "exerciseDetails"}));
}

void WindowsTest::detailsReadInOrder()
{
    CatalogueFixture f;
    // This exercise must have exactly two pictures for the photo names checked at the end.
    const ExerciseId id = 0;
    const QString name = f.Name(id);
    ExerciseDetails details(f.plan, id, f.test.coaching, f.test.environment);
    details.show();
    QVERIFY(QTest::qWaitForWindowExposed(&details));
    QCOMPARE(details.windowTitle(), name + QStringLiteral(" — Kelvado"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&details)->text(QAccessible::Name), name);

    const QStringList reading = AccessibleReading(&details);
    // "Описание" stands here three times, and each needs a node of its own, since one name read
    // moves at on by one only.
    const QStringList expected{QStringLiteral("Описание"), QStringLiteral("Варианты"),
                               QStringLiteral("Фото"), QStringLiteral("Упражнение"), name,
                               QStringLiteral("Целевая группа мышц"),
                               toQString(f.plan.catalogue.GetGroupName(id)),
                               QStringLiteral("Описание"), QStringLiteral("Описание")};
    int at = 0;
    for (const QString& text : reading) {
        if (at < expected.size() && text == expected[at])
            ++at;
    }
    QVERIFY2(at == expected.size(), qPrintable(reading.join(QStringLiteral(" | "))));

    // Every page names its content; the photo says which of how many it shows.
    auto* pages = details.findChild<QTabBar*>("pageTabs");
    // Each page is put in front before its content's name is checked.
    pages->setCurrentIndex(1);
    QCOMPARE(details.findChild<ScrollingText*>("variants")->accessibleName(), QStringLiteral("Варианты"));
    pages->setCurrentIndex(2);
    auto* photo = details.findChild<QWidget*>("picture");
    QCOMPARE(photo->accessibleName(), QStringLiteral("Фото 1 из 2"));
    // The same widget goes on to the next photo, so its name has to change along with the picture.
    details.showNextPhoto();
    QCOMPARE(photo->accessibleName(), QStringLiteral("Фото 2 из 2"));
}

// Makes the QApplication that the windows and the fixture's font metrics need before the first
// test runs.
QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
