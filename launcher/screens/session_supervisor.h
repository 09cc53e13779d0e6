#pragma once
// One engine session from the launcher's side: the hand-in of the person's
// data and cartridge, the engine process and its markers, the take-back
// once it has ended, and an engine left running by a launcher that was
// killed. It decides nothing on screen: it says what happened by signals and
// the controller (DovedovaApp) shows it.
#include "launcher/accounts/launcher_paths.h"
#include "launcher/accounts/user_store.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QProcess;
class QWidget;

class SessionSupervisor : public QObject {
    Q_OBJECT
public:
    // Why a session could not start, for the controller to tell.
    struct StartFailure {
        enum class Kind { EngineRunning, Permission, Other };
        Kind kind = Kind::Other;
        QString text;  // the failure as the person reads it
        // The person's data could not be given back to their folder: why.
        std::optional<QString> not_returned;
    };

    // `window`: where the hand-over's progress window shows.
    SessionSupervisor(LauncherPaths paths, QWidget* window, QObject* parent);
    ~SessionSupervisor() override;

    // Hands `user`'s data and the cartridge at `cartutx_path` in and starts
    // the engine; on success the session is watched from here on.
    std::optional<StartFailure> start(const UserRecord& user, const QString& cartutx_path);
    // Polls for an engine another launcher started until it ends, then takes its data back.
    void watch_foreign_engine();
    // The launcher is closing: no more polling.
    void stop() { stopped_ = true; }

    bool running() const;
    bool handing_over() const { return handing_over_; }
    QProcess* process() const { return process_; }
    bool window_seen() const { return window_seen_; }

    // A hand-in or take-back off the window's thread (see handover_progress.h).
    void hand_over(const QString& text, const std::function<void()>& work);

signals:
    // The engine's window is up: the launcher steps aside.
    void engine_window_shown();
    // The engine is closing (or has closed): the exit cover comes up now, not after the take-back.
    void engine_closing();
    // The engine has ended and its data was taken back. `kept_aside`: where
    // MOTOR's content went when it was not what had been handed in; `failure`:
    // why the take-back failed (both empty when all went well).
    void session_ended(const QString& kept_aside, const QString& failure);
    // An earlier session's data was taken back: what to tell at the login.
    void stale_session_recovered(const QString& message);

private:
    void watch();
    void poll_foreign_engine();

    const LauncherPaths paths_;
    QWidget* window_;
    QProcess* process_ = nullptr;
    std::optional<UserRecord> user_;
    bool window_seen_ = false;
    bool handing_over_ = false;
    bool stopped_ = false;
};
