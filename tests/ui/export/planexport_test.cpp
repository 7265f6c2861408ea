/*
 * Checks what comes out when a training plan is exported: plain text, HTML, the clipboard, a PDF
 * and a printout. Tests start from a small plan with days set by hand or from one over the full
 * catalogue. Layout tests turn a plan into a PlanSheet, let PlanPage lay it out for a paint device
 * and examine the resulting boxes in memory. Dialog tests write real PDF files and read them back
 * through poppler's command line tools. Faked prompts stand in for the dialogs, so an answer has
 * to be queued before the call, and the recorded requests and errors are read after it.
 */
#include "support/filesizelimit.h"
#include "testing/uitesting.h"

#include "catalogue/catalogueloader.h"
#include "common/commands.h"
#include "common/prescriptiontexts.h"
#include "common/textconvert.h"
#include "export/planexport.h"
#include "export/planpage.h"
#include "export/plansheet.h"
#include "plan/fileerror.h"
#include "plan/planfile.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <set>

using namespace kelvado;
using namespace kelvado::testing;

// Lets a whole sheet travel as a column of test data, since Qt Test keeps columns by meta type.
// The macro specialises a Qt template, so it has to stand outside every namespace and name the
// type in full.
Q_DECLARE_METATYPE(kelvado::PlanSheet)

namespace {

// Always the same number: Generate then takes the first entry of each pool.
class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(std::uint32_t number) : m_number(number) {}
    std::uint32_t Next() override { return m_number; }

private:
    std::uint32_t m_number;
};

// Leaving out the pictures gives an exercise without any. Where there are several, the page asks
// for the first one alone, which picturesComeFromTheProvider relies on.
Exercise Make(const char16_t* name, MuscleGroup group, std::vector<PictureId> pictures = {})
{
    Exercise exercise;
    exercise.name = name;
    exercise.group = group;
    exercise.pictures = std::move(pictures);
    return exercise;
}

// A plan over a catalogue made here, with a name that needs escaping and the same exercise
// twice in day 1 and in day 3.
struct ScriptedPlan {
    // An exercise's id is its place in the order of appending, so the trainings, the kinds and the
    // picture numbers expected by the tests all depend on the order of this list. The days are set
    // by hand and Generate is not called, which is why the page of this plan shows no preset.
    ScriptedPlan()
        : plan(std::make_unique<TestRandom>())
    {
        using enum MuscleGroup;
        for (Exercise exercise : {
                 Make(u"Жим лежа на горизонтальной скамье", Chest, {100, 101}),
                 Make(u"Тяга верхнего блока <к груди> & \"узким\" хватом", Back, {102}),
                 Make(u"Приседания со штангой", Legs, {103}),
                 Make(u"Подъем штанги на бицепс", Biceps, {104}),
                 Make(u"Шраги с гантелями", Trapezius),
                 Make(u"Французский жим", Triceps, {105}),
                 Make(u"Жим гантелей сидя", Deltoids, {106}),
                 Make(u"Сгибания запястий", Forearm, {107}),
             })
            plan.catalogue.append(exercise);
        // One list of exercise ids per day. Day 1 begins and ends with exercise 0 and day 3 begins
        // with exercise 2 twice, so exporters must treat equal ids as separate rows.
        plan.trainings = {{{0, 3, 5, 7, 4, 0}, {1, 6, 3, 5, 7, 4}, {2, 2, 7, 6, 5, 4}}};
        // Presses, pulldowns and squats move several joints; the rest one.
        std::vector<KindRow> kinds;
        for (ExerciseId id = 0; id < plan.catalogue.size(); ++id) {
            // Ids 0, 1, 2 and 6 are compound. With the strength goal these get 5 × 3–5 and the
            // others 3 × 6–8, the two prescriptions that appear in the expected texts.
            const bool compound = id <= 2 || id == 6;
            kinds.push_back({id, compound ? ExerciseKind::Compound : ExerciseKind::Isolation, ""});
        }
        // This coaching aims at strength, while the one inside test aims at mass. A test that
        // compares prescriptions must pass the same coaching to the export and to its expectation.
        coaching = {ExerciseKinds(kinds, plan.catalogue.size()), TrainingGoal::Strength};
    }

    TestEnvironment test;
    TrainingPlan plan;
    Coaching coaching;
};

// A plan over the built-in catalogue.
struct BuiltInPlan {
    // Only the catalogue is filled here; the days come from a later call of Generate or
    // UseLongestNames. The number is what every draw returns, so a test can steer the random
    // choice of a preset with it.
    explicit BuiltInPlan(std::uint32_t number = 0)
        : plan(std::make_unique<FixedRandom>(number))
    {
        LoadCatalogue(plan.catalogue, test.resources);
    }

