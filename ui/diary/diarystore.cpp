#include "diary/diarystore.h"

#include "diary/diaryschema.h"
#include "diary/sqliteconnection.h"
#include "diary/sqlitediary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvado {

namespace {

using Event = DiaryOpening::Event;

// The files SQLite keeps beside a database while it is in use or after a crash.
constexpr const char* JournalSuffixes[] = {"-wal", "-journal", "-shm"};

DiaryOpening unavailable(const QString& error)
{
    DiaryOpening opening;
    opening.event = Event::Unavailable;
    opening.error = error;
    return opening;
}

DiaryOpening busy(const QString& error)
{
    DiaryOpening opening = unavailable(error);
    opening.event = Event::Busy;
    return opening;
}

// A connection that failed: Busy when another program holds the diary.
DiaryOpening failedOn(const SqliteConnection& connection, const QString& error)
{
    return connection.lastFailure() == SqliteFailure::Busy ? busy(error) : unavailable(error);
}

DiaryOpening opened(Event event, std::unique_ptr<SqliteConnection> connection, bool readOnly)
{
    DiaryOpening opening;
    opening.event = event;
    opening.diary = std::make_unique<SqliteDiary>(std::move(connection), readOnly);
    return opening;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// What the file is before SQLite sees it. Nothing here opens it: closing any descriptor of a file
// drops the locks that SQLite connections of this process hold on it.
struct FileLook {
    enum Kind { Missing, NotAFile, Unreadable, Empty, Database, Failed };
    Kind kind = Failed;
    bool writable = false;
    QString error;
};

FileLook lookAt(const QString& file)
{
    const QByteArray path = QFile::encodeName(file);
    struct stat status {};
    if (::stat(path.constData(), &status) != 0) {
        if (errno == ENOENT)
            return {FileLook::Missing, false, {}};
        return {FileLook::Failed, false, systemError(errno)};
    }
    if (!S_ISREG(status.st_mode))
        return {FileLook::NotAFile, false, QStringLiteral("not a regular file")};
    // With the effective ids and capabilities, as opening would be judged.
    if (::faccessat(AT_FDCWD, path.constData(), R_OK, AT_EACCESS) != 0) {
        if (errno == EACCES || errno == EPERM)
            return {FileLook::Unreadable, false, systemError(errno)};
        return {FileLook::Failed, false, systemError(errno)};
    }
    const bool writable = ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0;
    if (status.st_size == 0)
        return {FileLook::Empty, writable, {}};
    return {FileLook::Database, writable, {}};
}

// What a read-only look at a database found.
struct Inspection {
    enum Kind { Ours, Empty, Newer, Damaged, Busy, Failed };
    Kind kind = Failed;
    int version = 0;
    QString error;
    std::unique_ptr<SqliteConnection> connection; // read-only, open
};

Inspection failure(const SqliteConnection& connection)
{
    Inspection::Kind kind = Inspection::Failed;
    if (connection.lastFailure() == SqliteFailure::Damaged)
        kind = Inspection::Damaged;
    else if (connection.lastFailure() == SqliteFailure::Busy)
        kind = Inspection::Busy;
    return {kind, 0, connection.errorText(), nullptr};
}

Inspection inspect(const QString& file, const DiaryOptions& options)
{
    auto connection = std::make_unique<SqliteConnection>(file, SqliteConnection::Access::ReadOnly,
                                                         options.busyTimeout);
    if (!connection->isOpen())
        return failure(*connection);
    const auto version = connection->run(QStringLiteral("PRAGMA user_version"));
    if (!version || version->isEmpty())
        return failure(*connection);
    const auto check = connection->run(QStringLiteral("PRAGMA quick_check"));
    if (!check)
        return failure(*connection);
    if (check->size() != 1 || check->front().toString() != QLatin1String("ok")) {
        const QString problem = check->isEmpty() ? QString() : check->front().toString();
        return {Inspection::Damaged, 0, QStringLiteral("quick_check: ") + problem, nullptr};
    }
    Inspection inspection;
    inspection.version = version->front().toInt();
    if (inspection.version < 0) {
        inspection.kind = Inspection::Damaged;
        inspection.error = QStringLiteral("not a diary: version %1").arg(inspection.version);
        return inspection;
    }
    if (inspection.version > DiarySchemaVersion) {
        inspection.kind = Inspection::Newer;
        inspection.connection = std::move(connection);
        return inspection;
    }
    const auto shape = diarySchemaShape(*connection);
    if (!shape)
        return failure(*connection);
    if (*shape != expectedDiarySchemaShape(inspection.version)) {
        inspection.kind = Inspection::Damaged;
        inspection.error =
            QStringLiteral("not the tables of a diary of version %1").arg(inspection.version);
        return inspection;
    }
    inspection.kind = inspection.version == 0 ? Inspection::Empty : Inspection::Ours;
    inspection.connection = std::move(connection);
    return inspection;
}

// Opens a diary of this program's schema or an older one, or an empty database, for changes:
// write-ahead log, foreign keys, every commit flushed, then the migrations.
DiaryOpening openForChanges(const QString& file, int version, Event event,
                            const DiaryOptions& options)
{
    auto connection = std::make_unique<SqliteConnection>(file, SqliteConnection::Access::ReadWrite,
                                                         options.busyTimeout);
    if (!connection->isOpen())
        return failedOn(*connection, connection->errorText());
    const auto journal = connection->run(QStringLiteral("PRAGMA journal_mode = WAL"));
    if (!journal || !connection->run(QStringLiteral("PRAGMA synchronous = FULL"))
        || !connection->run(QStringLiteral("PRAGMA foreign_keys = ON")))
        return failedOn(*connection, connection->errorText());
    // Some file systems have no shared memory for the log; the rollback journal is as safe.
    if (journal->isEmpty() || journal->front().toString() != QLatin1String("wal"))
        qWarning("The diary %s keeps a rollback journal: no write-ahead log here", qPrintable(file));
    if (version < DiarySchemaVersion) {
        const QString error = migrateDiary(*connection, version);
        if (!error.isEmpty())
            return failedOn(*connection, error);
    }
    return opened(event, std::move(connection), false);
}

void syncFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

bool present(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Renames the diary and its journal files, those that are there, to the damaged name of the
// day, and returns that name. A file is never replaced: should the name be taken meanwhile, the
// next one is tried. Nothing, with error set, when they cannot all be moved; then no new diary
// may be made beside what is left of the old one.
std::optional<QString> keepAside(const QString& file, const QDate& day, QString& error)
{
    QString kept;
    for (int attempt = 0;; ++attempt) {
        kept = damagedDiaryName(file, day);
        if (!present(file) || QFile::rename(file, kept))
            break;
        if (attempt == 3 || !present(kept)) {
            error = QStringLiteral("%1 could not be renamed to %2").arg(file, kept);
            return std::nullopt;
        }
    }
    for (const char* suffix : JournalSuffixes) {
        const QString journal = file + QLatin1String(suffix);
        if (present(journal) && !QFile::rename(journal, kept + QLatin1String(suffix))) {
            error = QStringLiteral("%1 could not be renamed to %2")
                        .arg(journal, kept + QLatin1String(suffix));
            return std::nullopt;
        }
    }
    // The new names on the disk before a new diary takes the old one.
    syncFolder(QFileInfo(file).absolutePath());
    return kept;
}

DiaryOpening createDiary(const QString& file, Event event, const DiaryOptions& options)
{
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder))
        return unavailable(QStringLiteral("the folder %1 could not be made").arg(folder));
    // A journal without its diary would be read into the new one, or deleted by SQLite.
    const bool leftovers = std::any_of(std::begin(JournalSuffixes), std::end(JournalSuffixes),
                                       [&file](const char* suffix) {
                                           return present(file + QLatin1String(suffix));
                                       });
    if (leftovers && !present(file)) {
        QString error;
        if (!keepAside(file, options.today.isValid() ? options.today : QDate::currentDate(), error))
            return unavailable(error);
    }
    return openForChanges(file, 0, event, options);
}

DiaryOpening recover(const QString& file, const QString& damage, const DiaryOptions& options)
{
    qWarning("The diary %s is damaged (%s); it is kept aside and a new one is made",
             qPrintable(file), qPrintable(damage));
    QString error;
    const auto kept =
        keepAside(file, options.today.isValid() ? options.today : QDate::currentDate(), error);
    if (!kept)
        return unavailable(error);
    DiaryOpening opening = createDiary(file, Event::Recovered, options);
    opening.keptAs = *kept;
    return opening;
}

} // namespace

