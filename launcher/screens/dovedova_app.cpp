/*
 * Drives the launcher's main window: it opens the users database, then switches between the entry
 * cover, the login screen, the cartridge list and the exit cover by swapping the one widget held
 * in a container frame. Keys are matched against a per-screen bindings map from an
 * application-wide event filter, and closing the window is sent through safe_exit. A login passes
 * through _unlock, register_login, the recovery-code offer and the take-back of a pending session
 * before the cartridge list appears. Opening a cartridge hands over to SessionSupervisor, whose
 * signals hide the window, raise the exit cover and write its note. The flags _on_final_cover,
 * _final_cover_prepared and _final_close_requested decide whether the launcher ends once the
 * engine stops.
 */
#include "launcher/screens/dovedova_app.h"
#include "common/plural.h"

#include "common/errors.h"
#include "common/guarded_slot.h"
#include "common/file_util.h"
#include "common/message_box.h"
#include "common/motor_lock.h"
#include "common/window_placement.h"
#include "launcher/handover/launcher_log.h"
#include "launcher/handover/motor.h"
#include "launcher/screens/failure_sentences.h"
#include "launcher/accounts/session_marker.h"
#include "launcher/accounts/vault.h"
#include "launcher/handover/workspace.h"
#include "launcher/screens/cover_canvas.h"
#include "launcher/screens/failure_text.h"

#include <QApplication>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QKeyEvent>
#include <QMainWindow>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// How long the cartridge folder must stay quiet before the list is read again
// (a large file being copied in changes many times).
constexpr int CARTUTX_QUIET_MS = 400;

// Uses the same context name as the class, so these free helpers and the class's tr() strings
// translate together.
QString translated(const char* text) { return QCoreApplication::translate("DovedovaApp", text); }

// What to do about a users database that cannot be used. Only a file the
// check found damaged calls for a copy: one in use, or a folder that cannot
// be read, is fine as it is and a copy may be older.
QString damaged_users_db_advice()
{
    // Also the fallback in _show_users_unreadable when no advice has been recorded for the failure
    // being shown.
    return translated("No s'ha modificat res. Restaura una còpia de seguretat d'aquest fitxer abans de tornar a "
                      "obrir el programa.");
}

// Chooses by error_kind: USERS_DB_IN_USE asks to close the other program, "DatabaseError" gives
// the restore advice, and every other kind gets the ownership and permissions advice, which says
// no copy is needed.
QString users_db_advice(const std::exception& e)
{
    const QString kind = error_kind(e);
    if (kind == USERS_DB_IN_USE)
        return translated("No s'ha modificat res. Tanca el programa que el fa servir i torna a obrir aquest.");
    if (kind == QStringLiteral("DatabaseError")) return damaged_users_db_advice();
    return translated("No s'ha modificat res. Comprova que la carpeta USUARIS i el que conté siguin de l'usuari que "
                      "obre el programa i que els permisos li permetin llegir-los i escriure-hi; no cal restaurar "
                      "cap còpia.");
}

// Paragraphs of one message, each a whole sentence of its own; empty ones are left out.
QString paragraphs(const QStringList& parts)
{
    // Example: {"A", "", "B"} gives "A\n\nB"; a list whose parts are all empty gives an empty
    // string, which callers can pass on as is.
    QStringList kept;
    for (const QString& part : parts)
        if (!part.isEmpty()) kept << part;
    return kept.join(QStringLiteral("\n\n"));
}

}  // namespace

// On Unix, private means no group or other permission bits: mode 0700 gives true, 0750 gives
// false. On other platforms it always returns true, so the readable-folders warning can only come
// from Unix.
bool folder_is_private(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return true;  // nothing there to expose
    return (info.st_mode & 077) == 0;
#else
    Q_UNUSED(path);
    return true;
#endif
}

// A file on disk under root wins over the packaged resource. Example: root "/opt/b" and relative
// "covers/a.png" check "/opt/b/covers/a.png" and then ":/covers/a.png". If neither exists the
// result is an empty string, which _show_cover treats as "no picture".
QString resource_file(const QString& root, const QString& relative)
{
    const QString local = QDir(root).filePath(relative);
    if (QFileInfo(local).isFile()) return local;
    const QString packaged = QStringLiteral(":/") + relative;
    if (QFileInfo::exists(packaged)) return packaged;
    return QString();
}

