#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariantList>

#include <chrono>
#include <optional>

class QSqlQuery;

namespace kelvado {

// What went wrong with a statement, as far as the diary tells failures apart.
enum class SqliteFailure {
    None,
    Busy,     // another connection held the lock for the whole wait
    Damaged,  // not a database, a damaged one, or one whose bytes cannot be read
    ReadOnly, // the file or the connection may not be written
    Other,
};
SqliteFailure sqliteFailure(const QSqlError& error);

// A Qt SQL connection of its own to a SQLite database, under a name that no other connection of
// the process has, so that several may be open at once; closed and removed when it goes.
class SqliteConnection {
public:
    enum class Access { ReadWrite, ReadOnly };

    // Opens file, ":memory:" for a database in memory. ReadWrite creates a missing file;
    // ReadOnly neither creates nor writes anything, whatever the statements ask.
    SqliteConnection(const QString& file, Access access, std::chrono::milliseconds busyTimeout);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    bool isOpen() const { return m_database.isOpen(); }
    const QSqlDatabase& database() const { return m_database; }
    QString name() const { return m_name; }

    // The failure of the opening or of the last statement that failed.
    const QSqlError& lastError() const { return m_error; }
    // SQLite's own words for it, for a message.
    QString errorText() const;
    SqliteFailure lastFailure() const { return sqliteFailure(m_error); }
    void clearError() { m_error = QSqlError(); }

    // A query on this connection that reads its rows forward only, without caching them.
    QSqlQuery query() const;

    // Prepares a query made by query(); false with lastError set when the statement is refused.
    bool prepare(QSqlQuery& query, const QString& statement);

    // Runs a prepared query with its bound values; false with lastError set when it fails.
    bool exec(QSqlQuery& query);

    // Runs a statement without values and returns the first column of its rows; nothing, with
    // lastError set, when it fails.
    std::optional<QVariantList> run(const QString& statement);

private:
    QString m_name;
    QSqlDatabase m_database;
    QSqlError m_error;
};

} // namespace kelvado
