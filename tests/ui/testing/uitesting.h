#pragma once

#include "app/environment.h"
#include "catalogue/resourcestore.h"
#include "plan/prescription.h"
#include "plan/randomsource.h"
#include "testing/fakediary.h"
#include "testing/fakeprompts.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <random>
#include <type_traits>

namespace kelvado::testing {

// The random source of a test's plan: seeded with KELVADO_TEST_SEED when that is set, with a fixed
// number otherwise, so that every run draws the same plans. Should the test fail, the seed is
// printed when the source goes, so that the run can be repeated.
class TestRandom final : public RandomSource {
public:
    TestRandom();
    ~TestRandom() override;
    std::uint32_t Next() override;

    std::uint32_t seed() const { return m_seed; }

private:
    std::uint32_t m_seed;
    std::mt19937 m_engine;
    std::size_t m_drawn = 0;
};

// A temporary folder with a settings folder and a photo folder, the fake prompts, the built-in
// catalogue, plans drawn by a TestRandom and a diary in memory, which starts empty and missing.
// Photos move on and rests count down only when a test says so.
struct TestEnvironment {
    TestEnvironment();

    QString settingsFile() const;
    QString photoFolder() const;

    QTemporaryDir folder;
    FakePrompts prompts;
    EmbeddedResources resources;
    Environment environment;
    // The built-in catalogue's kinds, for mass.
    Coaching coaching;
    FakeDiaryStore diaryStore;
    std::unique_ptr<DiaryAccess> diary;
};

// The file's bytes, or a null array when it does not exist.
QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);

// Whether someone holds the kernel's lock on the file (flock), as a running instance does on its
// lock file; false when the file is missing. Any open of the file counts, this process's own too.
bool IsLocked(const QString& path);

void RunInNextModal(QObject* context, const QMetaObject& type, std::function<void(QDialog*)> action);

// Runs action on the next window of type Window that runs modally, once it is up. Polls from a
// timer, so the action runs inside that window's modal run; the polling ends with context.
// Should a check in the action fail (QVERIFY and its kin then return from the action) or an
// exception leave it, the window is closed: its modal run ends, and the test fails at once with
// the check's message instead of waiting for its time limit.
template <typename Window>
void InNextModal(QObject* context, std::function<void(Window*)> action)
{
    static_assert(std::is_base_of_v<QDialog, Window>, "a modal window is a QDialog");
    RunInNextModal(context, Window::staticMetaObject,
                   [action](QDialog* window) { action(static_cast<Window*>(window)); });
}

// Delivers what is due now (posted events, window-system events, sockets that are ready) and
// what that delivery posts in turn, round after round until a round delivers nothing; timers
// that fall due meanwhile do not count. A check that nothing happened, made afterwards, sees
// whatever was about to happen, without a fixed wait. False when the events never run out.
[[nodiscard]] bool ProcessEventsUntilIdle();

// The kinds of exception that a command must survive: a standard one, running out of memory,
// and a thrown value that is no exception class at all.
enum class Thrown { OutOfRange, BadAlloc, NotAnException };
[[noreturn]] void Throw(Thrown thrown);

} // namespace kelvado::testing

Q_DECLARE_METATYPE(kelvado::testing::Thrown)
