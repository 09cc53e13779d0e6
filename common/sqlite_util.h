#pragma once
// Small helpers over SQLiteCpp shared by both programs.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <string>

namespace sqlite_util {

inline std::string s(const QString& text) { return text.toStdString(); }

// Opens a database file. Read-write connections create the file when missing
// and switch foreign keys on; read-only ones never create anything.
SQLite::Database open(const QString& path, bool read_write = true, bool foreign_keys = true);

// Declared column names of a table, in table order (PRAGMA table_info).
// An empty list when the table does not exist.
QStringList table_columns(SQLite::Database& db, const QString& table, const QString& schema = QString());

bool table_exists(SQLite::Database& db, const QString& table, const QString& schema = QString());

// A column as stored: absent, a whole number, a real, text or bytes.
QVariant value(const SQLite::Column& column);

// A column as text: absent gives an empty string, numbers their SQLite text form.
QString text(const SQLite::Column& column);

// Binds a QVariant by its type: null → NULL, numbers as numbers, the rest as text.
void bind(SQLite::Statement& statement, int index, const QVariant& value);

// Copies the whole of `from` into `to` through SQLite's online backup. A
// source locked by a writer answers "busy" instead of failing, which would
// leave `to` empty or half filled: anything but a finished copy raises.
void copy_whole_database(SQLite::Database& from, SQLite::Database& to);

// Quotes an identifier for SQL text ("name" with inner quotes doubled).
QString quote_identifier(const QString& name);

}  // namespace sqlite_util