// The object is parented to the main window, so it is destroyed together with it when
// _end_launcher deletes the window.
DovedovaApp::DovedovaApp(LauncherPaths launcher_paths, Covers covers, QMainWindow* root)
    : QObject(root), paths(std::move(launcher_paths)), root_(root), covers_(std::move(covers)),
      session_(new SessionSupervisor(paths, root, this))
{
    // From here on the accounts' and the hand-over's failures read as their sentences.
    install_failure_sentences();
    // Each dialog runner is a replaceable std::function. It builds a modal dialog over the main
    // window and returns std::nullopt when the dialog is cancelled, so callers only test the
    // optional.
    run_new_user_dialog = [this](bool import_allowed,
                                 const std::optional<NewUserDialog::Result>& typed) -> std::optional<NewUserDialog::Result> {
        NewUserDialog dialog(root_, import_allowed);
        // When the loop in new_user retries after a refusal, this refills the fields with what was
        // typed before.
        if (typed) dialog.fill(*typed);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.result_value();
    };
    run_password_dialog = [this]() -> std::optional<PasswordDialog::Result> {
        PasswordDialog dialog(root_, tr("Canviar contrasenya"), true);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.result_value();
    };
    run_recover_dialog = [this](const QString& name) -> std::optional<RecoverPasswordDialog::Result> {
        RecoverPasswordDialog dialog(root_, name);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.result_value();
    };
    run_recovery_code_dialog = [this](const UserRecord& user, const QString& code) {
        RecoveryCodeDialog dialog(root_, user.name, code);
        dialog.exec();
    };
    // The clock and the privacy probe are members too, so every time check and permission check
    // goes through one replaceable point.
    now_ms = [] { return QDateTime::currentMSecsSinceEpoch(); };
    private_mode_probe = folder_is_private;

    // The supervisor's signals drive the session's life: the engine window appears, the engine
    // starts closing, the session ends, or an old session is recovered.
    connect(session_, &SessionSupervisor::engine_window_shown, this, guarded(this, &DovedovaApp::_engine_window_shown));
    // Raises the exit cover as soon as the engine begins closing, before session_ended arrives
    // with the outcome of the data copy.
    connect(session_, &SessionSupervisor::engine_closing, this,
            guarded(this, &DovedovaApp::_prepare_final_cover_immediately));
    connect(session_, &SessionSupervisor::session_ended, this, guarded(this, &DovedovaApp::_session_ended));
    connect(session_, &SessionSupervisor::stale_session_recovered, this,
            guarded(this, &DovedovaApp::_stale_session_recovered));

    root_->setWindowTitle(LAUNCHER_APP_TITLE);
    root_->resize(1040, 780);
    root_->setMinimumSize(860, 650);
    root_->setStyleSheet(QStringLiteral(
        "QMainWindow { background: #f3f4f6; }"
        "QPushButton { font-family: 'Segoe UI'; font-size: 13pt; font-weight: bold; padding: 10px 14px;"
        "  background: #1f4f7a; color: white; border: none; border-radius: 4px; }"
        "QPushButton:hover { background: #2b6aa3; }"
        "QComboBox { font-family: 'Segoe UI'; font-size: 14pt; padding: 6px; }"
        "QTreeWidget { font-family: 'Segoe UI'; font-size: 14pt; background: white; }"
        "QTreeWidget::item { height: 36px; }"
        "QHeaderView::section { font-family: 'Segoe UI'; font-size: 13pt; font-weight: bold; padding: 6px; }"));

    // The container holds exactly one current screen at a time; clear_screen and _install_screen
    // swap that child.
    container_ = new QFrame(root_);
    container_->setStyleSheet(QStringLiteral("QFrame#container { background: #f3f4f6; }"));
    // The object name matches the QFrame#container selector set just above, so the grey background
    // applies to this frame and not to the frames nested in the screens.
    container_->setObjectName(QStringLiteral("container"));
    auto* layout = new QVBoxLayout(container_);
    layout->setContentsMargins(0, 0, 0, 0);
    // The container has no margins, so each screen fills the whole central area.
    root_->setCentralWidget(container_);

    // A failure here is kept in users_db_error_. That one value then blocks migration, pending
    // deactivations, session take-back, new users, the permissions warning and the switch-user
    // offer until the next start.
    try {
        init_users_db(paths);
    } catch (const std::exception& e) {
        users_db_error_ = _shown(e);
        users_db_advice_ = users_db_advice(e);
        _log(QStringLiteral("llista d'usuaris"), e);
        Messages::error(root_, QStringLiteral("Branvel"), paragraphs({users_db_error_, users_db_advice_}));
    }
    // Without a readable users database nobody can be told apart: nothing is
    // copied or taken back until it is mended.
    if (users_db_error_.isEmpty()) {
        try {
            // A failed migration copy only warns; logging in still works.
            prepare_initial_migration_copy(paths);
        } catch (const std::exception& e) {
            Messages::warning(root_, QStringLiteral("Branvel"),
                              tr("No he pogut preparar la còpia de les dades antigues:\n\n%1").arg(_shown(e)));
        }
        QStringList notes;
        try {
            // Deactivations left half done are finished quietly. Their notes, plus any text from
            // recovering a stale session, are joined one per line into recovery_message_, which
            // the next login screen shows once.
            notes = finish_pending_deactivations(paths);
        } catch (const std::exception& e) {
            _log(QStringLiteral("baixes pendents"), e);
        }
        const QString recovered = recover_stale_session(paths);
        if (!recovered.isEmpty()) notes << recovered;
        recovery_message_ = notes.join(QLatin1Char('\n'));
        // An engine left running by a launcher that was killed keeps its
        // session; its data is taken back as soon as it ends.
        if (read_session_marker(paths) && live_motor_pid(paths.motor_dir())) session_->watch_foreign_engine();
    }

    // Filtering at application level lets the launcher see key presses from any child widget and
    // the main window's close event. The destructor removes the filter again.
    qApp->installEventFilter(this);
    // Falls through to the login screen when there is no usable entry picture.
    show_entry_cover();
    // Once the cover is up; a test sets its probe before events run.
    QTimer::singleShot(0, this, &DovedovaApp::_warn_if_folders_readable);
}

// Both helpers only supply paths, so that every failure is logged or worded against the launcher's
// folders.
void DovedovaApp::_log(const QString& area, const std::exception& e) const { log_failure(paths, area, e); }

QString DovedovaApp::_shown(const std::exception& e) const { return shown_failure(paths, e); }

// Without this the application filter would keep calling into a destroyed object.
DovedovaApp::~DovedovaApp() { qApp->removeEventFilter(this); }

// ---------- screens and keys ----------

void DovedovaApp::clear_screen()
{
    // The screen is hidden and detached at once, but only deleted later. A screen whose own signal
    // led here is then not destroyed while that call is still running.
    if (screen_) {
        screen_->hide();
        screen_->setParent(nullptr);
        screen_->deleteLater();
    }
    // The typed pointers are reset as well, so every accessor below returns nullptr until a new
    // screen of that kind is installed.
    screen_ = nullptr;
    screen_name_.clear();
    login_screen_ = nullptr;
    cartutx_screen_ = nullptr;
    cover_screen_ = nullptr;
}

// Callers set the matching typed pointer (login_screen_, cartutx_screen_, cover_screen_) right
// after this call.
void DovedovaApp::_install_screen(QWidget* screen, const QString& name)
{
    screen_ = screen;
    screen_->setObjectName(name);
    screen_name_ = name;
    container_->layout()->addWidget(screen_);
}

// Each accessor returns nullptr unless its screen is the current one, which is why callers test
// them before use.
QLineEdit* DovedovaApp::password_field() const { return login_screen_ ? login_screen_->password_field() : nullptr; }
QComboBox* DovedovaApp::user_combo() const { return login_screen_ ? login_screen_->user_combo() : nullptr; }
QTreeWidget* DovedovaApp::cartutx_list() const { return cartutx_screen_ ? cartutx_screen_->list() : nullptr; }
QLabel* DovedovaApp::status_line() const { return cartutx_screen_ ? cartutx_screen_->status_line() : nullptr; }
CoverCanvas* DovedovaApp::cover_canvas() const { return cover_screen_ ? cover_screen_->canvas() : nullptr; }
std::optional<CoverGeom> DovedovaApp::cover_geom() const
{
    return cover_screen_ ? cover_screen_->geom() : std::nullopt;
}
QPushButton* DovedovaApp::switch_user_button() const
{
    return cover_screen_ ? cover_screen_->switch_user_button() : nullptr;
}

