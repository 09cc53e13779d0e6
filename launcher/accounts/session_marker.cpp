/*
 * Keeps the marker that says whose data sits in MOTOR. write_session_marker builds its single JSON
 * line by hand through json_string and installs it with one atomic write. read_session_marker
 * parses it back with QJsonDocument and yields only a non-empty, trimmed user_id.
 * delete_session_marker removes it, and readers treat a missing or unreadable marker as no
 * session.
 */
#include "launcher/accounts/session_marker.h"

#include "common/file_util.h"
#include "launcher/accounts/user_store.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

QString json_string(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\b': out += QStringLiteral("\\b"); break;
        case '\f': out += QStringLiteral("\\f"); break;
        default:
            if (c.unicode() < 0x20) out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else out += c;
        }
    }
    return out + QLatin1Char('"');
}

void write_session_marker(const LauncherPaths& paths, const UserRecord& user)
{
    const QString line = QStringLiteral("{\"user_id\": %1, \"started_at\": %2}")
                             .arg(json_string(user.user_id), json_string(now_text()));
    make_dirs(paths.users_dir());
    write_file_atomic(paths.session_marker(), paths.session_marker_tmp(), line.toUtf8());
}

std::optional<QString> read_session_marker(const LauncherPaths& paths)
{
    QFile file(paths.session_marker());
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonValue value = doc.object().value(QStringLiteral("user_id"));
    if (!value.isString()) return std::nullopt;
    const QString id = value.toString().trimmed();
    // A marker whose user_id holds only whitespace counts as no session at all.
    if (id.isEmpty()) return std::nullopt;
    return id;
}

void delete_session_marker(const LauncherPaths& paths) { safe_remove(paths.session_marker()); }