    // The eighteen longest names of the catalogue, longest first.
    void UseLongestNames()
    {
        std::vector<ExerciseId> ids(plan.catalogue.size());
        for (std::size_t id = 0; id < ids.size(); ++id)
            ids[id] = static_cast<ExerciseId>(id);
        // Ids are sorted instead of exercises, because an id is a position in the catalogue and
        // must stay valid. The stable sort keeps names of equal length in catalogue order, so the
        // same eighteen are chosen on every run.
        std::stable_sort(ids.begin(), ids.end(), [this](ExerciseId a, ExerciseId b) {
            return plan.catalogue.at(a).name.size() > plan.catalogue.at(b).name.size();
        });
        for (std::size_t day = 0; day < DayCount; ++day) {
            // Day 0 takes sorted places 0 to 5, day 1 takes 6 to 11 and day 2 takes 12 to 17. The
            // catalogue must hold at least eighteen exercises, or the range would run past the end
            // of ids.
            const auto first = ids.begin() + static_cast<std::ptrdiff_t>(day * ExercisesPerDay);
            plan.trainings[day].assign(first, first + ExercisesPerDay);
        }
    }

    TestEnvironment test;
    TrainingPlan plan;
};

// Runs a tool to its end and returns its standard output. A tool that does not start, takes over a
// minute, crashes or exits with a code other than 0 yields an empty string and a warning with its
// error output, so callers see a failure as missing text.
QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's page count, from poppler's pdfinfo.
int PdfPages(const QString& file)
{
    // pdfinfo prints one field per line, so the multiline option is needed for ^ and $ to match
    // around the Pages line. If Run failed there is no match, and the -1 equals no page count a
    // test expects.
    const auto match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption)
                           .match(Run(QStringLiteral("pdfinfo"), {file}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The PDF's text in the order it was drawn, every run of white space made one space, so that a
// name wrapped over two lines reads as one.
QString PdfText(const QString& file)
{
    // The closing "-" sends the text to standard output, where Run collects it, and the encoding
    // has to agree with Run's decoding from UTF-8.
    const QStringList arguments = {QStringLiteral("-raw"), QStringLiteral("-enc"),
                                   QStringLiteral("UTF-8"), file, QStringLiteral("-")};
    const QString text = Run(QStringLiteral("pdftotext"), arguments);
    // This also strips the form feed that pdftotext puts after a page, without which the endsWith
    // checks on the last line of the page would fail.
    return text.simplified();
}

// Hidden entries and folders are listed too, so a temporary file left behind by an export shows
// up. Sorting by name makes two listings comparable with ==.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Builds a sheet directly, without a plan or catalogue, so names may have lengths that no
// catalogue entry has. The names must not be empty, because rows pick from them by remainder.
PlanSheet SheetWithNames(const std::vector<QString>& names)
{
    PlanSheet sheet;
    sheet.split = splitTitle(SplitType::BackTriceps_ChestBiceps_Legs);
    sheet.goal = QStringLiteral("Цель: выносливость");
    // A two-digit count for all eight groups makes this a long foot line, which the layout has to
    // fit as well.
    sheet.setsPerGroup = QStringLiteral("Подходов за три тренировки: Бицепс 18 · Трицепс 18 · "
                                        "Предплечье 18 · Дельты 18 · Грудь 18 · Широчайшие 18 · "
                                        "Трапеции 18 · Ноги 18");
    const QStringList groups = {QStringLiteral("Предплечье"), QStringLiteral("Широчайшие"),
                                QStringLiteral("Ноги")};
    for (std::size_t day = 0; day < DayCount; ++day) {
        // The reference is used only within this round; the next emplace_back may move the days.
        PlanSheet::Day& sheetDay = sheet.days.emplace_back();
        sheetDay.title = dayTitle(day);
        sheetDay.duration = QStringLiteral("Примерно 125 мин");
        for (std::size_t position = 0; position < ExercisesPerDay; ++position) {
            // Names repeat in turn. With two names, row 0 of day 0 gets the first and row 1 the
            // second, and as a day has six rows, each day starts with the first again.
            const QString& name = names[(day * ExercisesPerDay + position) % names.size()];
            // Gives every row its own picture, from 100 for the first row to 100 + 2 × 6 + 5 = 117
            // for the last.
            const auto picture = static_cast<PictureId>(100 + day * ExercisesPerDay + position);
            sheetDay.rows.push_back({name, groups[static_cast<qsizetype>(day)],
                                     QStringLiteral("3 × 10–15, отдых 1 мин 30 с"), picture});
        }
    }
    return sheet;
}

// A line drawing's stand-in: a white picture with a black frame.
QImage FramedPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it has to be filled before the frame is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    // With a one pixel pen, drawRect covers one pixel more than the rectangle's width and height.
    // Without the -1 the right and bottom edges would fall outside the picture.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

// Whether a lies inside b, allowing for rounding far below a printer's dot.
bool Inside(const QRectF& a, const QRectF& b)
{
    return b.adjusted(-0.01, -0.01, 0.01, 0.01).contains(a);
}

// Boxes that merely share an edge do not count. Both sides of the common part must exceed 0.01, so
// a long seam 0.005 wide, as rounding may leave, still passes.
bool Overlap(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    return common.width() > 0.01 && common.height() > 0.01;
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot whose name ends in _data
// supplies the rows for the slot of the same name without the ending. Each test makes its own
// fixture, so plans, prompts and folders are not carried from one to the next.
class PlanExportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void textAndHtmlOfAScriptedPlan();
    void copyPutsTextAndHtmlOnTheClipboard();
    void pageNamesThePresetThatMadeThePlan_data();
    void pageNamesThePresetThatMadeThePlan();
    void pageDateIsRussian();
    void pdfIsOnePageWithEveryName_data();
    void pdfIsOnePageWithEveryName();
    void cancelledPdfDialogWritesNothing();
    void unwritablePdfTargetIsReportedAndLeavesNoFile_data();
    void unwritablePdfTargetIsReportedAndLeavesNoFile();
    void pageHoldsAnyNamesWithoutOverlap_data();
    void pageHoldsAnyNamesWithoutOverlap();
    void picturesComeFromTheProvider();
    void printGoesThroughThePrintDialog();
    void printingCopiesPrintsOnePageEach();
    void cancelledOrFailedPrintPrintsNothing();
};

void PlanExportTest::initTestCase()
{
    // Points the standard locations at separate test folders, so that the user's own settings and
    // data are not touched.
    QStandardPaths::setTestModeEnabled(true);
    for (const char* tool : {"pdfinfo", "pdftotext"}) {
        // A failure in initTestCase keeps Qt Test from running the other slots. A missing tool is
        // thus named once, instead of showing up later as page count -1 or empty text.
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is missing: scripts/install-deps installs it")
                                 .arg(QString::fromLatin1(tool))));
    }
}

