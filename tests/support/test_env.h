#pragma once
// Small helpers shared by the tests.
#include <QString>
#include <QStringList>

namespace test_env {

// The folder where the build puts the programs (BRANVEL, DOVEDOVA, tools).
QString bin_dir();
// Whole content of a file as UTF-8 text; empty when it cannot be read.
QString read_text(const QString& path);
// A tiny database with one text column: appends `value` (creating the file,
// its folders and the table when missing) and reads the values back in order.
// The launcher's copy and hand-over tests use it to tell two databases apart.
void add_db_value(const QString& path, const QString& value);
QStringList db_values(const QString& path);
// Kills the helper program interrupted_writer in the middle of a write
// transaction on `path` (a database made by add_db_value), so that a hot
// journal lies beside it. Empty text when it did, else what went wrong.
QString leave_hot_journal(const QString& path);
// The permission bits of a file or folder (0600, 0755, ...).
int mode_of(const QString& path);

}  // namespace test_env
