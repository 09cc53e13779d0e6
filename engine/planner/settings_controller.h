#pragma once
// The settings and backups workflow as the main window runs it: the person's
// data and settings, the two background copies of the database, the help and
// the manual menu note.
#include "engine/foundation/engine_context.h"
#include "engine/planner/once_log.h"
#include "engine/store/app_repository.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class AppRepository;
class BackgroundBackups;
class QWidget;

class SettingsController : public QObject {
    Q_OBJECT
public:
    // Throws when the backups cannot be prepared (the start is then refused).
    SettingsController(AppRepository& store, const EngineContext& context, QWidget* window, QObject* parent = nullptr);
    ~SettingsController() override;

    void open_settings();
    // Both copies are made off the window's thread (see backups.h).
    void make_automatic_backup();
    void make_latest_backup();
    // Returns once the copies asked for so far are made.
    void wait_for_backups();
    void help();
    void manual_menu();

signals:
    // The settings dialog stored the person's data and settings; `profile`
    // is the profile read back, absent when the store could not be read.
    void settings_stored(const std::optional<UserProfile>& profile);

private:
    AppRepository& store_;
    const EngineContext& ctx_;
    QPointer<QWidget> window_;
    std::unique_ptr<BackgroundBackups> backups_;
    OnceLog log_;
};
