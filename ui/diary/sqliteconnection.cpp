/*
 * Wraps one Qt SQL connection to a SQLite file and sorts SQLite's error codes into the few kinds
 * of failure that callers act on. A query comes from query(), goes through prepare() and exec(),
 * and is stepped by the caller; run() does all of this for a statement without values. Failures on
 * the way are kept in m_error, which a later success does not reset: a caller that wants to know
 * about its own statements alone calls clearError() first.
 */
#include "diary/sqliteconnection.h"

#include <QSqlQuery>

#include <atomic>

namespace kelvado {

namespace {

// SQLite's primary result codes; an extended code carries one in its low byte.
constexpr int SqlitePerm = 3;
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteIoError = 10;
// An extended code, 10 | 256 = 266: the low byte is the primary code, the next one tells the case.
constexpr int SqliteIoErrorRead = SqliteIoError | (1 << 8);
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

QString uniqueConnectionName()
{
    // Atomic, so that connections made in different threads at once still get different names.
    static std::atomic<unsigned> count{0};
    return QStringLiteral("kelvado-diary-%1").arg(++count);
}

} // namespace

SqliteFailure sqliteFailure(const QSqlError& error)
{
    if (!error.isValid())
        return SqliteFailure::None;
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber);
    if (!isNumber)
        return SqliteFailure::Other;
    // A read that fails is a file that cannot be read; other input and output errors may pass.
    if (code == SqliteIoErrorRead)
        return SqliteFailure::Damaged;
    // The low byte drops the detail: 261, which is 5 | 256, counts as Busy like 5 itself. The
    // failed read has to be picked out before this, since its low byte is the general 10 and would
    // end in Other.
    switch (code & 0xFF) {
    case SqliteBusy:
    case SqliteLocked:
        return SqliteFailure::Busy;
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return SqliteFailure::Damaged;
    case SqlitePerm:
    case SqliteReadOnly:
        return SqliteFailure::ReadOnly;
    default:
        return SqliteFailure::Other;
    }
}

// A failed opening does not throw: it leaves the error in m_error, and isOpen() tells the caller.
SqliteConnection::SqliteConnection(const QString& file, Access access,
                                   std::chrono::milliseconds busyTimeout)
    : m_name(uniqueConnectionName())
{
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_database.setDatabaseName(file);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout.count());
    if (access == Access::ReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    m_database.setConnectOptions(options);
    if (!m_database.open())
        m_error = m_database.lastError();
}

SqliteConnection::~SqliteConnection()
{
    m_database.close();
    // The registry refuses to remove a connection that a handle still refers to.
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

QString SqliteConnection::errorText() const
{
    // The driver's general text stands in when the database gave none.
    return m_error.databaseText().isEmpty() ? m_error.text() : m_error.databaseText();
}

QSqlQuery SqliteConnection::query() const
{
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    return query;
}

bool SqliteConnection::prepare(QSqlQuery& query, const QString& statement)
{
    if (query.prepare(statement))
        return true;
    m_error = query.lastError();
    return false;
}

bool SqliteConnection::exec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    m_error = query.lastError();
    return false;
}

// An empty list is a success too: BEGIN or COMMIT has no rows. Callers therefore test whether
// there is a value, not whether the list is empty.
std::optional<QVariantList> SqliteConnection::run(const QString& statement)
{
    QSqlQuery query = this->query();
    if (!prepare(query, statement) || !exec(query))
        return std::nullopt;
    QVariantList values;
    while (query.next())
        values.append(query.value(0));
    // A failure while stepping through the rows ends them early.
    if (query.lastError().isValid()) {
        m_error = query.lastError();
        return std::nullopt;
    }
    return values;
}

} // namespace kelvado