// Compares both formats with complete literals, so a change in a dash, a blank line or the final
// line break fails too. The literals do not come from the export's own helpers, which other tests
// use to build their expectations.
void PlanExportTest::textAndHtmlOfAScriptedPlan()
{
    ScriptedPlan f;
    // The foot line adds up the sets of all three days. Chest has two rows of 5 in day 1, giving
    // 10; biceps has 3 in day 1 and 3 in day 2, giving 6; triceps has 3 in each day, giving 9.
    const QString text = QString::fromUtf8(R"(Цель: сила

Трен. №1
1. Жим лежа на горизонтальной скамье — Грудь — 5 × 3–5, отдых 3 мин
2. Подъем штанги на бицепс — Бицепс — 3 × 6–8, отдых 2 мин
3. Французский жим — Трицепс — 3 × 6–8, отдых 2 мин
4. Сгибания запястий — Предплечье — 3 × 6–8, отдых 2 мин
5. Шраги с гантелями — Трапеции — 3 × 6–8, отдых 2 мин
6. Жим лежа на горизонтальной скамье — Грудь — 5 × 3–5, отдых 3 мин

Трен. №2
1. Тяга верхнего блока <к груди> & "узким" хватом — Широчайшие — 5 × 3–5, отдых 3 мин
2. Жим гантелей сидя — Дельты — 5 × 3–5, отдых 3 мин
3. Подъем штанги на бицепс — Бицепс — 3 × 6–8, отдых 2 мин
4. Французский жим — Трицепс — 3 × 6–8, отдых 2 мин
5. Сгибания запястий — Предплечье — 3 × 6–8, отдых 2 мин
6. Шраги с гантелями — Трапеции — 3 × 6–8, отдых 2 мин

Трен. №3
1. Приседания со штангой — Ноги — 5 × 3–5, отдых 3 мин
2. Приседания со штангой — Ноги — 5 × 3–5, отдых 3 мин
3. Сгибания запястий — Предплечье — 3 × 6–8, отдых 2 мин
4. Жим гантелей сидя — Дельты — 5 × 3–5, отдых 3 мин
5. Французский жим — Трицепс — 3 × 6–8, отдых 2 мин
6. Шраги с гантелями — Трапеции — 3 × 6–8, отдых 2 мин

Подходов за три тренировки: Бицепс 6 · Трицепс 9 · Предплечье 9 · Дельты 10 · Грудь 10 · Широчайшие 5 · Трапеции 9 · Ноги 10
)");
    QCOMPARE(planText(f.plan, f.coaching), text);

    // The same rows as in the text, but the numbers come from the ordered lists, and the angle
    // brackets, the ampersand and the quotes in the pulldown's name must arrive escaped.
    const QString html = QString::fromUtf8(R"(<html><head><meta charset="utf-8"></head><body>
<p>Цель: сила</p>
<h2>Трен. №1</h2>
<ol>
<li>Жим лежа на горизонтальной скамье — Грудь — 5 × 3–5, отдых 3 мин</li>
<li>Подъем штанги на бицепс — Бицепс — 3 × 6–8, отдых 2 мин</li>
<li>Французский жим — Трицепс — 3 × 6–8, отдых 2 мин</li>
<li>Сгибания запястий — Предплечье — 3 × 6–8, отдых 2 мин</li>
<li>Шраги с гантелями — Трапеции — 3 × 6–8, отдых 2 мин</li>
<li>Жим лежа на горизонтальной скамье — Грудь — 5 × 3–5, отдых 3 мин</li>
</ol>
<h2>Трен. №2</h2>
<ol>
<li>Тяга верхнего блока &lt;к груди&gt; &amp; &quot;узким&quot; хватом — Широчайшие — 5 × 3–5, отдых 3 мин</li>
<li>Жим гантелей сидя — Дельты — 5 × 3–5, отдых 3 мин</li>
<li>Подъем штанги на бицепс — Бицепс — 3 × 6–8, отдых 2 мин</li>
<li>Французский жим — Трицепс — 3 × 6–8, отдых 2 мин</li>
<li>Сгибания запястий — Предплечье — 3 × 6–8, отдых 2 мин</li>
<li>Шраги с гантелями — Трапеции — 3 × 6–8, отдых 2 мин</li>
</ol>
<h2>Трен. №3</h2>
<ol>
<li>Приседания со штангой — Ноги — 5 × 3–5, отдых 3 мин</li>
<li>Приседания со штангой — Ноги — 5 × 3–5, отдых 3 мин</li>
<li>Сгибания запястий — Предплечье — 3 × 6–8, отдых 2 мин</li>
<li>Жим гантелей сидя — Дельты — 5 × 3–5, отдых 3 мин</li>
<li>Французский жим — Трицепс — 3 × 6–8, отдых 2 мин</li>
<li>Шраги с гантелями — Трапеции — 3 × 6–8, отдых 2 мин</li>
</ol>
<p>Подходов за три тренировки: Бицепс 6 · Трицепс 9 · Предплечье 9 · Дельты 10 · Грудь 10 · Широчайшие 5 · Трапеции 9 · Ноги 10</p>
</body></html>
)");
    QCOMPARE(planHtml(f.plan, f.coaching), html);
}

