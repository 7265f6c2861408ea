#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace kelvado {

class SqliteConnection;

// The statements that bring a diary from version - 1 to version, for 1 to DiarySchemaVersion.
// A new diary goes through all of them, so that it is made exactly as a migrated one is.
std::span<const char* const> diaryMigration(int version);

// The tables, columns, foreign keys and indexes of the database, one line each in a fixed order:
// what a diary of some version must hold exactly, whatever text SQLite keeps for them. Nothing
// when they cannot be read; the connection's lastError says why.
std::optional<QStringList> diarySchemaShape(SqliteConnection& connection);

// The shape of a diary of version, 0 to DiarySchemaVersion, made in memory by the migrations.
QStringList expectedDiarySchemaShape(int version);

// Brings the diary from version to DiarySchemaVersion in one transaction, which waits for the
// write lock as every change does. Returns the error, empty when done; nothing is changed then.
QString migrateDiary(SqliteConnection& connection, int version);

} // namespace kelvado