// Every screen calls _unbind_keys before binding its own keys, so bindings from an earlier screen
// never stay active.
void DovedovaApp::_bind(int key, std::function<void()> action) { bindings_.insert(key, std::move(action)); }
void DovedovaApp::_unbind_keys() { bindings_.clear(); }

bool DovedovaApp::eventFilter(QObject* watched, QEvent* event)
{
    // Keys are handled only for widgets in the main window and only while no modal dialog is open,
    // so dialogs and other windows keep their own keys.
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != root_ || QApplication::activeModalWidget()) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return or Enter in the cartridge list opens the selection whatever is bound, so the tree
        // cannot swallow the key.
        if (cartutx_list() && watched == cartutx_list() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            open_selected();
            return true;
        }
        if (bindings_.contains(key)) {
            // A copy is called, not the stored function: an action can rebuild the screen and
            // clear bindings_, which would otherwise destroy the function while it runs.
            const auto action = bindings_.value(key);
            action();
            return true;
        }
        return false;
    }
    // The window never closes on its own. The close is ignored and safe_exit decides between
    // warning, the exit cover and ending.
    if (watched == root_ && event->type() == QEvent::Close) {
        event->ignore();
        if (session_->handing_over()) return true;  // the data is on its way: the window stays until it has arrived
        safe_exit();
        return true;
    }
    return false;
}

// ending_ makes this run once, although cover clicks, session end and close requests can each
// reach it.
void DovedovaApp::_end_launcher()
{
    if (ending_) return;
    ending_ = true;
    session_->stop();
    _unbind_keys();
    // Deleting the window later also deletes this object, its child.
    root_->deleteLater();
}

// ---------- login ----------

void DovedovaApp::show_login()
{
    // Returning to login drops everything tied to the last session: the exit note, the session
    // name and the logged-in user.
    _on_final_cover = false;
    // What the exit cover said belonged to the session that ended.
    exit_note_text_.clear();
    exit_note_failed_ = false;
    session_name_.clear();
    current_user_.reset();
    clear_screen();
    _unbind_keys();
    // Starts from the constructor's error, so a database that failed at start is never read again
    // in this run.
    QString unreadable = users_db_error_;
    users_.clear();
    if (unreadable.isEmpty()) {
        try {
            users_ = list_users(paths);
        } catch (const std::exception& e) {
            unreadable = _shown(e);
            users_db_advice_ = users_db_advice(e);
            _log(QStringLiteral("llista d'usuaris"), e);
        }
    }

    // The screen is built before the error and empty checks, so those states are shown inside the
    // login screen itself.
    auto* screen = new LoginScreen(container_);
    _install_screen(screen, QStringLiteral("login"));
    login_screen_ = screen;
    connect(screen, &LoginScreen::login_requested, this, guarded(this, &DovedovaApp::login));
    connect(screen, &LoginScreen::new_user_requested, this, guarded(this, &DovedovaApp::new_user));
    connect(screen, &LoginScreen::deactivate_requested, this, guarded(this, &DovedovaApp::deactivate_selected_user));
    connect(screen, &LoginScreen::forgot_password_requested, this, guarded(this, &DovedovaApp::forgot_password));
    connect(screen, &LoginScreen::exit_requested, this, guarded(this, &DovedovaApp::safe_exit));

    if (!unreadable.isEmpty()) {
        _show_users_unreadable(screen, unreadable);
        return;
    }
    // With no users no key is bound, since bindings were cleared above, so Escape does nothing
    // here.
    if (users_.isEmpty()) {
        screen->show_no_users();
        return;
    }
    // The recovery message is shown only on the first login screen that lists users, and is then
    // cleared.
    screen->show_users(users_, now_ms, recovery_message_);
    recovery_message_.clear();

    _bind(Qt::Key_Return, [this] { _login_return(); });
    _bind(Qt::Key_Enter, [this] { _login_return(); });
    _bind(Qt::Key_Escape, [this] { safe_exit(); });
    screen->password_field()->setFocus();
}

// Only Escape, to exit, is bound here; Return has nothing to log in to.
void DovedovaApp::_show_users_unreadable(LoginScreen* screen, const QString& detail)
{
    screen->show_unreadable(
        paragraphs({detail, users_db_advice_.isEmpty() ? damaged_users_db_advice() : users_db_advice_}));
    _bind(Qt::Key_Escape, [this] { safe_exit(); });
}

// Return does nothing once someone is logged in or when the login screen is gone.
void DovedovaApp::_login_return()
{
    if (!current_user_ && password_field()) login();
}

// The order matters: look up the name, check the password, register the login, and only then set
// current_user_. Any failure before that leaves the person on the login screen.
void DovedovaApp::login()
{
    if (!user_combo() || !password_field()) return;
    std::optional<UserRecord> user;
    try {
        user = get_user_by_name(paths, user_combo()->currentText());
    } catch (const std::exception& e) {
        Messages::error(root_, tr("Entrada"), _shown(e));
        return;
    }
    if (!user) {
        Messages::warning(root_, tr("Entrada"), tr("Usuari incorrecte."));
        return;
    }
    // An empty result means the check itself failed and its error was already shown, so only the
    // typed password is cleared.
    const auto checked = _unlock(*user, password_field()->text(), tr("Entrada"), QStringLiteral("entrada"));
    if (!checked) {
        if (password_field()) password_field()->clear();
        return;
    }
    const Unlock& unlocked = *checked;
    // A refusal (wrong password, or a wait after earlier failures) comes back with a null user and
    // the text to show.
    if (!unlocked.user) {
        password_field()->clear();
        Messages::warning(root_, tr("Entrada"), unlocked.refusal);
        if (password_field()) password_field()->setFocus();
        return;
    }
    // If the login cannot be registered, current_user_ stays unset and the cartridge list is not
    // opened.
    try {
        register_login(paths, *unlocked.user);
    } catch (const std::exception& e) {
        Messages::error(root_, tr("Entrada"), _shown(e));
        return;
    }
    current_user_ = unlocked.user;
    password_field()->clear();
    if (unlocked.moved_over)
        Messages::information(root_, tr("Entrada"),
                              tr("Les dades de %1 ara es guarden xifrades: només les obren la seva "
                                 "contrasenya i el codi de recuperació que es mostra a continuació.")
                                  .arg(current_user_->name));
    // The recovery code is offered before the cartridge list, then any of this person's data left
    // in MOTOR is sealed.
    _offer_recovery_code(*current_user_);
    _take_back_own_pending_session(*current_user_);
    show_cartutxos();
}

