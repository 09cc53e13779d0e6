/*
 * Runs one engine session for the launcher. start hands the person's data and the chosen cartridge
 * in under the progress window, launches the engine and arms a timer. watch then looks at the
 * process and the marker files every 50 ms, signals when the engine's window is up or closing, and
 * once the process has ended takes the data back and emits session_ended. handing_over_ is true
 * only while hand_over runs; poll_foreign_engine waits on it before it recovers the data of an
 * engine that another launcher left running. The markers are deleted after a successful start and
 * after each take-back.
 */
#include "launcher/screens/session_supervisor.h"

#include "common/errors.h"
#include "launcher/handover/motor.h"
#include "launcher/handover/workspace.h"
#include "launcher/handover/cartutx_catalogue.h"
#include "launcher/screens/failure_text.h"
#include "launcher/screens/handover_progress.h"

#include "common/motor_lock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace {
// Interval between looks at a running engine that this launcher did not start.
constexpr int FOREIGN_MOTOR_POLL_MS = 500;
// Interval between looks at our own engine's process and markers.
constexpr int WATCH_MS = 50;
}  // namespace

SessionSupervisor::SessionSupervisor(LauncherPaths paths, QWidget* window, QObject* parent)
    : QObject(parent), paths_(std::move(paths)), window_(window)
{
}

SessionSupervisor::~SessionSupervisor()
{
    // A QProcess destructor kills its process; a running engine must be left to finish its own save.
    if (running()) process_->setParent(nullptr);
}

bool SessionSupervisor::running() const { return process_ && process_->state() != QProcess::NotRunning; }

// The flag is cleared on the normal path and on the throwing path, so an exception from the work
// never leaves poll_foreign_engine waiting on a hand-in that is over. The exception still reaches
// the caller.
void SessionSupervisor::hand_over(const QString& text, const std::function<void()>& work)
{
    handing_over_ = true;
    try {
        run_handover(window_, text, work);
    } catch (...) {
        handing_over_ = false;
        throw;
    }
    handing_over_ = false;
}

std::optional<SessionSupervisor::StartFailure> SessionSupervisor::start(const UserRecord& user,
                                                                        const QString& cartutx_path)
{
    try {
        // The work lambda captures by reference and may run off the window's thread, so it reads a
        // local copy of the paths.
        const LauncherPaths where = paths_;
        hand_over(tr("S'estan preparant les dades de %1…").arg(user.name), [&] {
            prepare_user_workspace(where, user);
            activate_cartutx(where, cartutx_path);
        });
        // Reached only when preparing the workspace and activating the cartridge both succeeded;
        // if start_motor throws, it lands in the same handler.
        process_ = start_motor(paths_, this);
    } catch (const std::exception& e) {
        // A failed start leaves no process, so running() is false and watch treats the supervisor
        // as idle.
        process_ = nullptr;
        StartFailure failure;
        failure.text = shown_failure(paths_, e);
        const bool permission = is_permission_failure(e);
        log_failure(paths_, QStringLiteral("obrir"), e);
        // The data handed in is given back even though the engine never started. If that fails, it
        // does not replace the start failure; it is added as not_returned.
        try {
            return_user_data_after_failed_open(paths_, user);
        } catch (const std::exception& not_returned) {
            // The marker stays: the next start tries again. The person is told now.
            log_failure(paths_, QStringLiteral("retorn de dades"), not_returned);
            failure.not_returned = shown_failure(paths_, not_returned);
        }
        // The error kind is checked before permission, so a failure that is both is reported as
        // EngineRunning.
        failure.kind = error_kind(e) == MOTOR_RUNNING_KIND ? StartFailure::Kind::EngineRunning
                       : permission                        ? StartFailure::Kind::Permission
                                                           : StartFailure::Kind::Other;
        return failure;
    }
    // Kept for watch, whose take-back needs the user this session was started for.
    user_ = user;
    window_seen_ = false;
    // Markers left over would otherwise be read by the first watch as this engine's.
    delete_motor_markers(paths_);
    // First look after 25 ms; from then on watch reschedules itself.
    QTimer::singleShot(25, this, &SessionSupervisor::watch);
    return std::nullopt;
}

void SessionSupervisor::watch()
{
    // With no process there is no session to watch, and the loop ends.
    if (!process_) return;
    if (process_->state() != QProcess::NotRunning) {
        // The closing marker wins, and engine_closing is emitted again on each pass while the
        // marker stays. engine_window_shown fires at most once per session because of
        // window_seen_.
        if (QFileInfo::exists(paths_.motor_closing_marker())) {
            emit engine_closing();
        } else if (QFileInfo::exists(paths_.motor_ready_marker()) && !window_seen_) {
            window_seen_ = true;
            emit engine_window_shown();
        }
        QTimer::singleShot(WATCH_MS, this, &SessionSupervisor::watch);
        return;
    }

    // The process has ended. The cover is signalled before the take-back, which can take time.
    emit engine_closing();
    // The event loop frees the finished process object. A null process_ marks the session as over
    // for running() and poll_foreign_engine.
    process_->deleteLater();
    process_ = nullptr;
    QString kept_aside;
    QString failure;
    // With no stored user there is nothing to take back, and session_ended carries two empty
    // strings.
    if (user_) {
        try {
            const UserRecord user = *user_;
            const LauncherPaths where = paths_;
            TakeBack taken;
            // A failed take-back is logged and its shown text goes out as session_ended's failure;
            // kept_aside then stays empty.
            hand_over(tr("S'estan desant les dades de %1…").arg(user.name),
                      [&] { taken = save_user_workspace(where, user); });
            kept_aside = taken.kept_aside;
        } catch (const std::exception& e) {
            log_failure(paths_, QStringLiteral("presa de dades"), e);
            failure = shown_failure(paths_, e);
        }
    }
    // The markers are removed whether or not the take-back worked.
    delete_motor_markers(paths_);
    emit session_ended(kept_aside, failure);
}

void SessionSupervisor::watch_foreign_engine()
{
    QTimer::singleShot(FOREIGN_MOTOR_POLL_MS, this, &SessionSupervisor::poll_foreign_engine);
}

void SessionSupervisor::poll_foreign_engine()
{
    // A session of our own means the other engine is gone and its data was taken back before the hand-in.
    if (process_ || stopped_) return;
    // A hand-in under way (one refused for this very engine, say) is not
    // looked in on: MOTOR is looked at again once it is over.
    if (handing_over_ || live_motor_pid(paths_.motor_dir())) {
        // Polling goes on while a hand-in is running or a live process holds MOTOR.
        watch_foreign_engine();
        return;
    }
    // Reached once, since no further poll is scheduled after recovery. An empty message means
    // there is nothing to tell.
    const QString message = recover_stale_session(paths_);
    if (!message.isEmpty()) emit stale_session_recovered(message);
}
