/*
 * Opens SQLite connections, reads table metadata, converts columns to and from QVariant, copies a
 * database whole and quotes identifiers for SQL text. Only open creates a connection; every other
 * helper works on a Database or Statement the caller already holds. Schema and table names put
 * into SQL text go through quote_identifier first, while table_exists binds the table name as a
 * parameter.
 */
#include "common/sqlite_util.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Exception.h>

#include <sqlite3.h>

namespace sqlite_util {

SQLite::Database open(const QString& path, bool read_write, bool foreign_keys)
{
    // Each connection lives on one thread only, so SQLite's own locking is not needed.
    const int flags = (read_write ? (SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) : SQLite::OPEN_READONLY) |
                      SQLITE_OPEN_NOMUTEX;
    SQLite::Database db(s(path), flags);
    // Against another connection's lock a statement waits up to 5000 ms before it fails as busy.
    db.setBusyTimeout(5000);
    // Foreign keys are a setting of each connection, so every connection opened with the flag
    // switches them on here.
    if (foreign_keys) db.exec("PRAGMA foreign_keys = ON");
    return db;
}

QStringList table_columns(SQLite::Database& db, const QString& table, const QString& schema)
{
    QStringList columns;
    const QString prefix = schema.isEmpty() ? QString() : quote_identifier(schema) + QLatin1Char('.');
    // Column 1 of each table_info row is the column's name; a missing table yields no rows, so the
    // list stays empty.
    SQLite::Statement query(db, s(QStringLiteral("PRAGMA %1table_info(%2)").arg(prefix, quote_identifier(table))));
    while (query.executeStep()) columns << QString::fromUtf8(query.getColumn(1).getText());
    return columns;
}

bool table_exists(SQLite::Database& db, const QString& table, const QString& schema)
{
    const QString master = schema.isEmpty() ? QStringLiteral("sqlite_master")
                                            : quote_identifier(schema) + QStringLiteral(".sqlite_master");
    SQLite::Statement query(db, s(QStringLiteral("SELECT 1 FROM %1 WHERE type='table' AND name=?").arg(master)));
    query.bind(1, s(table));
    // The first step yields a row only when a matching table exists.
    return query.executeStep();
}

QVariant value(const SQLite::Column& column)
{
    switch (column.getType()) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(column.getInt64()));
    case SQLITE_FLOAT:
        return QVariant(column.getDouble());
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(column.getBlob()), column.getBytes()));
    default:
        // The length comes from getBytes, not from a terminating zero.
        return QVariant(QString::fromUtf8(column.getText(), column.getBytes()));
    }
}

QString text(const SQLite::Column& column)
{
    if (column.isNull()) return QString();
    return QString::fromUtf8(column.getText(), column.getBytes());
}

void bind(SQLite::Statement& statement, int index, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) {
        statement.bind(index);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    // A bool binds as the whole number 0 or 1.
    case QMetaType::Bool:
        statement.bind(index, static_cast<int64_t>(v.toLongLong()));
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        statement.bind(index, v.toDouble());
        break;
    default:
        statement.bind(index, s(v.toString()));
    }
}

void copy_whole_database(SQLite::Database& from, SQLite::Database& to)
{
    SQLite::Backup backup(to, from);
    // A step of -1 copies every remaining page at once; busy or locked answers are not SQLITE_DONE
    // and raise.
    const int result = backup.executeStep(-1);
    if (result != SQLITE_DONE) throw SQLite::Exception(sqlite3_errstr(result), result);
}

QString quote_identifier(const QString& name)
{
    QString inner = name;
    // For example, a"b becomes "a""b".
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

}  // namespace sqlite_util
