/*
 * Builds the engine's start-up context from a program folder: fixed paths, marker files, the
 * cartridge found and read there, the three data folders and the clock. It also writes the
 * one-word marker files and appends single-line entries to the error log. Both report or swallow
 * their failures instead of throwing.
 */
#include "engine/foundation/engine_context.h"

#include "common/errors.h"
#include "common/file_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString app_dir()
{
    // canonicalPath resolves links and gives an empty string when the file no longer exists.
    return QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
}

EngineContext EngineContext::create(const QString& root, std::shared_ptr<const Clock> clock)
{
    EngineContext ctx;
    QDir dir(root);
    // The folder is made absolute once and dir is rebuilt on it, so every path below is absolute
    // even for a relative root.
    ctx.root_dir = dir.absolutePath();
    dir = QDir(ctx.root_dir);
    ctx.ready_marker = dir.filePath(QStringLiteral(".motor_preparat.flag"));
    ctx.closing_marker = dir.filePath(QStringLiteral(".sortint_branvel.flag"));

    const CartridgeLocation location = find_active_cartridge(ctx.root_dir);
    ctx.food_db = location.path;
    // The cartridge is read before the folders are made, and its fields are copied whether or not
    // it is ok. A refused cartridge therefore leaves the placeholder name and an empty filter in
    // the context.
    ctx.cartridge = read_cartridge_config(location);
    ctx.diet_name = ctx.cartridge.diet_name;
    ctx.diet_filter = ctx.cartridge.diet_filter;
    ctx.cartridge_version = ctx.cartridge.version;
    ctx.app_title = ::app_title(ctx.cartridge);

    // Only the three folders themselves, never missing parents. They hold the
    // person's data: readable by their owner only, also when an older version
    // made them open to everyone.
    for (const char* name : {"data", "exports", "backups"}) {
        // mkdir does nothing to a folder that already exists; in that case make_private below is
        // what narrows its mode.
        dir.mkdir(QString::fromLatin1(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        try {
            make_private(dir.filePath(QString::fromLatin1(name)));
        } catch (const std::exception&) {
            // A folder that cannot be changed still works; its mode is not the engine's to force.
        }
    }
    ctx.data_dir = dir.filePath(QStringLiteral("data"));
    ctx.export_dir = dir.filePath(QStringLiteral("exports"));
    ctx.backup_dir = dir.filePath(QStringLiteral("backups"));
    ctx.app_db = personal_db_path(ctx.root_dir);
    ctx.legacy_app_db = QDir(ctx.data_dir).filePath(QStringLiteral("branvel_personal.db"));
    ctx.error_log = dir.filePath(QStringLiteral("errors.log"));
    // A null clock falls back to the shared system clock, since today() and now() dereference it
    // without a check.
    ctx.clock = clock ? std::move(clock) : system_clock();
    return ctx;
}

QString EngineContext::personal_db_path(const QString& root)
{
    return QDir(QDir(root).absoluteFilePath(QStringLiteral("data"))).filePath(QStringLiteral("branvel_nerel.db"));
}

void EngineContext::log_error(const QString& area, const std::exception& error) const
{
    log_error(area, error_kind(error), error_text(error));
}

void EngineContext::log_error(const QString& area, const QString& kind, const QString& message) const
{
    // The time comes from the context's clock, so a FixedClock in tests pins the log's timestamps.
    append_error_log(error_log, now(), area, kind, message);
}

bool EngineContext::write_ready_marker() const { return write_marker(ready_marker, QStringLiteral("ready")); }

bool EngineContext::write_closing_marker() const { return write_marker(closing_marker, QStringLiteral("closing")); }

bool write_marker(const QString& path, const QString& word)
{
    QFile file(path);
    // Truncate drops old content. False comes back on an open failure or a short write; nothing is
    // thrown.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray bytes = word.toUtf8();
    const bool ok = file.write(bytes) == bytes.size();
    file.close();
    return ok;
}

void append_error_log(const QString& path, const QDateTime& when, const QString& area, const QString& kind,
                      const QString& message)
{
    try {
        QString one_line = message;
        // CRLF is replaced first so it becomes one space, not two. Lone LF and CR follow, keeping
        // each entry on a single line.
        one_line.replace(QLatin1String("\r\n"), QLatin1String(" "));
        one_line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        one_line.replace(QLatin1Char('\r'), QLatin1Char(' '));
        const QString line = QLatin1Char('[') + when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                             QStringLiteral("] ") + area + QStringLiteral(": ") + kind + QStringLiteral(": ") +
                             one_line + QLatin1Char('\n');
        QFile file(path);
        // An entry whose log cannot be opened is dropped without a trace.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
        file.write(line.toUtf8());
    } catch (...) {
        // The error log is the last resort: a failure to write it has nowhere left to go.
    }
}
