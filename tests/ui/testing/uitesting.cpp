/*
 * Gives the window tests repeatable random numbers, an environment of fakes in a temporary folder,
 * file helpers and control over the event loop. TestEnvironment ties the fakes together and hands
 * out pointers to its own members. RunInNextModal acts on a dialog from inside that dialog's own
 * loop, and ProcessEventsUntilIdle runs the loop until nothing but timers is left.
 */
#include "testing/uitesting.h"

#include "catalogue/catalogueloader.h"
#include "common/textconvert.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <exception>
#include <new>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kelvado::testing {

namespace {

// Counts the events delivered in the application, timers apart.
class EventCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A repeating timer would otherwise keep the application from ever counting as idle.
        if (event->type() != QEvent::Timer)
            ++count;
        return false;
    }
};

// Ends the waiting when events keep producing new ones.
constexpr int MaxIdleRounds = 1000;
constexpr std::uint32_t DefaultSeed = 20261217;

// A variable that is unset or not a number gives the default seed; "0" is a number and is used as
// it stands.
std::uint32_t TestSeed()
{
    bool isNumber = false;
    const uint seed = qEnvironmentVariable("KELVADO_TEST_SEED").toUInt(&isNumber);
    return isNumber ? seed : DefaultSeed;
}

} // namespace

// The engine is seeded from m_seed, so m_seed has to be declared before it.
TestRandom::TestRandom() : m_seed(TestSeed()), m_engine(m_seed) {}

TestRandom::~TestRandom()
{
    // Reports the seed only if numbers were drawn and the test failed, so that the same draw can
    // be repeated through the variable.
    if (m_drawn > 0 && QTest::currentTestFailed())
        qWarning("The plan was drawn with KELVADO_TEST_SEED=%u", m_seed);
}

std::uint32_t TestRandom::Next()
{
    ++m_drawn;
    // Non-negative, as the C library's rand gives them.
    return static_cast<std::uint32_t>(m_engine() >> 1);
}

// The settings, photos and diary paths all lie below the temporary folder. The environment and the
// diary's opener point into this object, so it has to stay where it was built while they are in
// use.
TestEnvironment::TestEnvironment()
{
    QDir(folder.path()).mkpath(QStringLiteral("config/kelvado"));
    QDir(folder.path()).mkpath(QStringLiteral("photos"));
    environment.prompts = &prompts;
    environment.resources = &resources;
    environment.settingsFolder = toPath(folder.filePath(QStringLiteral("config/kelvado")));
    environment.photoFolders = {photoFolder()};
    // Every call starts a new generator from the same seed, so each one repeats the same sequence.
    environment.makeRandom = [] { return std::make_unique<TestRandom>(); };
    environment.restTick.reset();
    // Tests start without a diary; the first opening that may create one brings it into being.
    diaryStore.exists = false;
    diary = std::make_unique<DiaryAccess>(
        folder.filePath(QStringLiteral("data/diary.sqlite")),
        [this](const QString& file, bool create) { return diaryStore.Open(file, create); }, prompts);
    environment.diary = diary.get();
    Catalogue catalogue;
    LoadCatalogue(catalogue, resources);
    coaching.kinds = LoadExerciseKinds(resources, catalogue.size());
    // Tests move the photos on themselves rather than wait for a timer.
    environment.photoPeriod.reset();
}

QString TestEnvironment::settingsFile() const
{
    return folder.filePath(QStringLiteral("config/kelvado/kelvado.cfg"));
}

QString TestEnvironment::photoFolder() const
{
    return folder.filePath(QStringLiteral("photos"));
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // An existing empty file is not "no file".
    if (bytes.isNull())
        bytes = QByteArray("");
    return bytes;
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// flock() locks belong to one opening of a file, so this separate opening detects a lock held by
// this very process too. If the attempt gets the lock, closing the descriptor releases it again. A
// file that can't be opened counts as not locked.
bool IsLocked(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

// Call this before opening the dialog, as opening it blocks the caller while timers go on firing.
// Destroying the context ends the wait. The type is captured by reference and must outlive the
// timer.
void RunInNextModal(QObject* context, const QMetaObject& type, std::function<void(QDialog*)> action)
{
    auto* timer = new QTimer(context);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &type, action] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Another modal window, or one not yet visible, is passed over and the timer keeps
        // looking.
        if (window == nullptr || !window->isVisible() || !window->metaObject()->inherits(&type))
            return;
        // Stopped before the action runs: the action may open a loop of its own, in which another
        // tick would start it again.
        timer->stop();
        timer->deleteLater();
        // The action may delete the window, and the pointer then becomes null.
        const QPointer<QDialog> guard(window);
        // Nothing may leave the callback into Qt's event loop.
        try {
            action(window);
        } catch (const std::exception& error) {
            QTest::qFail(qPrintable(QStringLiteral("exception in a modal window's callback: ")
                                    + QString::fromLocal8Bit(error.what())),
                         __FILE__, __LINE__);
        } catch (...) {
            QTest::qFail("exception in a modal window's callback", __FILE__, __LINE__);
        }
        // A failed check leaves the action early and the dialog open, which would block the test
        // for good, so it is closed here.
        if (QTest::currentTestFailed() && guard && guard->isVisible())
            guard->done(QDialog::Rejected);
    });
    timer->start();
}

// Repeats whole rounds, because handling one event may post others. Returns true after a round
// that delivered nothing but timer events, and false if 1000 rounds did not get there.
bool ProcessEventsUntilIdle()
{
    EventCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    bool idle = false;
    for (int round = 0; round < MaxIdleRounds && !idle; ++round) {
        counter.count = 0;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        idle = counter.count == 0;
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
    return idle;
}

void Throw(Thrown thrown)
{
    switch (thrown) {
    case Thrown::OutOfRange:
        throw std::out_of_range("exercise id");
    case Thrown::BadAlloc:
        throw std::bad_alloc();
    case Thrown::NotAnException:
        break;
    }
    // An int, so that handlers for std::exception do not catch it.
    throw 7;
}

} // namespace kelvado::testing