void PlanExportTest::copyPutsTextAndHtmlOnTheClipboard()
{
    ScriptedPlan f;
    // Puts known other content in place first, so that text left from earlier cannot make the test
    // pass.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    copyToClipboard(f.plan, f.coaching);

    // Fetched only after the copy, since the clipboard owns this object and may replace it when
    // its content changes.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    // Comparing with planText and planHtml is enough here, because textAndHtmlOfAScriptedPlan pins
    // what those two return.
    QCOMPARE(data->text(), planText(f.plan, f.coaching));
    QVERIFY(data->hasHtml());
    QCOMPARE(data->html(), planHtml(f.plan, f.coaching));
}

void PlanExportTest::pageNamesThePresetThatMadeThePlan_data()
{
    // Values must be streamed into each row in the order and with the exact types of these
    // columns, hence 0u for the number.
    QTest::addColumn<int>("requested");
    QTest::addColumn<std::uint32_t>("number");
    QTest::addColumn<bool>("reloaded");
    QTest::addColumn<QString>("expected");
    // Used only for the random rows. The first three rows spell their titles out, so they also pin
    // the wording that splitTitle gives.
    const auto preset = [](int split) { return splitTitle(static_cast<SplitType>(split)); };
    QTest::newRow("preset 0") << 0 << 0u << false
                              << QStringLiteral("Грудь-руки/Спина-плечи/Ноги");
    QTest::newRow("preset 1") << 1 << 0u << false
                              << QStringLiteral("Спина-трицепс/Грудь-бицепс/Ноги");
    QTest::newRow("preset 2") << 2 << 0u << false
                              << QStringLiteral("Спина-грудь/Плечи-руки.Ноги");
    // The random choice names the preset it picked: 4 mod 3 and 5 mod 3.
    QTest::newRow("random picks 1") << 3 << 4u << false << preset(1);
    QTest::newRow("random picks 2") << 3 << 5u << false << preset(2);
    // A plan file does not record its preset.
    QTest::newRow("loaded") << 0 << 0u << true << QString();
}

void PlanExportTest::pageNamesThePresetThatMadeThePlan()
{
    QFETCH(int, requested);
    QFETCH(std::uint32_t, number);
    QFETCH(bool, reloaded);
    QFETCH(QString, expected);
    BuiltInPlan f(number);
    QVERIFY(f.plan.Generate(static_cast<SplitType>(requested)));
    // The file is loaded back into the plan that Generate has just marked with preset 0. Loading
    // therefore has to clear that mark, or the title of preset 0 would still be shown.
    if (reloaded) {
        const auto file = f.test.environment.settingsFolder / "plan.kpl";
        SavePlan(f.plan, file);
        LoadPlan(f.plan, file);
    }

    QCOMPARE(planSheet(f.plan, f.test.coaching).split, expected);

    QBuffer buffer;
    // The writer needs an open device. As the buffer is declared before the writer, it also
    // outlives it.
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(planPageLayout());
    // The writer serves here as the paint device to lay out for; the test reads the page's list of
    // texts and not the bytes in the buffer.
    const PlanPage page(planSheet(f.plan, f.test.coaching), QDate(2025, 3, 5), writer);
    QStringList shown;
    for (const PlanPage::Text& text : page.texts())
        shown.append(text.text);
    // Checks all three titles, so a wrong one fails as well as a missing one. For the loaded plan
    // expected is empty and equals no title, so none of the three may appear.
    for (int split = 0; split < 3; ++split) {
        const QString title = splitTitle(static_cast<SplitType>(split));
        QCOMPARE(shown.contains(title), title == expected);
    }
}

void PlanExportTest::pageDateIsRussian()
{
    QCOMPARE(pageDate(QDate(2025, 3, 5)), QStringLiteral("5 марта 2025 г."));
    QCOMPARE(pageDate(QDate(2024, 12, 31)), QStringLiteral("31 декабря 2024 г."));
    // An invalid date gives an empty text.
    QCOMPARE(pageDate(QDate()), QString());
}