// Returns std::nullopt only when unlock_user throws, after showing the error. A refusal is
// returned as an Unlock with a null user, after being logged with its count of failures in a row.
std::optional<Unlock> DovedovaApp::_unlock(const UserRecord& user, const QString& password, const QString& title,
                                          const QString& area)
{
    try {
        Unlock unlocked = unlock_user(paths, user, password, now_ms());
        if (!unlocked.user) _log_refused_attempt(user, area, unlocked.refusal, unlocked.failures);
        return unlocked;
    } catch (const std::exception& e) {
        // A failure of the hash or of the key itself is not a wrong password: say so.
        _log(area, e);
        Messages::error(root_, title, tr("No s'ha pogut comprovar la contrasenya:\n\n%1").arg(_shown(e)));
        return std::nullopt;
    }
}

// Only the first line of the refusal is logged. Example: refusal "A\nB" after 3 failures gives "id
// (name): A Intents fallits seguits: 3.".
void DovedovaApp::_log_refused_attempt(const UserRecord& user, const QString& what, const QString& refusal, int failures)
{
    // Who and why, never what was typed.
    append_launcher_log(paths, QDateTime::currentDateTime(), what, QStringLiteral("IntentRebutjat"),
                        QStringLiteral("%1 (%2): %3 Intents fallits seguits: %4.")
                            .arg(user.user_id, user.name, refusal.section(QLatin1Char('\n'), 0, 0))
                            .arg(failures));
}

// A new code is made and shown only when recovery_code_to_show says one is due. It is marked as
// shown only after the dialog has been closed; any error on the way is reported in a message box.
void DovedovaApp::_offer_recovery_code(const UserRecord& user)
{
    try {
        if (!recovery_code_to_show(paths, user.user_id)) return;
        const QString code = new_recovery_code(paths, user);
        run_recovery_code_dialog(user, code);
        mark_recovery_code_shown(paths, user.user_id);
    } catch (const std::exception& e) {
        Messages::error(root_, tr("Codi de recuperació"), _shown(e));
    }
}

// Sealing happens only when the session marker names this user and no engine process is alive; a
// running engine keeps its data.
void DovedovaApp::_take_back_own_pending_session(const UserRecord& user)
{
    // A session of this person cut short waited in MOTOR for their key: seal it now.
    if (read_session_marker(paths) != user.user_id || live_motor_pid(paths.motor_dir())) return;
    try {
        save_user_workspace(paths, user);
        Messages::information(root_, tr("Entrada"), tr("S'han recuperat les dades pendents de %1.").arg(user.name));
    } catch (const std::exception& e) {
        Messages::warning(root_, tr("Entrada"),
                          tr("No s'han pogut guardar les dades de la sessió anterior de %1:\n\n%2")
                              .arg(user.name, _shown(e)));
    }
}

// A failed lookup is treated the same as no user being selected.
void DovedovaApp::forgot_password()
{
    const QString title = tr("He oblidat la contrasenya");
    std::optional<UserRecord> user;
    try {
        if (user_combo()) user = get_user_by_name(paths, user_combo()->currentText());
    } catch (const std::exception&) {
    }
    if (!user) {
        Messages::warning(root_, title, tr("Selecciona un usuari."));
        return;
    }
    const auto result = run_recover_dialog(user->name);
    if (!result) return;
    Unlock reset;
    try {
        // The new password is set only if the recovery code is accepted; a refusal comes back like
        // a login refusal and is logged under "recuperació".
        reset = reset_password_with_recovery_code(paths, *user, result->code, result->new_password, now_ms());
    } catch (const std::exception& e) {
        Messages::error(root_, title, _shown(e));
        return;
    }
    if (!reset.user) {
        _log_refused_attempt(*user, QStringLiteral("recuperació"), reset.refusal, reset.failures);
        Messages::warning(root_, title, reset.refusal);
        return;
    }
    Messages::information(root_, title, tr("Contrasenya canviada. Ja pots entrar amb la contrasenya nova."));
    if (password_field()) {
        password_field()->clear();
        password_field()->setFocus();
    }
}

// The check is skipped when the users database is unusable, and after a warning once the marker
// file exists. Each existing folder is first made private if possible and then probed; only
// folders that stay open are listed.
void DovedovaApp::_warn_if_folders_readable()
{
    if (!users_db_error_.isEmpty()) return;
    const QString marker = QDir(paths.users_dir()).filePath(QStringLiteral("avis_permisos_mostrat.txt"));
    if (QFileInfo::exists(marker)) return;
    QStringList open;
    for (const QString& folder : {paths.users_dir(), paths.motor_dir()}) {
        if (!QFileInfo(folder).isDir()) continue;
        try {
            make_private(folder);
        } catch (const std::exception&) {
        }
        // The probe runs after make_private, so a disk that keeps permissions passes and only
        // disks that ignore them are reported.
        if (!private_mode_probe(folder)) open << QDir::toNativeSeparators(folder);
    }
    if (open.isEmpty()) return;
    Messages::warning(root_, QStringLiteral("Branvel"),
                      tr("Aquest disc no guarda permisos (per exemple, un disc exFAT o una carpeta de "
                         "xarxa): altres comptes d'aquest ordinador poden llegir els fitxers de:\n\n%1\n\n"
                         "Les dades de cada usuari estan xifrades i sense la seva contrasenya continuen "
                         "sent illegibles, però mentre BRANVEL és obert les dades de la sessió són sense "
                         "xifrar a la carpeta MOTOR.")
                          .arg(open.join(QLatin1Char('\n'))));
    try {
        // The marker is written through a temporary file, and only after the warning has been
        // shown.
        write_file_atomic(marker, marker + QStringLiteral(".tmp"), now_text().toUtf8());
    } catch (const std::exception&) {
        // Said again at the next start.
    }
}

