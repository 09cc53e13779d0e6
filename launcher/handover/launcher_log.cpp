/*
 * Names the launcher's log file in USUARIS and appends one timestamped line per failure to it.
 */
#include "launcher/handover/launcher_log.h"

#include <QDir>
#include <QFile>

QString launcher_error_log(const LauncherPaths& paths)
{
    return QDir(paths.users_dir()).filePath(QStringLiteral("errors_dovedova.log"));
}

void append_launcher_log(const LauncherPaths& paths, const QDateTime& when, const QString& area, const QString& kind,
                         const QString& message)
{
    // Line feeds become spaces so each entry stays on a single line of the log.
    QString flat = message;
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString line = QLatin1Char('[') + when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                         QStringLiteral("] ") + area + QStringLiteral(": ") + kind + QStringLiteral(": ") + flat +
                         QLatin1Char('\n');
    // USUARIS is made first; if that or the open fails, the entry is silently lost.
    QDir().mkpath(paths.users_dir());
    QFile file(launcher_error_log(paths));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    file.write(line.toUtf8());
}