DiaryOpening openDiaryStore(const QString& file, bool create, const DiaryOptions& options)
{
    const FileLook look = lookAt(file);
    switch (look.kind) {
    case FileLook::Missing:
        if (!create) {
            DiaryOpening opening;
            opening.event = Event::Missing;
            return opening;
        }
        return createDiary(file, Event::Created, options);
    case FileLook::NotAFile:
    case FileLook::Failed:
        return unavailable(look.error);
    case FileLook::Unreadable:
        return recover(file, look.error, options);
    case FileLook::Empty:
        // A diary whose making stopped before its first byte.
        if (!look.writable)
            return unavailable(QStringLiteral("the empty diary may not be written"));
        return createDiary(file, Event::Created, options);
    case FileLook::Database:
        break;
    }

    Inspection inspection = inspect(file, options);
    switch (inspection.kind) {
    case Inspection::Failed:
        return unavailable(inspection.error);
    case Inspection::Busy:
        return busy(inspection.error);
    case Inspection::Damaged:
        inspection.connection.reset();
        return recover(file, inspection.error, options);
    case Inspection::Newer:
        return opened(Event::NewerSchema, std::move(inspection.connection), true);
    case Inspection::Empty:
    case Inspection::Ours:
        break;
    }
    if (!look.writable) {
        if (inspection.kind == Inspection::Empty)
            return unavailable(QStringLiteral("the empty diary may not be written"));
        return opened(Event::Opened, std::move(inspection.connection), true);
    }
    inspection.connection.reset();
    return openForChanges(file, inspection.version,
                          inspection.kind == Inspection::Empty ? Event::Created : Event::Opened,
                          options);
}

} // namespace kelvado