void DovedovaApp::new_user()
{
    // New users cannot be created while the users database is unusable.
    if (!users_db_error_.isEmpty()) return;
    bool import_allowed = false;
    try {
        // If the check throws, it is logged and the import box is simply not offered.
        import_allowed = migration_import_available(paths);
    } catch (const std::exception& e) {
        _log(QStringLiteral("nou usuari"), e);
    }
    UserRecord user;
    QString motor_left;
    // A refusal (a name already taken) opens the dialog again with what was
    // typed, so nothing has to be typed twice.
    std::optional<NewUserDialog::Result> typed;
    // Loops until create_user succeeds or the dialog is cancelled; a cancel leaves nothing
    // created.
    for (;;) {
        const auto result = run_new_user_dialog(import_allowed, typed);
        if (!result) return;
        try {
            // Data is imported only when the import was offered and the box was ticked.
            user = create_user(paths, result->name, result->password, import_allowed && result->import_data);
        } catch (const std::exception& e) {
            Messages::error(root_, tr("Nou usuari"), _shown(e));
            typed = result;
            continue;
        }
        break;
    }
    try {
        // Whatever clearing MOTOR reports, or the text of its failure, becomes a second paragraph
        // of the success message.
        motor_left = clear_motor_after_new_user(paths);
    } catch (const std::exception& e) {
        _log(QStringLiteral("nou usuari"), e);
        motor_left = _shown(e);
    }
    Messages::information(root_, tr("Nou usuari"),
                          paragraphs({tr("Usuari %1 creat correctament.").arg(user.name), motor_left}));
    _offer_recovery_code(user);
    // The login screen is rebuilt so the new name appears, and then that name is selected.
    show_login();
    if (user_combo()) {
        const int index = user_combo()->findText(user.name);
        if (index >= 0) user_combo()->setCurrentIndex(index);
    }
    if (password_field()) password_field()->setFocus();
}

// Asks for confirmation twice, with the user's password checked in between; nothing changes unless
// all three steps pass.
void DovedovaApp::deactivate_selected_user()
{
    std::optional<UserRecord> user;
    try {
        if (user_combo()) user = get_user_by_name(paths, user_combo()->currentText());
    } catch (const std::exception& e) {
        _log(QStringLiteral("donar de baixa"), e);
        Messages::error(root_, tr("Donar de baixa"),
                        tr("No s'ha pogut llegir la llista d'usuaris:\n\n%1").arg(_shown(e)));
        return;
    }
    if (!user) {
        Messages::warning(root_, tr("Donar de baixa"), tr("Selecciona un usuari."));
        return;
    }
    if (!Messages::ask_yes_no(root_, tr("Donar de baixa usuari"),
                              tr("Vols donar de baixa l'usuari:\n\n%1\n\nDeixarà de sortir a la pantalla "
                                 "d'entrada.\nLes seves dades es guardaran a USUARIS\\_BAIXES per seguretat.")
                                  .arg(user->name)))
        return;
    const auto password = Messages::ask_text(root_, tr("Confirmar contrasenya"),
                                             tr("Escriu la contrasenya de %1:").arg(user->name), QString(), true);
    if (!password) return;
    const auto unlocked = _unlock(*user, *password, tr("Donar de baixa"), QStringLiteral("baixa"));
    if (!unlocked) return;
    // When the refusal is a wait, its own text is shown; any other refusal gets a plain "wrong
    // password" text.
    if (!unlocked->user) {
        Messages::warning(root_, tr("Donar de baixa"),
                          unlocked->waiting ? unlocked->refusal
                                            : tr("La contrasenya no és correcta. No s'ha fet cap canvi."));
        return;
    }
    if (!Messages::ask_yes_no(root_, tr("ÚLTIMA CONFIRMACIÓ"),
                              tr("Confirmes la BAIXA de %1?\n\nDesprés ja no podrà entrar amb aquest usuari.")
                                  .arg(user->name)))
        return;
    try {
        // The result may hold the path of a backup archive; when it does, the path is shown as a
        // second paragraph.
        const auto archive = deactivate_user(paths, *user);
        const QString done = tr("%1 s'ha donat de baixa correctament.").arg(user->name);
        Messages::information(
            root_, tr("Usuari donat de baixa"),
            archive ? paragraphs({done, tr("Còpia de seguretat:\n%1")
                                            .arg(QDir::toNativeSeparators(QFileInfo(*archive).absoluteFilePath()))})
                    : done);
    } catch (const std::exception& e) {
        Messages::error(root_, tr("Donar de baixa"), tr("No s'ha pogut donar de baixa l'usuari:\n\n%1").arg(_shown(e)));
        return;
    }
    show_login();
}

// ---------- cartridges ----------

void DovedovaApp::show_cartutxos()
{
    // The cartridge list is only for a logged-in user; without one this falls back to the login
    // screen.
    if (!current_user_) {
        show_login();
        return;
    }
    _unbind_keys();
    clear_screen();
    auto* screen = new CartutxScreen(current_user_->name, container_);
    _install_screen(screen, QStringLiteral("cartutxos"));
    cartutx_screen_ = screen;
    connect(screen, &CartutxScreen::open_requested, this, guarded(this, &DovedovaApp::open_selected));
    connect(screen, &CartutxScreen::change_password_requested, this,
            guarded(this, &DovedovaApp::change_current_password));
    connect(screen, &CartutxScreen::exit_requested, this, guarded(this, &DovedovaApp::safe_exit));
    connect(screen, &CartutxScreen::logout_requested, this, guarded(this, &DovedovaApp::logout));
    screen->show();

    // The list is filled only after the screen is shown, and Escape then logs out.
    reload_cartutxos();
    _bind(Qt::Key_Escape, [this] { logout(); });
}