void PlanExportTest::pdfIsOnePageWithEveryName_data()
{
    QTest::addColumn<bool>("longestNames");
    QTest::newRow("scripted plan") << false;
    QTest::newRow("longest names of the catalogue") << true;
}

void PlanExportTest::pdfIsOnePageWithEveryName()
{
    QFETCH(bool, longestNames);
    // Both fixtures are built in either case, because the references below bind to one of them and
    // must stay valid until the end of the test.
    ScriptedPlan scripted;
    BuiltInPlan builtIn;
    if (longestNames) {
        builtIn.UseLongestNames();
        // UseLongestNames sets the days without choosing a preset, so one is entered by hand to
        // make the header show its title.
        builtIn.plan.generatedSplit = SplitType::ChestArms_BackShoulders_Legs;
    }
    TestEnvironment& test = longestNames ? builtIn.test : scripted.test;
    const TrainingPlan& plan = longestNames ? builtIn.plan : scripted.plan;
    const Coaching& coaching = longestNames ? builtIn.test.coaching : scripted.coaching;
    // A folder of its own, so that the later listing contains what the export wrote and nothing
    // from the test environment.
    const QString folder = test.folder.filePath(QStringLiteral("export"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/plan.pdf");
    test.prompts.answers.push_back(toPath(file));

    QVERIFY(savePdfWithDialog(plan, coaching, test.prompts, nullptr, QDate(2025, 3, 5)));

    QCOMPARE(test.prompts.requests.size(), std::size_t{1});
    const FileDialogRequest& request = test.prompts.requests.front();
    QCOMPARE(request.kind, FileDialogKind::Save);
    QCOMPARE(request.filterName, QStringLiteral("PDF"));
    QCOMPARE(request.filterPattern, QStringLiteral("*.pdf"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("pdf"));
    QVERIFY(request.confirmOverwrite);

    // The finished file stands alone, with no temporary file beside it.
    QCOMPARE(Entries(folder), QStringList{QStringLiteral("plan.pdf")});
    QCOMPARE(PdfPages(file), 1);
    const QString text = PdfText(file);
    // The header in reading order, with the goal; the preset only when the plan knows it.
    const QString header = longestNames
        ? QStringLiteral("Программа тренировок Грудь-руки/Спина-плечи/Ноги 5 марта 2025 г. Цель: масса Трен. №1")
        : QStringLiteral("Программа тренировок 5 марта 2025 г. Цель: сила Трен. №1");
    QVERIFY2(text.startsWith(header), qPrintable(text));
    // The position only moves forward: each search starts where the last text was found, so
    // titles, rows and durations must follow in page order. Two rows of the same exercise do not
    // match at one place, since their numbers differ, as in "1." and "2." for the squats of day 3.
    qsizetype at = 0;
    for (std::size_t day = 0; day < DayCount; ++day) {
        at = text.indexOf(dayTitle(day), at);
        QVERIFY2(at >= 0, qPrintable(dayTitle(day)));
        int number = 0;
        for (ExerciseId id : plan.trainings[day]) {
            const Exercise& exercise = plan.catalogue.at(id);
            // Number, name, prescription and group in the order the page gives them.
            const QString row = QStringLiteral("%1. %2 %3 %4")
                                    .arg(++number)
                                    .arg(toQString(exercise.name).simplified(),
                                         prescriptionText(coaching.For(id)),
                                         toQString(GroupName(exercise.group)));
            at = text.indexOf(row, at);
            QVERIFY2(at >= 0, qPrintable(row + QStringLiteral(" not in: ") + text));
        }
        // The day's estimated time under its rows.
        const QString duration = durationText(EstimatedDuration(coaching.ForDay(plan.trainings[day])));
        at = text.indexOf(duration, at);
        QVERIFY2(at >= 0, qPrintable(duration));
    }
    // At the foot, the sets per muscle group.
    QVERIFY2(text.endsWith(setsPerGroupText(SetsPerGroup(plan, coaching))), qPrintable(text));
    // The check above takes its expectation from the same functions as the program does; this one
    // holds the sums for the scripted plan against fixed numbers.
    if (!longestNames) {
        QVERIFY(text.endsWith(QStringLiteral("Подходов за три тренировки: Бицепс 6 · Трицепс 9 · "
                                             "Предплечье 9 · Дельты 10 · Грудь 10 · Широчайшие 5 · "
                                             "Трапеции 9 · Ноги 10")));
    }
}

void PlanExportTest::cancelledPdfDialogWritesNothing()
{
    ScriptedPlan f;
    // No answer is queued in this test, which the faked dialog treats as a cancel. The listing
    // covers the whole test folder, so a file written in a place other than the chosen one would
    // be noticed.
    const QStringList before = Entries(f.test.folder.path());

    QVERIFY(!savePdfWithDialog(f.plan, f.coaching, f.test.prompts, nullptr, QDate(2025, 3, 5)));

    QCOMPARE(f.test.prompts.requests.size(), std::size_t{1});
    QCOMPARE(Entries(f.test.folder.path()), before);
    // Cancelling is the user's choice, not a failure, so it returns false without an error box.
    QVERIFY(f.test.prompts.errors.isEmpty());
}

void PlanExportTest::unwritablePdfTargetIsReportedAndLeavesNoFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("sizeLimit");
    // Each holds for the super-user too.
    QTest::newRow("folder is a regular file") << QStringLiteral("regular/plan.pdf") << false;
    QTest::newRow("target is a folder") << QStringLiteral("folder.pdf") << false;
    QTest::newRow("disk full part way, old file kept") << QStringLiteral("old.pdf") << true;
}

void PlanExportTest::unwritablePdfTargetIsReportedAndLeavesNoFile()
{
    QFETCH(QString, target);
    QFETCH(bool, sizeLimit);
    ScriptedPlan f;
    QDir folder(f.test.folder.filePath(QStringLiteral("export")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    // All three obstacles are set up for every row and before the listing is taken, so the
    // comparison at the end is the same whichever target is used.
    WriteBytes(folder.filePath(QStringLiteral("regular")), "a file");
    WriteBytes(folder.filePath(QStringLiteral("old.pdf")), "%PDF old");
    QVERIFY(folder.mkdir(QStringLiteral("folder.pdf")));
    const QStringList before = Entries(folder.path());
    const QString path = folder.filePath(target);
    f.test.prompts.answers.push_back(toPath(path));

    bool ran = true;
    {
        // The limit is made only for the row that asks for it and is destroyed with this block,
        // before the checks read files. It has to be smaller than the finished PDF, or the export
        // would succeed.
        std::optional<testsupport::FileSizeLimit> limit;
        if (sizeLimit)
            limit.emplace(1024);
        // The export's own result is dropped because a failure to write is expected to reach
        // runCommand, which shows it through the prompts and returns false.
        ran = runCommand(f.test.prompts, nullptr,
                         [&] { (void)savePdfWithDialog(f.plan, f.coaching, f.test.prompts, nullptr, QDate(2025, 3, 5)); });
    }

    QVERIFY(!ran);
    // The box of plan files, naming the target.
    QCOMPARE(f.test.prompts.errors.size(), 1);
    // Which cause is reported may depend on the row and the system, so the text for any of these
    // five passes, as long as it is the one made for this path.
    QStringList boxes;
    for (FileError::Cause cause : {FileError::Cause::NotFound, FileError::Cause::AccessDenied,
                                   FileError::Cause::DiskFull, FileError::Cause::NotRegularFile,
                                   FileError::Cause::Other})
        boxes.append(fileErrorText(FileError(cause, toPath(path))));
    QVERIFY2(boxes.contains(f.test.prompts.errors.front()),
             qPrintable(f.test.prompts.errors.front()));
    // Nothing was added or removed, hidden temporary files included.
    QCOMPARE(Entries(folder.path()), before);
    // The old file must keep its content when writing stops half way, so an export that truncated
    // the target before writing would fail here.
    QCOMPARE(ReadBytes(folder.filePath(QStringLiteral("old.pdf"))), QByteArray("%PDF old"));
    // The listing above does not look inside folders, so a file dropped into the target folder is
    // looked for separately.
    QVERIFY(QDir(folder.filePath(QStringLiteral("folder.pdf"))).isEmpty());
}

void PlanExportTest::pageHoldsAnyNamesWithoutOverlap_data()
{
    QTest::addColumn<PlanSheet>("sheet");
    QTest::addColumn<bool>("wholeNames");
    QTest::addColumn<QPageLayout>("layout");
    QTest::addColumn<bool>("pictures");

    BuiltInPlan builtIn;
    builtIn.UseLongestNames();
    PlanSheet longest = planSheet(builtIn.plan, builtIn.test.coaching);
    // The plan's days were set without a preset, so a title is added to give the header its full
    // set of texts to place.
    longest.split = splitTitle(SplitType::BackTriceps_ChestBiceps_Legs);
    // Guards the test data itself: if the catalogue lost its long names, the rows below would pass
    // without testing a hard case.
    QVERIFY(longest.days[0].rows[0].name.size() >= 68);

    // The phrase has 40 characters with its closing space, so ten rounds give exactly 400.
    QString sentence;
    while (sentence.size() < 400)
        sentence += QStringLiteral("Сгибания рук со штангой обратным хватом ");
    // The second name, 150 characters long, is three whole phrases and 30 characters more, and so
    // ends in the middle of a word.
    const PlanSheet sentences = SheetWithNames({sentence, sentence.left(150)});
    // A word without a space offers no place to break a line between words, so the layout has to
    // cope in some other way. It alternates with a very short name.
    const PlanSheet oneWord = SheetWithNames({QString(250, QChar(0x0416)), QStringLiteral("Жим")});

    const QPageLayout a4 = planPageLayout();
    // A5 turned on its side leaves 190 × 128 mm inside the margins, so height is scarce while
    // lines are wide.
    const QPageLayout a5Landscape(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                  QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                             QMarginsF(6, 6, 6, 6), QPageLayout::Millimeter);

    // The second value says whether every name must appear in full. It is true for catalogue names
    // and false for the made-up ones, which may be cut.
    QTest::newRow("longest catalogue names, pictures") << longest << true << a4 << true;
    QTest::newRow("longest catalogue names, no pictures") << longest << true << a4 << false;
    QTest::newRow("longest catalogue names, letter") << longest << true << letter << true;
    QTest::newRow("longest catalogue names, A5 landscape")
        << longest << true << a5Landscape << true;
    QTest::newRow("400-character names") << sentences << false << a4 << true;
    QTest::newRow("250-character word") << oneWord << false << a4 << true;
    QTest::newRow("400-character names, A5 landscape") << sentences << false << a5Landscape << true;
}

void PlanExportTest::pageHoldsAnyNamesWithoutOverlap()
{
    QFETCH(PlanSheet, sheet);
    QFETCH(bool, wholeNames);
    QFETCH(QPageLayout, layout);
    QFETCH(bool, pictures);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(layout);
    // Returns a picture of exactly the size asked for, so that each picture takes up all the room
    // the layout allows it.
    const PictureProvider provider = [](PictureId, QSize size) { return FramedPicture(size); };

    // An empty provider stands for a page without pictures.
    const PlanPage page(sheet, QDate(2025, 9, 30), writer, pictures ? provider : PictureProvider());

    const QRectF area = page.area();
    // The writer's width and height leave out the margins, so the page must use the printable area
    // fully and go no further.
    QCOMPARE(area.size(), QSizeF(writer.width(), writer.height()));
    std::vector<QRectF> boxes;
    for (const PlanPage::Text& text : page.texts()) {
        // What drawText fills with this font and these flags stays inside the text's box.
        const QRectF needed =
            QFontMetricsF(text.font, &writer).boundingRect(text.box, text.flags, text.text);
        QVERIFY2(Inside(needed, text.box), qPrintable(text.text));
        boxes.push_back(text.box);
    }
    // Pictures and rules join the same list as the texts, so the loop below also finds a rule that
    // crosses a name or a picture that covers a text.
    for (const PlanPage::Picture& picture : page.pictures())
        boxes.push_back(picture.box);
    for (const QRectF& rule : page.rules())
        boxes.push_back(rule);
    // Three days of six rows, each with a picture of its own, make 18.
    QCOMPARE(page.pictures().size(), pictures ? std::size_t{18} : std::size_t{0});

    for (std::size_t first = 0; first < boxes.size(); ++first) {
        QVERIFY(Inside(boxes[first], area));
        // Starting at first + 1 compares each pair once and no box with itself.
        for (std::size_t second = first + 1; second < boxes.size(); ++second) {
            QVERIFY2(!Overlap(boxes[first], boxes[second]),
                     qPrintable(QStringLiteral("boxes %1 and %2").arg(first).arg(second)));
        }
    }

    // Every name is on the page: whole, or, past any real length, its start cut short.
    std::multiset<QString> shown;
    for (const PlanPage::Text& text : page.texts())
        shown.insert(text.text);
    for (const PlanSheet::Day& day : sheet.days) {
        QVERIFY(shown.contains(day.title));
        for (const PlanSheet::Row& row : day.rows) {
            if (wholeNames) {
                QVERIFY2(shown.contains(row.name), qPrintable(row.name));
            } else {
                // A cut name ends in an ellipsis, and what stands before it must be the beginning
                // of the real name. For a name starting "Сгибания рук со штангой", the text
                // "Сгибания рук со…" has 16 characters and passes, while "Сгибания…" has 9 and is
                // too short to tell exercises apart.
                const auto shownOrCut = [&](const QString& text) {
                    return text == row.name
                        || (text.endsWith(QChar(0x2026)) && text.size() > 10
                            && row.name.startsWith(text.chopped(1)));
                };
                QVERIFY2(std::any_of(shown.begin(), shown.end(), shownOrCut),
                         qPrintable(row.name));
            }
        }
    }

    // On A4, real names keep a size that reads well.
    if (wholeNames && layout.pageSize().id() == QPageSize::A4) {
        // The other paper sizes and the made-up names are left out, as the font may shrink further
        // there. Fonts have to be set in points, since pointSizeF returns -1 for one set in
        // pixels.
        for (const PlanPage::Text& text : page.texts())
            QVERIFY2(text.font.pointSizeF() >= 9, qPrintable(text.text));
    }
}

void PlanExportTest::picturesComeFromTheProvider()
{
    ScriptedPlan f;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(planPageLayout());
    std::vector<PictureId> asked;
    std::vector<QSize> sizes;
    // Pictures 100 to 103 exist, as wide as tall; the others do not.
    const PictureProvider provider = [&](PictureId picture, QSize size) {
        asked.push_back(picture);
        sizes.push_back(size);
        // The picture is square whatever shape was requested, so it shows below whether the layout
        // keeps a picture's proportions. A null image tells the page that there is no picture.
        return picture <= 103 ? FramedPicture(QSize(size.height(), size.height())) : QImage();
    };

    const PlanPage page(planSheet(f.plan, f.test.coaching), QDate(2025, 3, 5), writer, provider);

    // Each exercise's first picture, once; exercise 4 has none.
    std::sort(asked.begin(), asked.end());
    // Exercises 0 and 2 stand in the plan twice, but their pictures 100 and 103 are requested once
    // each. Picture 101, the second of exercise 0, is not requested at all. The list is sorted
    // first because the order of the requests does not matter.
    QCOMPARE(asked, (std::vector<PictureId>{100, 102, 103, 104, 105, 106, 107}));
    // One size for all, at print resolution: about half an inch wide.
    QVERIFY(std::all_of(sizes.begin(), sizes.end(),
                        [&](QSize size) { return size == sizes.front(); }));
    // Reading the first size is possible because the comparison above has already shown that there
    // were seven requests.
    QVERIFY2(sizes.front().width() >= 100 && sizes.front().width() <= 250,
             qPrintable(QString::number(sizes.front().width())));
    // Exercise 0 twice in day 1, exercise 1 and exercise 2 twice in day 3.
    QCOMPARE(page.pictures().size(), std::size_t{5});
    // A box must take the shape of the picture it got and not that of the size requested,
    // otherwise the drawing would be stretched.
    for (const PlanPage::Picture& picture : page.pictures())
        QVERIFY(qAbs(picture.box.width() - picture.box.height()) < 0.01);

    // Without a provider the names take the picture column's room.
    const PlanPage plain(planSheet(f.plan, f.test.coaching), QDate(2025, 3, 5), writer);
    QVERIFY(plain.pictures().empty());
    const auto nameBox = [](const PlanPage& which) {
        for (const PlanPage::Text& text : which.texts()) {
            if (text.text == QStringLiteral("Шраги с гантелями"))
                return text.box;
        }
        // A name that is not on the page gives an empty box with width 0.
        return QRectF();
    };
    // Exercise 4 has no picture, yet its name is narrower on the page with pictures. The picture
    // column is thus kept free in rows without a picture too, and goes away only when there is no
    // provider.
    QVERIFY(nameBox(plain).width() > nameBox(page).width());
}

void PlanExportTest::printGoesThroughThePrintDialog()
{
    ScriptedPlan f;
    const QString file = f.test.folder.filePath(QStringLiteral("printed.pdf"));
    // The answer names a file, so the faked printer produces a PDF that the poppler tools can
    // read.
    f.test.prompts.printAnswers.push_back(FakePrompts::PrintAnswer{file});

    QVERIFY(printWithDialog(f.plan, f.test.coaching, f.test.prompts, nullptr, QDate(2025, 3, 5)));

    QCOMPARE(f.test.prompts.printLayouts.size(), std::size_t{1});
    // The layout handed to the dialog, before the user could change anything in it.
    const QPageLayout& offered = f.test.prompts.printLayouts.front();
    QCOMPARE(offered.pageSize().id(), QPageSize::A4);
    QCOMPARE(offered.orientation(), QPageLayout::Portrait);
    QCOMPARE(PdfPages(file), 1);
    const QString text = PdfText(file);
    for (std::size_t day = 0; day < DayCount; ++day) {
        // Looks only for the presence of each name; pdfIsOnePageWithEveryName covers the order.
        // The names hold single spaces, so they match the simplified text even where the page
        // wraps them.
        for (ExerciseId id : f.plan.trainings[day])
            QVERIFY2(text.contains(toQString(f.plan.catalogue.at(id).name)), qPrintable(text));
    }
    QVERIFY(f.test.prompts.errors.isEmpty());
}

void PlanExportTest::printingCopiesPrintsOnePageEach()
{
    ScriptedPlan f;
    const QString file = f.test.folder.filePath(QStringLiteral("copies.pdf"));
    // The second value is the number of copies: 3 copies of a one-page plan make 3 pages in the
    // file.
    f.test.prompts.printAnswers.push_back(FakePrompts::PrintAnswer{file, 3});

    QVERIFY(printWithDialog(f.plan, f.test.coaching, f.test.prompts, nullptr, QDate(2025, 3, 5)));

    QCOMPARE(PdfPages(file), 3);
}

void PlanExportTest::cancelledOrFailedPrintPrintsNothing()
{
    ScriptedPlan f;
    const QDir folder(f.test.folder.path());
    // Written before the listing is taken, as it belongs to the setup. Its name later serves as a
    // folder in a path, which cannot be opened for writing.
    WriteBytes(folder.filePath(QStringLiteral("regular")), "a file");
    const QStringList before = Entries(folder.path());

    // An empty answer is a cancelled dialog. The layout was still offered once, and no error is
    // shown.
    f.test.prompts.printAnswers.push_back(std::nullopt);
    QVERIFY(!printWithDialog(f.plan, f.test.coaching, f.test.prompts, nullptr, QDate(2025, 3, 5)));
    QCOMPARE(f.test.prompts.printLayouts.size(), std::size_t{1});
    QVERIFY(f.test.prompts.errors.isEmpty());

    f.test.prompts.printAnswers.push_back(
        FakePrompts::PrintAnswer{folder.filePath(QStringLiteral("regular/printed.pdf"))});
    // Printing returns false here as after a cancel, so only the error text tells the user that
    // something went wrong. Comparing the whole list also shows that the cancelled call added
    // nothing to it.
    QVERIFY(!printWithDialog(f.plan, f.test.coaching, f.test.prompts, nullptr, QDate(2025, 3, 5)));
    QCOMPARE(f.test.prompts.errors,
             QStringList{QStringLiteral("Не удалось напечатать программу.")});
    QCOMPARE(Entries(folder.path()), before);
}

// Supplies main with the application object that the clipboard, fonts and printing need. Because
// the class with Q_OBJECT is defined in a source file, moc's output has to be included after it.
QTEST_MAIN(PlanExportTest)
#include "planexport_test.moc"
