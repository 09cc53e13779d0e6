#pragma once
// The launcher's controller: which screen is up (covers, login, cartridges),
// what the person's actions on them do (accounts, passwords, the diet), and
// the engine session, which SessionSupervisor runs. Every screen lives in one
// content frame that fills the main window.
#include "launcher/accounts/launcher_paths.h"
#include "launcher/accounts/user_store.h"
#include "launcher/accounts/vault.h"
#include "launcher/handover/cartutx_catalogue.h"
#include "launcher/screens/cover_canvas.h"
#include "launcher/screens/cover_screen.h"
#include "launcher/screens/cartutx_screen.h"
#include "launcher/screens/login_screen.h"
#include "launcher/screens/session_supervisor.h"
#include "launcher/screens/cover_geometry.h"
#include "launcher/screens/dialogs.h"
#include "launcher/screens/recovery_kit.h"

#include <QHash>
#include <QSet>
#include <QImage>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

class QFrame;
class QMainWindow;
class QVBoxLayout;
class QProcess;
class QFileSystemWatcher;
class QTimer;

inline const QString LAUNCHER_APP_TITLE = QStringLiteral("BRANVEL");

// The folder's mode keeps other computer accounts out (always true where
// files have no POSIX modes).
bool folder_is_private(const QString& path);

// ROOT/<relative> when that file exists, else the packaged copy (":/<relative>"),
// else empty.
QString resource_file(const QString& root, const QString& relative);

class DovedovaApp : public QObject {
    Q_OBJECT
public:
    struct Covers {
        QString entry;  // empty: no picture
        QString exit;
    };
    DovedovaApp(LauncherPaths paths, Covers covers, QMainWindow* root);
    ~DovedovaApp() override;

    // Login and users.
    void show_login();
    void _login_return();
    void login();
    void new_user();
    void deactivate_selected_user();
    // "He oblidat la contrasenya": the recovery code of the selected user sets a new password.
    void forgot_password();
    // Cartridges.
    void show_cartutxos();
    void reload_cartutxos();
    std::optional<Cartutx> selected() const;
    void change_current_password();
    void logout();
    void safe_exit();
    // Covers.
    void show_entry_cover();
    void show_exit_cover();
    bool _show_cover(const QString& picture, CoverBox main_area, std::function<void()> action, bool final);
    // The hand over a cover's click areas (the pointer at `canvas_point`).
    void _cover_motion(QPointF canvas_point);
    void enter_from_cover();
    void _set_cover_window();
    // A frameless window of the screen's size, for when full screen is not granted.
    void _cover_fallback_window();
    void _restore_normal_window();
    void clear_screen();
    // Engine session.
    void open_selected();
    void _prepare_final_cover_immediately();
    void _request_close_from_final();
    bool motor_running() const { return session_->running(); }
    // "CANVIAR D'USUARI" on the exit cover once a session has ended and its
    // data is home: back to the login for the next person.
    void switch_user();

    // Dialog seams: tests answer them without a modal loop.
    // `typed`: what the person typed before a refusal, shown again to correct.
    std::function<std::optional<NewUserDialog::Result>(bool import_allowed,
                                                       const std::optional<NewUserDialog::Result>& typed)>
        run_new_user_dialog;
    std::function<std::optional<PasswordDialog::Result>()> run_password_dialog;
    std::function<std::optional<RecoverPasswordDialog::Result>(const QString& name)> run_recover_dialog;
    // Shows a recovery code once (with the offer to save the kit).
    std::function<void(const UserRecord& user, const QString& code)> run_recovery_code_dialog;
    // Milliseconds since the epoch, for the waits after failed attempts.
    std::function<qint64()> now_ms;
    // Whether a folder made private really is (exFAT and network shares ignore modes).
    std::function<bool(const QString& folder)> private_mode_probe;

