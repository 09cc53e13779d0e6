#include "launcher/screens/failure_text.h"

#include "common/library_error.h"
#include "launcher/handover/launcher_log.h"

#include <QDateTime>

void log_failure(const LauncherPaths& paths, const QString& area, const std::exception& e)
{
    const QString detail = error_detail(e);
    append_launcher_log(paths, QDateTime::currentDateTime(), area, error_kind(e),
                        detail.isEmpty() ? error_text(e) : QStringLiteral("%1 [%2]").arg(error_text(e), detail));
}

QString shown_failure(const LauncherPaths& paths, const std::exception& e)
{
    // A library's own words (often English) go to the log; the person reads
    // the Catalan sentence that says what to do.
    const LibraryError told = as_person_error(e);
    if (!told.detail().isEmpty())
        append_launcher_log(paths, QDateTime::currentDateTime(), QStringLiteral("missatge mostrat"), told.kind(),
                            QStringLiteral("%1 [%2]").arg(told.message(), told.detail()));
    return told.message();
}