void DovedovaApp::_watch_cartutx_folder()
{
    // The folder, for files added, removed or renamed, and each file in it,
    // for one still being copied: a reload waits until they are quiet.
    if (!cartutx_watcher_) {
        // The watcher and the timer are created once and reused each time the list is reloaded.
        cartutx_watcher_ = new QFileSystemWatcher(this);
        cartutx_reload_timer_ = new QTimer(this);
        cartutx_reload_timer_->setSingleShot(true);
        cartutx_reload_timer_->setInterval(CARTUTX_QUIET_MS);
        connect(cartutx_reload_timer_, &QTimer::timeout, this, guarded([this] {
            if (cartutx_screen_) reload_cartutxos();
        }));
        // Every change restarts the single-shot timer, so a reload runs CARTUTX_QUIET_MS after the
        // last change: ten changes 100 ms apart lead to one reload.
        const auto changed = [this] { cartutx_reload_timer_->start(); };
        connect(cartutx_watcher_, &QFileSystemWatcher::directoryChanged, this, guarded(changed));
        connect(cartutx_watcher_, &QFileSystemWatcher::fileChanged, this, guarded(changed));
    }
    // All watched paths are dropped and added again, so deleted files stop being watched and new
    // ones start being watched.
    const QStringList watched = cartutx_watcher_->files() + cartutx_watcher_->directories();
    if (!watched.isEmpty()) cartutx_watcher_->removePaths(watched);
    if (!QFileInfo(paths.cartutxos_dir()).isDir()) return;
    QStringList wanted{paths.cartutxos_dir()};
    for (const QFileInfo& info : QDir(paths.cartutxos_dir()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        wanted << info.absoluteFilePath();
    cartutx_watcher_->addPaths(wanted);
}

// Works only while the cartridge screen is current.
void DovedovaApp::reload_cartutxos()
{
    if (!cartutx_screen_) return;
    // A reload while the list is shown keeps the row the person chose.
    QString kept;
    if (const auto chosen = selected()) kept = QFileInfo(chosen->path).fileName();
    // A first fill is when the list is empty and has never been filled; that case selects the last
    // cartridge used instead of the current row.
    const bool first_fill = cartutx_screen_->list()->topLevelItemCount() == 0 && cartutx_screen_->never_filled();
    _watch_cartutx_folder();
    const CartutxScan scan = scan_cartutxos(paths);
    // Each scan detail is logged once per launcher run, however often the folder is rescanned.
    for (const QString& detail : scan.details)
        if (!logged_cartutx_details_.contains(detail)) {
            logged_cartutx_details_.insert(detail);
            append_launcher_log(paths, QDateTime::currentDateTime(), QStringLiteral("cartutxos"),
                                QStringLiteral("CartutxIncorrecte"), detail);
        }
    cartutxos_ = scan.good;
    // The person's last diet, so that Enter never changes it by accident.
    int preselected = 0;
    // Example: the row "b.crt" is chosen, and a reload finds [a.crt, b.crt] and selects index 1.
    // If "b.crt" has gone, index 0 is selected. An empty last_cartutx also leaves index 0.
    if (!first_fill && !kept.isEmpty()) {
        for (int i = 0; i < cartutxos_.size(); ++i)
            if (QFileInfo(cartutxos_[i].path).fileName() == kept) preselected = i;
    } else if (current_user_ && !cartutxos_.isEmpty()) {
        try {
            const QString last = last_cartutx(paths, *current_user_);
            for (int i = 0; i < cartutxos_.size(); ++i)
                if (!last.isEmpty() && QFileInfo(cartutxos_[i].path).fileName() == last) preselected = i;
        } catch (const std::exception& e) {
            _log(QStringLiteral("darrera dieta"), e);
        }
    }
    cartutx_screen_->fill(cartutxos_, preselected);
    // With errors the status reads like "3 cartutxos correctes · 2 amb error".
    const QString good = count_text(cartutxos_.size(), tr("cartutx correcte"), tr("cartutxos correctes"));
    QString status = good;
    if (!scan.errors.isEmpty()) {
        status = tr("%1 · %2 amb error").arg(good).arg(scan.errors.size());
        // Told once per launcher run and file: a family logging in one after
        // another is not warned at every login about the same broken file.
        QStringList fresh;
        for (const QString& error : scan.errors)
            if (!warned_cartutx_errors_.contains(error)) fresh << error;
        // Every new error is marked as warned, but the message lists at most the first 12 of them.
        if (!fresh.isEmpty()) {
            for (const QString& error : fresh) warned_cartutx_errors_.insert(error);
            Messages::warning(root_, tr("Cartutxos amb error"),
                              tr("S'han trobat cartutxos que no es poden utilitzar:\n\n%1")
                                  .arg(fresh.mid(0, 12).join(QLatin1Char('\n'))));
        }
    }
    if (cartutx_screen_) {
        cartutx_screen_->set_status(status);
        cartutx_screen_->list()->setFocus();
    }
}

std::optional<Cartutx> DovedovaApp::selected() const
{
    return cartutx_screen_ ? cartutx_screen_->selected() : std::nullopt;
}

// The current password is checked with _unlock, so refusals and waits are logged and shown as at
// login, before the new one is stored.
void DovedovaApp::change_current_password()
{
    if (!current_user_) return;
    const auto result = run_password_dialog();
    if (!result) return;
    const auto unlocked = _unlock(*current_user_, result->current, tr("Contrasenya"), QStringLiteral("contrasenya"));
    if (!unlocked) return;
    if (!unlocked->user) {
        Messages::warning(root_, tr("Contrasenya"),
                          unlocked->waiting ? unlocked->refusal : tr("La contrasenya actual no és correcta."));
        return;
    }
    try {
        change_password(paths, *current_user_, result->new_password);
    } catch (const std::exception& e) {
        Messages::error(root_, tr("Contrasenya"), _shown(e));
        return;
    }
    Messages::information(root_, tr("Contrasenya"), tr("Contrasenya canviada."));
}

// Logging out is refused while the engine runs, so the session's data is not left with no owner on
// screen.
void DovedovaApp::logout()
{
    if (motor_running()) {
        Messages::warning(root_, QStringLiteral("Branvel"), tr("Primer has de sortir de BRANVEL."));
        return;
    }
    current_user_.reset();
    show_login();
}

// With the engine running it only warns. On the exit cover it ends the launcher; anywhere else it
// shows the exit cover first.
void DovedovaApp::safe_exit()
{
    if (motor_running()) {
        Messages::warning(root_, QStringLiteral("Branvel"),
                          tr("Primer has de sortir de BRANVEL perquè es guardin bé les dades."));
        return;
    }
    if (_on_final_cover) {
        _end_launcher();
        return;
    }
    show_exit_cover();
}

// ---------- covers ----------

void DovedovaApp::show_entry_cover()
{
    // Without a usable entry picture the launcher goes straight to login.
    if (!_show_cover(covers_.entry, ENTRY_MAIN_AREA, [this] { enter_from_cover(); }, false)) enter_from_cover();
}

void DovedovaApp::show_exit_cover()
{
    if (motor_running()) {
        Messages::warning(root_, QStringLiteral("Branvel"),
                          tr("Primer has de sortir de BRANVEL perquè es guardin bé les dades."));
        return;
    }
    // Without a usable exit picture the launcher ends at once.
    if (!_show_cover(covers_.exit, EXIT_MAIN_AREA, [this] { _request_close_from_final(); }, true)) _end_launcher();
}

// Returns false for an empty, missing or unreadable picture before touching the current screen, so
// the caller's fallback runs from the screen that was already there.
bool DovedovaApp::_show_cover(const QString& picture, CoverBox main_area, std::function<void()> action, bool final)
{
    if (picture.isEmpty() || !QFileInfo::exists(picture)) return false;
    QImage image(picture);
    if (image.isNull()) return false;
    image = image.convertToFormat(QImage::Format_RGB888);

    clear_screen();
    _unbind_keys();
    // _on_final_cover is set before the window changes, because safe_exit and the close area read
    // it to choose between ending and showing this cover.
    _on_final_cover = final;
    _set_cover_window();
    _cover_action = std::move(action);

    auto* screen = new CoverScreen(image, main_area, final, container_);
    _install_screen(screen, QStringLiteral("cover"));
    cover_screen_ = screen;
    connect(screen, &CoverScreen::main_area_clicked, this, guarded(this, &DovedovaApp::_cover_main_clicked));
    connect(screen, &CoverScreen::close_area_clicked, this, guarded(this, &DovedovaApp::_cover_close_clicked));
    connect(screen, &CoverScreen::switch_user_clicked, this, guarded(this, &DovedovaApp::switch_user));
    if (final) _update_exit_overlay();
    screen->show();
    screen->canvas()->setFocus();

    // On both covers Return and Enter run the cover's action; Escape runs it on the exit cover and
    // moves to the exit cover from the entry cover.
    _bind(Qt::Key_Return, [this] { if (_cover_action) _cover_action(); });
    _bind(Qt::Key_Enter, [this] { if (_cover_action) _cover_action(); });
    if (final) _bind(Qt::Key_Escape, [this] { if (_cover_action) _cover_action(); });
    else _bind(Qt::Key_Escape, [this] { show_exit_cover(); });

    // Rendering runs once the event loop resumes, after the screen has been shown.
    QTimer::singleShot(0, screen, &CoverScreen::render);
    return true;
}

// The exit note is pushed on each change of session state, and the switch-user flag is worked out
// again each time.
void DovedovaApp::_update_exit_overlay()
{
    if (!cover_screen_) return;
    // "CANVIAR D'USUARI" only once the session's data is home (or known not
    // to be), and only for a launcher that goes on.
    cover_screen_->set_exit_state(exit_note_text_, exit_note_failed_,
                                  !session_name_.isEmpty() && !motor_running() && !_final_close_requested &&
                                      users_db_error_.isEmpty());
}

// Ignored while the engine runs, after a close was requested, or when no session took place; the
// overlay hides the button in the same cases.
void DovedovaApp::switch_user()
{
    if (motor_running() || _final_close_requested || session_name_.isEmpty()) return;
    // Drops the stay-on-top flag set when the exit cover was raised over the engine.
    if (root_->windowFlags() & Qt::WindowStaysOnTopHint) root_->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    _restore_normal_window();
    show_login();
}

// On the entry cover the close area leads to the exit cover; on the exit cover it runs the cover's
// action, or ends when there is none.
void DovedovaApp::_cover_close_clicked()
{
    if (!_on_final_cover) {
        show_exit_cover();
        return;
    }
    if (_cover_action) _cover_action();
    else _end_launcher();
}

void DovedovaApp::_cover_main_clicked()
{
    if (_cover_action) _cover_action();
}

// Pointer moves are passed to the cover screen only while a cover is shown.
void DovedovaApp::_cover_motion(QPointF p)
{
    if (cover_screen_) cover_screen_->pointer_moved(p);
}

// Leaving a cover goes back to a normal window before the login screen is built.
void DovedovaApp::enter_from_cover()
{
    _unbind_keys();
    _restore_normal_window();
    show_login();
}

// If the window does not report full screen at once, the frameless fallback is used straight away.
void DovedovaApp::_set_cover_window()
{
    root_->showFullScreen();
    if (!(root_->windowState() & Qt::WindowFullScreen)) {
        _cover_fallback_window();
        return;
    }
    // Without a window manager (a bare X server, a kiosk session) the request
    // goes unanswered although the toolkit reports the state: a little later,
    // if the window still does not cover the screen, do it by hand. Checked
    // from a timer, not by waiting here, since a click on a cover runs this.
    QTimer::singleShot(400, root_, [this] {
        // The fallback runs only if a cover is still up, the fallback is not already active, and
        // the frame does not fill the screen as checked by fills_area.
        QScreen* screen = root_->screen() ? root_->screen() : QGuiApplication::primaryScreen();
        if (on_cover() && !_frameless_fallback && screen && !fills_area(root_->frameGeometry(), screen->geometry(), 8))
            _cover_fallback_window();
    });
}

// Full screen is faked: the full-screen state is cleared, the frame removed and the window sized
// to the screen. show() is needed because changing window flags hides a visible window.
void DovedovaApp::_cover_fallback_window()
{
    QScreen* screen = root_->screen() ? root_->screen() : QGuiApplication::primaryScreen();
    root_->setWindowState(root_->windowState() & ~Qt::WindowFullScreen);
    root_->setWindowFlag(Qt::FramelessWindowHint, true);
    _frameless_fallback = true;
    if (screen) root_->setGeometry(screen->geometry());
    root_->show();
}

// Undoes both full screen and the frameless fallback, then maximizes 50 ms later, once the normal
// state has been applied.
void DovedovaApp::_restore_normal_window()
{
    root_->showNormal();
    if (_frameless_fallback) {
        root_->setWindowFlag(Qt::FramelessWindowHint, false);
        _frameless_fallback = false;
        root_->show();
    }
    root_->setWindowTitle(LAUNCHER_APP_TITLE);
    QTimer::singleShot(50, root_, [root = root_] { maximize_window(root); });
}

// ---------- engine session ----------

void DovedovaApp::open_selected()
{
    // Ignored while an engine runs or data is being handed over, so a second session cannot start.
    if (motor_running() || session_->handing_over()) return;
    if (!current_user_) {
        show_login();
        return;
    }
    const auto chosen = selected();
    if (!chosen) {
        Messages::information(root_, QStringLiteral("Branvel"), tr("Selecciona primer una dieta."));
        return;
    }
    // start returns a failure only when the session did not begin. Its not_returned text, when
    // present, is added to every kind of message below.
    if (const auto failure = session_->start(*current_user_, chosen->path)) {
        const QString not_returned =
            failure->not_returned ? tr("A més, les dades no s'han pogut tornar a la carpeta de l'usuari (%1). Es "
                                       "tornarà a provar en obrir el programa.")
                                        .arg(*failure->not_returned)
                                  : QString();
        switch (failure->kind) {
        case SessionSupervisor::StartFailure::Kind::EngineRunning:
            // Someone else's session: their window was asked to come forward;
            // once this box is answered it is asked again, over this window.
            Messages::warning(root_, QStringLiteral("Branvel"), paragraphs({failure->text, not_returned}));
            request_motor_to_front(paths);
            break;
        case SessionSupervisor::StartFailure::Kind::Permission:
            Messages::error(root_, QStringLiteral("Branvel"),
                            paragraphs({tr("No puc preparar les dades o el cartutx.\n\nComprova que BRANVEL no "
                                           "estigui ja obert."),
                                        not_returned}));
            break;
        case SessionSupervisor::StartFailure::Kind::Other:
            Messages::error(root_, QStringLiteral("Branvel - Dovedova"),
                            paragraphs({tr("No s'ha pogut engegar el motor:\n\n%1").arg(failure->text), not_returned}));
            break;
        }
        return;
    }
    try {
        // The last cartridge is remembered only after a successful start; a failure to store it is
        // just logged.
        remember_last_cartutx(paths, *current_user_, QFileInfo(chosen->path).fileName());
    } catch (const std::exception& e) {
        _log(QStringLiteral("darrera dieta"), e);
    }
    if (cartutx_screen_)
        cartutx_screen_->set_status(tr("%1 · BRANVEL obert: %2").arg(current_user_->name, chosen->visible_name()));
    // A new session resets the flags and the note of the previous exit cover.
    _final_cover_prepared = false;
    _final_close_requested = false;
    session_name_ = current_user_->name;
    exit_note_text_.clear();
    exit_note_failed_ = false;
}

void DovedovaApp::_stale_session_recovered(const QString& message)
{
    // The message is shown on the login screen if that screen accepts it; otherwise it is kept for
    // the next show_login.
    if (!login_screen_ || !login_screen_->tell_recovery(message)) recovery_message_ = message;
}

// The launcher window stays hidden while the engine's window is up; a cover or session end shows
// it again.
void DovedovaApp::_engine_window_shown() { root_->hide(); }

// Data kept aside replaces any take-back failure as the reason, since it was never copied to the
// user's folder.
void DovedovaApp::_session_ended(const QString& kept_aside, const QString& take_back_failure)
{
    QString failure = take_back_failure;
    if (!kept_aside.isEmpty())
        failure = tr("Les dades de la carpeta MOTOR no eren les que s'hi havien lliurat: no s'han copiat a la teva "
                     "carpeta i s'han apartat a %1.")
                      .arg(QDir::toNativeSeparators(kept_aside));
    exit_note_failed_ = !failure.isEmpty();
    // The note names the person only when a session was started from this launcher.
    if (!session_name_.isEmpty())
        exit_note_text_ = failure.isEmpty()
                              ? tr("Les dades de %1 queden desades al seu espai privat.").arg(session_name_)
                              : tr("Les dades de %1 no s'han pogut desar al seu espai privat: revisa-les abans de "
                                   "tornar a obrir BRANVEL.")
                                    .arg(session_name_);
    // The overlay is updated before the error box, so the cover already shows the outcome behind
    // the message.
    _update_exit_overlay();
    if (!failure.isEmpty())
        Messages::error(root_, QStringLiteral("Branvel"),
                        tr("El programa s'ha tancat però hi ha hagut un problema guardant les dades de "
                           "l'usuari:\n\n%1\n\nRevisa les dades abans de tornar a obrir el programa.")
                            .arg(failure));
    // Clears the stay-on-top flag set by _prepare_final_cover_immediately; show() again because
    // the flag change hides the window.
    if (root_->windowFlags() & Qt::WindowStaysOnTopHint) {
        root_->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        root_->show();
    }
    // A close asked for while the engine still ran is carried out now.
    if (_final_close_requested) _end_launcher();
}

// Runs once per session, since open_selected resets the flag. It shows the exit cover with a
// "saving" note while the engine closes.
void DovedovaApp::_prepare_final_cover_immediately()
{
    if (_final_cover_prepared) return;
    _final_cover_prepared = true;
    if (!session_name_.isEmpty()) exit_note_text_ = tr("S'estan desant les dades de %1…").arg(session_name_);
    // Without an exit picture the close is marked as requested, so _session_ended ends the
    // launcher once the data is back.
    if (!_show_cover(covers_.exit, EXIT_MAIN_AREA, [this] { _request_close_from_final(); }, true)) {
        _final_close_requested = true;
        return;
    }
    root_->show();
    root_->raise();
    root_->activateWindow();
    // Kept on top of the engine's closing window; setting the flag hides the window, hence the
    // second show() and the immediate repaint.
    root_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    root_->show();
    root_->repaint();
}

// While the engine runs the request is only recorded and the switch-user offer hidden;
// _session_ended then ends the launcher.
void DovedovaApp::_request_close_from_final()
{
    if (motor_running()) {
        _final_close_requested = true;
        _update_exit_overlay();
        return;
    }
    _end_launcher();
}
