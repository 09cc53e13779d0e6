#pragma once
// The gateway to the person's own database: days and their items, weights,
// pantry, preferences, pauses, targets, blood tests and the engine's settings.
// Every call opens its own connection (foreign keys on), commits at once if it
// wrote, and closes it.
#include <QString>
#include <QVariant>

#include <optional>

struct UserProfile {
    QString name = QStringLiteral("Nerel");
    QString birth_date;
    QString sex;
    std::optional<double> height_cm;
};

class AppRepository {
public:
    // Creates the parent folders, creates or upgrades the schema, merges older
    // data once and cleans up the legacy pause once. `food_db` and
    // `legacy_app_db` are the older files merged once when present.
    explicit AppRepository(QString db_path, QString food_db = QString(), QString legacy_app_db = QString());

    const QString& db_path() const { return db_path_; }

    // The stored text, or `fallback` unchanged when the key is missing.
    QVariant get_setting(const QString& key, const QVariant& fallback = QVariant()) const;
    void set_setting(const QString& key, const QVariant& value) const;

    // Whether the cartridge changed since the last start; on a change today's
    // items and today's shopping list are emptied.
    bool prepare_for_cartridge(const QString& identity, const QString& day) const;

    UserProfile get_user_profile() const;

private:
    void _create_schema() const;

    QString db_path_;
    QString food_db_;
    QString legacy_app_db_;
};