    // State, readable by tests.
    const LauncherPaths paths;
    QMainWindow* root() const { return root_; }
    const std::optional<UserRecord>& current_user() const { return current_user_; }
    const QList<UserRecord>& users() const { return users_; }
    const QList<Cartutx>& cartutxos() const { return cartutxos_; }
    bool on_final_cover() const { return _on_final_cover; }
    bool on_cover() const { return cover_screen_ != nullptr; }
    std::optional<CoverGeom> cover_geom() const;
    CoverCanvas* cover_canvas() const;
    QProcess* motor_process() const { return session_->process(); }
    bool motor_window_seen() const { return session_->window_seen(); }
    bool final_close_requested() const { return _final_close_requested; }
    QLabel* status_line() const;
    QLineEdit* password_field() const;
    QComboBox* user_combo() const;
    QTreeWidget* cartutx_list() const;
    QString screen_name() const { return screen_name_; }
    // What the exit cover says about the session that just ended (empty: nothing).
    QString exit_note() const { return exit_note_text_; }
    QPushButton* switch_user_button() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _bind(int key, std::function<void()> action);
    void _unbind_keys();
    void _end_launcher();
    // Puts `screen` in the content frame under `name`; the builder shows it
    // once its children exist (children added to a visible widget stay hidden).
    void _install_screen(QWidget* screen, const QString& name);
    void _show_users_unreadable(LoginScreen* screen, const QString& detail);
    // One line in the launcher's own log, for a failure nobody else reports.
    void _log(const QString& area, const std::exception& e) const;
    // What the person reads of a failure: Catalan, with the library's own text logged.
    QString _shown(const std::exception& e) const;
    // The exit cover's own words and its "CANVIAR D'USUARI", laid over the picture.
    void _update_exit_overlay();
    void _cover_main_clicked();
    void _cover_close_clicked();
    void _watch_cartutx_folder();
    // Once per installation, on the entry cover: the folders ignore modes.
    void _warn_if_folders_readable();
    // The password check of login, deactivation and password change (waits,
    // counting, moving an older account over); nothing after an error box.
    std::optional<Unlock> _unlock(const UserRecord& user, const QString& password, const QString& title,
                                  const QString& area);
    void _log_refused_attempt(const UserRecord& user, const QString& what, const QString& refusal, int failures);
    void _offer_recovery_code(const UserRecord& user);
    void _take_back_own_pending_session(const UserRecord& user);
    // The session supervisor's news.
    void _engine_window_shown();
    void _session_ended(const QString& kept_aside, const QString& failure);
    void _stale_session_recovered(const QString& message);

    QMainWindow* root_;
    QFrame* container_ = nullptr;
    QPointer<QWidget> screen_;
    QString screen_name_;
    // The screen up now, as its own class (at most one is set).
    QPointer<LoginScreen> login_screen_;
    QPointer<CartutxScreen> cartutx_screen_;
    QPointer<CoverScreen> cover_screen_;
    Covers covers_;
    SessionSupervisor* session_;

    QList<UserRecord> users_;
    QList<Cartutx> cartutxos_;
    std::optional<UserRecord> current_user_;
    QString recovery_message_;
    // Why usuaris.db cannot be used; the login screen then offers no way to start afresh.
    QString users_db_error_;
    // What to do about it: restoring a copy only for a damaged file, never for
    // one in use or a folder that cannot be read (a copy may lose accounts).
    QString users_db_advice_;

    QHash<int, std::function<void()>> bindings_;

    // Cover state.
    std::function<void()> _cover_action;
    bool _on_final_cover = false;
    bool _frameless_fallback = false;
    QString exit_note_text_;
    bool exit_note_failed_ = false;
    // Whose session the exit cover closes, while it is up.
    QString session_name_;

    // Engine session, as the screens see it.
    bool _final_cover_prepared = false;
    bool _final_close_requested = false;
    bool ending_ = false;

    QFileSystemWatcher* cartutx_watcher_ = nullptr;
    QTimer* cartutx_reload_timer_ = nullptr;
    QSet<QString> warned_cartutx_errors_;
    QSet<QString> logged_cartutx_details_;
};
