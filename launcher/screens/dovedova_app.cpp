#include "launcher/screens/dovedova_app.h"
#include "common/plural.h"

#include "common/errors.h"
#include "common/guarded_slot.h"
#include "common/library_error.h"
#include "common/file_util.h"
#include "common/fonts.h"
#include "common/message_box.h"
#include "common/plain_text.h"
#include "common/motor_lock.h"
#include "common/window_placement.h"
#include "launcher/handover/launcher_log.h"
#include "launcher/handover/motor.h"
#include "launcher/accounts/session_marker.h"
#include "launcher/accounts/vault.h"
#include "launcher/handover/workspace.h"
#include "launcher/screens/cover_canvas.h"
#include "launcher/screens/handover_progress.h"
#include "launcher/screens/lanczos.h"

#include <QApplication>

#include <algorithm>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

const QString BACKGROUND = QStringLiteral("#f3f4f6");
constexpr int FOREIGN_MOTOR_POLL_MS = 500;
// How long the cartridge folder must stay quiet before the list is read again
// (a large file being copied in changes many times).
constexpr int CARTUTX_QUIET_MS = 400;
const QString USERS_DB_ADVICE = QStringLiteral(
    "\n\nNo s'ha modificat res. Restaura una còpia de seguretat d'aquest fitxer abans de tornar a obrir el programa.");
const QString USERS_DB_IN_USE_ADVICE = QStringLiteral(
    "\n\nNo s'ha modificat res. Tanca el programa que el fa servir i torna a obrir aquest.");
const QString USERS_FOLDER_ADVICE = QStringLiteral(
    "\n\nNo s'ha modificat res. Comprova que la carpeta USUARIS i el que conté siguin de l'usuari que obre el "
    "programa i que els permisos li permetin llegir-los i escriure-hi; no cal restaurar cap còpia.");

// Only a file the check found damaged calls for a copy: one in use, or a
// folder that cannot be read, is fine as it is and a copy may be older.
QString users_db_advice(const std::exception& e)
{
    const QString kind = error_kind(e);
    if (kind == USERS_DB_IN_USE) return USERS_DB_IN_USE_ADVICE;
    if (kind == QStringLiteral("DatabaseError")) return USERS_DB_ADVICE;
    return USERS_FOLDER_ADVICE;
}

QLabel* label(const QString& text, int size, bool bold, const QString& colour, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    make_plain(l);
    l->setFont(ui_font(size, bold));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
    return l;
}

QPushButton* button(const QString& text, QWidget* parent, std::function<void()> action)
{
    auto* b = new QPushButton(text, parent);
    b->setFont(ui_font(13, true));
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, parent, guarded([action = std::move(action)]() { action(); }));
    return b;
}

int char_width(const QFont& font, int chars) { return QFontMetrics(font).horizontalAdvance(QLatin1Char('0')) * chars; }

}  // namespace

QString last_login_text(const QString& stamp, qint64 now_ms)
{
    const QDateTime when = QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!when.isValid()) return QStringLiteral("Encara no ha entrat mai.");
    const QDate today = QDateTime::fromMSecsSinceEpoch(now_ms).date();
    const QString hour = when.toString(QStringLiteral("HH:mm"));
    if (when.date() == today) return QStringLiteral("Darrera entrada: avui a les %1").arg(hour);
    if (when.date() == today.addDays(-1)) return QStringLiteral("Darrera entrada: ahir a les %1").arg(hour);
    return QStringLiteral("Darrera entrada: %1 a les %2").arg(when.toString(QStringLiteral("dd/MM/yyyy")), hour);
}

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

QString resource_file(const QString& root, const QString& relative)
{
    const QString local = QDir(root).filePath(relative);
    if (QFileInfo(local).isFile()) return local;
    const QString packaged = QStringLiteral(":/") + relative;
    if (QFileInfo::exists(packaged)) return packaged;
    return QString();
}

DovedovaApp::DovedovaApp(LauncherPaths launcher_paths, Covers covers, QMainWindow* root)
    : QObject(root), paths(std::move(launcher_paths)), root_(root), covers_(std::move(covers))
{
    run_new_user_dialog = [this](bool import_allowed,
                                 const std::optional<NewUserDialog::Result>& typed) -> std::optional<NewUserDialog::Result> {
        NewUserDialog dialog(root_, import_allowed);
        if (typed) dialog.fill(*typed);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.result_value();
    };
    run_password_dialog = [this]() -> std::optional<PasswordDialog::Result> {
        PasswordDialog dialog(root_, QStringLiteral("Canviar contrasenya"), true);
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
    now_ms = [] { return QDateTime::currentMSecsSinceEpoch(); };
    private_mode_probe = folder_is_private;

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

    container_ = new QFrame(root_);
    container_->setStyleSheet(QStringLiteral("QFrame#container { background: #f3f4f6; }"));
    container_->setObjectName(QStringLiteral("container"));
    auto* layout = new QVBoxLayout(container_);
    layout->setContentsMargins(0, 0, 0, 0);
    root_->setCentralWidget(container_);

    try {
        init_users_db(paths);
    } catch (const std::exception& e) {
        users_db_error_ = _shown(e);
        users_db_advice_ = users_db_advice(e);
        _log(QStringLiteral("llista d'usuaris"), e);
        Messages::error(root_, QStringLiteral("Branvel"), users_db_error_ + users_db_advice_);
    }
    // Without a readable users database nobody can be told apart: nothing is
    // copied or taken back until it is mended.
    if (users_db_error_.isEmpty()) {
        try {
            prepare_initial_migration_copy(paths);
        } catch (const std::exception& e) {
            Messages::warning(root_, QStringLiteral("Branvel"),
                              QStringLiteral("No he pogut preparar la còpia de les dades antigues:\n\n") + _shown(e));
        }
        QStringList notes;
        try {
            notes = finish_pending_deactivations(paths);
        } catch (const std::exception& e) {
            _log(QStringLiteral("baixes pendents"), e);
        }
        const QString recovered = recover_stale_session(paths);
        if (!recovered.isEmpty()) notes << recovered;
        recovery_message_ = notes.join(QLatin1Char('\n'));
        // An engine left running by a launcher that was killed keeps its
        // session; its data is taken back as soon as it ends.
        if (read_session_marker(paths) && live_motor_pid(paths.motor_dir()))
            QTimer::singleShot(FOREIGN_MOTOR_POLL_MS, this, &DovedovaApp::_watch_foreign_motor);
    }

    qApp->installEventFilter(this);
    show_entry_cover();
    // Once the cover is up; a test sets its probe before events run.
    QTimer::singleShot(0, this, &DovedovaApp::_warn_if_folders_readable);
}

void DovedovaApp::_log(const QString& area, const std::exception& e) const
{
    const QString detail = error_detail(e);
    append_launcher_log(paths, QDateTime::currentDateTime(), area, error_kind(e),
                        detail.isEmpty() ? error_text(e) : QStringLiteral("%1 [%2]").arg(error_text(e), detail));
}

QString DovedovaApp::_shown(const std::exception& e) const
{
    // A library's own words (often English) go to the log; the person reads
    // the Catalan sentence that says what to do.
    const LibraryError told = as_person_error(e);
    if (!told.detail().isEmpty())
        append_launcher_log(paths, QDateTime::currentDateTime(), QStringLiteral("missatge mostrat"), told.kind(),
                            QStringLiteral("%1 [%2]").arg(told.message(), told.detail()));
    return told.message();
}

DovedovaApp::~DovedovaApp()
{
    qApp->removeEventFilter(this);
    // A QProcess destructor kills its process; a running engine must be left to finish its own save.
    if (motor_process_ && motor_process_->state() != QProcess::NotRunning) motor_process_->setParent(nullptr);
}

// ---------- screens and keys ----------

void DovedovaApp::clear_screen()
{
    if (screen_) {
        screen_->hide();
        screen_->setParent(nullptr);
        screen_->deleteLater();
    }
    screen_ = nullptr;
    screen_name_.clear();
    cover_canvas_ = nullptr;
}

QWidget* DovedovaApp::_new_screen(const QString& name)
{
    screen_ = new QWidget(container_);
    screen_->setObjectName(name);
    screen_name_ = name;
    container_->layout()->addWidget(screen_);
    // Each builder shows it once its children exist: children added to a
    // visible widget would stay hidden.
    return screen_;
}

void DovedovaApp::_bind(int key, std::function<void()> action) { bindings_.insert(key, std::move(action)); }
void DovedovaApp::_unbind_keys() { bindings_.clear(); }

bool DovedovaApp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != root_ || QApplication::activeModalWidget()) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (cartutx_list_ && watched == cartutx_list_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            open_selected();
            return true;
        }
        if (bindings_.contains(key)) {
            const auto action = bindings_.value(key);
            action();
            return true;
        }
        return false;
    }
    if (watched == root_ && event->type() == QEvent::Close) {
        event->ignore();
        if (handing_over_) return true;  // the data is on its way: the window stays until it has arrived
        safe_exit();
        return true;
    }
    return false;
}

void DovedovaApp::_end_launcher()
{
    if (ending_) return;
    ending_ = true;
    _unbind_keys();
    root_->deleteLater();
}

// ---------- login ----------

void DovedovaApp::show_login()
{
    _on_final_cover = false;
    // What the exit cover said belonged to the session that ended.
    exit_note_text_.clear();
    exit_note_failed_ = false;
    session_name_.clear();
    current_user_.reset();
    clear_screen();
    _unbind_keys();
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

    QWidget* screen = _new_screen(QStringLiteral("login"));
    auto* outer = new QVBoxLayout(screen);
    outer->setContentsMargins(40, 36, 40, 36);
    outer->addWidget(label(QStringLiteral("BRANVEL"), 28, true, QStringLiteral("#111827"), screen));
    outer->addWidget(label(QStringLiteral("ENTRADA D'USUARIS"), 16, true, QStringLiteral("#374151"), screen));
    outer->addSpacing(16);

    auto* card = new QFrame(screen);
    card->setObjectName(QStringLiteral("card"));
    card->setStyleSheet(QStringLiteral("QFrame#card { background: white; border: 1px solid #d1d5db; }"));
    card->setMaximumWidth(720);
    outer->addWidget(card, 0, Qt::AlignLeft);

    recovery_label_ = nullptr;
    if (!unreadable.isEmpty()) {
        _show_users_unreadable(screen, outer, card, unreadable);
        return;
    }
    if (users_.isEmpty()) {
        auto* v = new QVBoxLayout(card);
        v->setContentsMargins(34, 30, 34, 30);
        v->addWidget(label(QStringLiteral("Encara no hi ha cap usuari."), 15, true, QStringLiteral("#111827"), card));
        v->addWidget(label(QStringLiteral("Crea el primer usuari i posa-li una contrasenya."), 12, false,
                           QStringLiteral("#4b5563"), card));
        v->addSpacing(12);
        v->addWidget(button(QStringLiteral("CREAR PRIMER USUARI"), card, [this] { new_user(); }));
        v->addWidget(button(QStringLiteral("SORTIR"), card, [this] { safe_exit(); }));
        outer->addStretch();
        password_field_ = nullptr;
        user_combo_ = nullptr;
        screen->show();
        return;
    }

    auto* grid = new QGridLayout(card);
    grid->setContentsMargins(34, 30, 34, 30);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);
    grid->addWidget(label(QStringLiteral("Usuari"), 13, true, QStringLiteral("#111827"), card), 0, 0);
    user_combo_ = new QComboBox(card);
    user_combo_->setEditable(false);
    user_combo_->setFont(ui_font(14));
    user_combo_->setMinimumWidth(char_width(user_combo_->font(), 30));
    // The person who used it last comes first: in a family, usually the one at the keyboard again.
    int last = 0;
    for (int i = 0; i < users_.size(); ++i) {
        user_combo_->addItem(users_[i].name);
        if (users_[i].last_login > users_[last].last_login) last = i;
    }
    user_combo_->setCurrentIndex(last);
    grid->addWidget(user_combo_, 0, 1);
    auto* last_login = label(QString(), 11, false, QStringLiteral("#4b5563"), card);
    last_login->setObjectName(QStringLiteral("last_login"));
    grid->addWidget(last_login, 1, 1);
    const auto show_last_login = [this, last_login](int index) {
        last_login->setText(index >= 0 && index < users_.size() ? last_login_text(users_[index].last_login, now_ms())
                                                                 : QString());
    };
    connect(user_combo_, &QComboBox::currentIndexChanged, last_login, guarded(show_last_login));
    show_last_login(last);
    grid->addWidget(label(QStringLiteral("Contrasenya"), 13, true, QStringLiteral("#111827"), card), 2, 0);
    password_field_ = new QLineEdit(card);
    password_field_->setFont(ui_font(15));
    password_field_->setMinimumWidth(char_width(password_field_->font(), 32));
    make_password_field(password_field_);
    grid->addWidget(password_field_, 2, 1);
    grid->addWidget(button(QStringLiteral("ENTRAR"), card, [this] { login(); }), 3, 0, 1, 2);
    grid->addWidget(button(QStringLiteral("NOU USUARI"), card, [this] { new_user(); }), 4, 0);
    grid->addWidget(button(QStringLiteral("DONAR DE BAIXA"), card, [this] { deactivate_selected_user(); }), 4, 1);
    grid->addWidget(button(QStringLiteral("SORTIR"), card, [this] { safe_exit(); }), 5, 0, 1, 2);
    auto* forgot = button(QStringLiteral("He oblidat la contrasenya"), card, [this] { forgot_password(); });
    forgot->setObjectName(QStringLiteral("forgot_password"));
    forgot->setFlat(true);
    forgot->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: #1f4f7a; font-size: 12pt;"
                                         " font-weight: normal; text-decoration: underline; padding: 4px; }"));
    grid->addWidget(forgot, 6, 0, 1, 2, Qt::AlignRight);

    // Always there, hidden while empty, so that a recovery finished later can still be told here.
    recovery_label_ = label(recovery_message_, 11, false, QStringLiteral("#374151"), screen);
    recovery_label_->setObjectName(QStringLiteral("recovery_message"));
    recovery_label_->setWordWrap(true);
    recovery_label_->setVisible(!recovery_message_.isEmpty());
    outer->addWidget(recovery_label_);
    recovery_message_.clear();
    outer->addStretch();
    screen->show();

    _bind(Qt::Key_Return, [this] { _login_return(); });
    _bind(Qt::Key_Enter, [this] { _login_return(); });
    _bind(Qt::Key_Escape, [this] { safe_exit(); });
    password_field_->setFocus();
}

void DovedovaApp::_show_users_unreadable(QWidget* screen, QVBoxLayout* outer, QFrame* card, const QString& detail)
{
    // Never the first-start form: that would invite a fresh start over everyone's accounts.
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(34, 30, 34, 30);
    v->addWidget(label(QStringLiteral("No es pot llegir la llista d'usuaris."), 15, true, QStringLiteral("#111827"), card));
    auto* why = label(detail + (users_db_advice_.isEmpty() ? USERS_DB_ADVICE : users_db_advice_), 12, false, QStringLiteral("#4b5563"), card);
    why->setObjectName(QStringLiteral("users_unreadable"));
    why->setWordWrap(true);
    // A wrapped label inside a card sized by its contents gets the height of
    // its first guess; give it the room the whole text needs at this width.
    why->setFixedWidth(640);
    why->setMinimumHeight(why->heightForWidth(640));
    v->addWidget(why);
    v->addSpacing(12);
    v->addWidget(button(QStringLiteral("SORTIR"), card, [this] { safe_exit(); }));
    outer->addStretch();
    password_field_ = nullptr;
    user_combo_ = nullptr;
    screen->show();
    _bind(Qt::Key_Escape, [this] { safe_exit(); });
}

void DovedovaApp::_login_return()
{
    if (!current_user_ && password_field_) login();
}

void DovedovaApp::login()
{
    if (!user_combo_ || !password_field_) return;
    std::optional<UserRecord> user;
    try {
        user = get_user_by_name(paths, user_combo_->currentText());
    } catch (const std::exception& e) {
        Messages::error(root_, QStringLiteral("Entrada"), _shown(e));
        return;
    }
    if (!user) {
        Messages::warning(root_, QStringLiteral("Entrada"), QStringLiteral("Usuari incorrecte."));
        return;
    }
    const auto checked = _unlock(*user, password_field_->text(), QStringLiteral("Entrada"), QStringLiteral("entrada"));
    if (!checked) {
        if (password_field_) password_field_->clear();
        return;
    }
    const Unlock& unlocked = *checked;
    if (!unlocked.user) {
        password_field_->clear();
        Messages::warning(root_, QStringLiteral("Entrada"), unlocked.refusal);
        if (password_field_) password_field_->setFocus();
        return;
    }
    try {
        register_login(paths, *unlocked.user);
    } catch (const std::exception& e) {
        Messages::error(root_, QStringLiteral("Entrada"), _shown(e));
        return;
    }
    current_user_ = unlocked.user;
    password_field_->clear();
    if (unlocked.moved_over)
        Messages::information(root_, QStringLiteral("Entrada"),
                              QStringLiteral("Les dades de %1 ara es guarden xifrades: només les obren la seva "
                                             "contrasenya i el codi de recuperació que es mostra a continuació.")
                                  .arg(current_user_->name));
    _offer_recovery_code(*current_user_);
    _take_back_own_pending_session(*current_user_);
    show_cartutxos();
}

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
        Messages::error(root_, title, QStringLiteral("No s'ha pogut comprovar la contrasenya:\n\n") + _shown(e));
        return std::nullopt;
    }
}

void DovedovaApp::_log_refused_attempt(const UserRecord& user, const QString& what, const QString& refusal, int failures)
{
    // Who and why, never what was typed.
    append_launcher_log(paths, QDateTime::currentDateTime(), what, QStringLiteral("IntentRebutjat"),
                        QStringLiteral("%1 (%2): %3 Intents fallits seguits: %4.")
                            .arg(user.user_id, user.name, refusal.section(QLatin1Char('\n'), 0, 0))
                            .arg(failures));
}

void DovedovaApp::_offer_recovery_code(const UserRecord& user)
{
    try {
        if (!recovery_code_to_show(paths, user.user_id)) return;
        const QString code = new_recovery_code(paths, user);
        run_recovery_code_dialog(user, code);
        mark_recovery_code_shown(paths, user.user_id);
    } catch (const std::exception& e) {
        Messages::error(root_, QStringLiteral("Codi de recuperació"), _shown(e));
    }
}

void DovedovaApp::_take_back_own_pending_session(const UserRecord& user)
{
    // A session of this person cut short waited in MOTOR for their key: seal it now.
    if (read_session_marker(paths) != user.user_id || live_motor_pid(paths.motor_dir())) return;
    try {
        save_user_workspace(paths, user);
        Messages::information(root_, QStringLiteral("Entrada"),
                              QStringLiteral("S'han recuperat les dades pendents de %1.").arg(user.name));
    } catch (const std::exception& e) {
        Messages::warning(root_, QStringLiteral("Entrada"),
                          QStringLiteral("No s'han pogut guardar les dades de la sessió anterior de %1:\n\n%2")
                              .arg(user.name, _shown(e)));
    }
}

void DovedovaApp::forgot_password()
{
    const QString title = QStringLiteral("He oblidat la contrasenya");
    std::optional<UserRecord> user;
    try {
        if (user_combo_) user = get_user_by_name(paths, user_combo_->currentText());
    } catch (const std::exception&) {
    }
    if (!user) {
        Messages::warning(root_, title, QStringLiteral("Selecciona un usuari."));
        return;
    }
    const auto result = run_recover_dialog(user->name);
    if (!result) return;
    Unlock reset;
    try {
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
    Messages::information(root_, title,
                          QStringLiteral("Contrasenya canviada. Ja pots entrar amb la contrasenya nova."));
    if (password_field_) {
        password_field_->clear();
        password_field_->setFocus();
    }
}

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
        if (!private_mode_probe(folder)) open << QDir::toNativeSeparators(folder);
    }
    if (open.isEmpty()) return;
    Messages::warning(root_, QStringLiteral("Branvel"),
                      QStringLiteral("Aquest disc no guarda permisos (per exemple, un disc exFAT o una carpeta de "
                                     "xarxa): altres comptes d'aquest ordinador poden llegir els fitxers de:\n\n%1\n\n"
                                     "Les dades de cada usuari estan xifrades i sense la seva contrasenya continuen "
                                     "sent illegibles, però mentre BRANVEL és obert les dades de la sessió són sense "
                                     "xifrar a la carpeta MOTOR.")
                          .arg(open.join(QLatin1Char('\n'))));
    try {
        write_file_atomic(marker, marker + QStringLiteral(".tmp"), now_text().toUtf8());
    } catch (const std::exception&) {
        // Said again at the next start.
    }
}

void DovedovaApp::new_user()
{
    if (!users_db_error_.isEmpty()) return;
    bool import_allowed = false;
    try {
        import_allowed = migration_import_available(paths);
    } catch (const std::exception& e) {
        _log(QStringLiteral("nou usuari"), e);
    }
    UserRecord user;
    QString motor_left;
    // A refusal (a name already taken) opens the dialog again with what was
    // typed, so nothing has to be typed twice.
    std::optional<NewUserDialog::Result> typed;
    for (;;) {
        const auto result = run_new_user_dialog(import_allowed, typed);
        if (!result) return;
        try {
            user = create_user(paths, result->name, result->password, import_allowed && result->import_data);
        } catch (const std::exception& e) {
            Messages::error(root_, QStringLiteral("Nou usuari"), _shown(e));
            typed = result;
            continue;
        }
        break;
    }
    try {
        motor_left = clear_motor_after_new_user(paths);
    } catch (const std::exception& e) {
        _log(QStringLiteral("nou usuari"), e);
        motor_left = _shown(e);
    }
    QString text = QStringLiteral("Usuari %1 creat correctament.").arg(user.name);
    if (!motor_left.isEmpty()) text += QStringLiteral("\n\n") + motor_left;
    Messages::information(root_, QStringLiteral("Nou usuari"), text);
    _offer_recovery_code(user);
    show_login();
    if (user_combo_) {
        const int index = user_combo_->findText(user.name);
        if (index >= 0) user_combo_->setCurrentIndex(index);
    }
    if (password_field_) password_field_->setFocus();
}

void DovedovaApp::deactivate_selected_user()
{
    std::optional<UserRecord> user;
    try {
        if (user_combo_) user = get_user_by_name(paths, user_combo_->currentText());
    } catch (const std::exception& e) {
        _log(QStringLiteral("donar de baixa"), e);
        Messages::error(root_, QStringLiteral("Donar de baixa"),
                        QStringLiteral("No s'ha pogut llegir la llista d'usuaris:\n\n") + _shown(e));
        return;
    }
    if (!user) {
        Messages::warning(root_, QStringLiteral("Donar de baixa"), QStringLiteral("Selecciona un usuari."));
        return;
    }
    if (!Messages::ask_yes_no(root_, QStringLiteral("Donar de baixa usuari"),
                              QStringLiteral("Vols donar de baixa l'usuari:\n\n%1\n\nDeixarà de sortir a la pantalla "
                                             "d'entrada.\nLes seves dades es guardaran a USUARIS\\_BAIXES per seguretat.")
                                  .arg(user->name)))
        return;
    const auto password = Messages::ask_text(root_, QStringLiteral("Confirmar contrasenya"),
                                             QStringLiteral("Escriu la contrasenya de %1:").arg(user->name), QString(), true);
    if (!password) return;
    const auto unlocked = _unlock(*user, *password, QStringLiteral("Donar de baixa"), QStringLiteral("baixa"));
    if (!unlocked) return;
    if (!unlocked->user) {
        Messages::warning(root_, QStringLiteral("Donar de baixa"),
                          unlocked->waiting ? unlocked->refusal
                                            : QStringLiteral("La contrasenya no és correcta. No s'ha fet cap canvi."));
        return;
    }
    if (!Messages::ask_yes_no(root_, QStringLiteral("ÚLTIMA CONFIRMACIÓ"),
                              QStringLiteral("Confirmes la BAIXA de %1?\n\nDesprés ja no podrà entrar amb aquest usuari.")
                                  .arg(user->name)))
        return;
    try {
        const auto archive = deactivate_user(paths, *user);
        QString text = QStringLiteral("%1 s'ha donat de baixa correctament.").arg(user->name);
        if (archive) text += QStringLiteral("\n\nCòpia de seguretat:\n") + QDir::toNativeSeparators(QFileInfo(*archive).absoluteFilePath());
        Messages::information(root_, QStringLiteral("Usuari donat de baixa"), text);
    } catch (const std::exception& e) {
        Messages::error(root_, QStringLiteral("Donar de baixa"),
                        QStringLiteral("No s'ha pogut donar de baixa l'usuari:\n\n") + _shown(e));
        return;
    }
    show_login();
}

// ---------- cartridges ----------

void DovedovaApp::show_cartutxos()
{
    if (!current_user_) {
        show_login();
        return;
    }
    _unbind_keys();
    clear_screen();
    QWidget* screen = _new_screen(QStringLiteral("cartutxos"));
    auto* outer = new QVBoxLayout(screen);
    outer->setContentsMargins(40, 36, 40, 36);
    outer->addWidget(label(QStringLiteral("BRANVEL"), 25, true, QStringLiteral("#111827"), screen));
    outer->addWidget(label(QStringLiteral("Usuari: ") + current_user_->name, 15, true, QStringLiteral("#1f4f7a"), screen));
    outer->addWidget(label(QStringLiteral("Tria la dieta / cartutx"), 14, false, QStringLiteral("#374151"), screen));

    cartutx_list_filled_ = false;
    cartutx_list_ = new QTreeWidget(screen);
    cartutx_list_->setColumnCount(3);
    cartutx_list_->setHeaderLabels({QStringLiteral("DIETA / CARTUTX"), QStringLiteral("ALIMENTS"), QStringLiteral("VERSIÓ")});
    cartutx_list_->setRootIsDecorated(false);
    cartutx_list_->setSelectionMode(QAbstractItemView::SingleSelection);
    cartutx_list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cartutx_list_->setColumnWidth(0, 620);
    cartutx_list_->setColumnWidth(1, 120);
    cartutx_list_->setColumnWidth(2, 100);
    cartutx_list_->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    cartutx_list_->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    connect(cartutx_list_, &QTreeWidget::itemDoubleClicked, this, guarded([this] { open_selected(); }));
    outer->addWidget(cartutx_list_, 1);

    status_line_ = label(QString(), 12, false, QStringLiteral("#374151"), screen);
    status_line_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    outer->addWidget(status_line_);

    auto* row = new QHBoxLayout();
    row->addWidget(button(QStringLiteral("OBRIR BRANVEL"), screen, [this] { open_selected(); }));
    row->addWidget(button(QStringLiteral("CANVIAR CONTRASENYA"), screen, [this] { change_current_password(); }));
    row->addStretch();
    row->addWidget(button(QStringLiteral("SORTIR"), screen, [this] { safe_exit(); }));
    row->addWidget(button(QStringLiteral("TANCAR SESSIÓ"), screen, [this] { logout(); }));
    outer->addLayout(row);
    screen->show();

    reload_cartutxos();
    _bind(Qt::Key_Escape, [this] { logout(); });
}

void DovedovaApp::_watch_cartutx_folder()
{
    // The folder, for files added, removed or renamed, and each file in it,
    // for one still being copied: a reload waits until they are quiet.
    if (!cartutx_watcher_) {
        cartutx_watcher_ = new QFileSystemWatcher(this);
        cartutx_reload_timer_ = new QTimer(this);
        cartutx_reload_timer_->setSingleShot(true);
        cartutx_reload_timer_->setInterval(CARTUTX_QUIET_MS);
        connect(cartutx_reload_timer_, &QTimer::timeout, this, guarded([this] {
            if (screen_name_ == QStringLiteral("cartutxos") && cartutx_list_) reload_cartutxos();
        }));
        const auto changed = [this] { cartutx_reload_timer_->start(); };
        connect(cartutx_watcher_, &QFileSystemWatcher::directoryChanged, this, guarded(changed));
        connect(cartutx_watcher_, &QFileSystemWatcher::fileChanged, this, guarded(changed));
    }
    const QStringList watched = cartutx_watcher_->files() + cartutx_watcher_->directories();
    if (!watched.isEmpty()) cartutx_watcher_->removePaths(watched);
    if (!QFileInfo(paths.cartutxos_dir()).isDir()) return;
    QStringList wanted{paths.cartutxos_dir()};
    for (const QFileInfo& info : QDir(paths.cartutxos_dir()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        wanted << info.absoluteFilePath();
    cartutx_watcher_->addPaths(wanted);
}

void DovedovaApp::reload_cartutxos()
{
    if (!cartutx_list_) return;
    // A reload while the list is shown keeps the row the person chose.
    QString kept;
    if (const auto chosen = selected()) kept = QFileInfo(chosen->path).fileName();
    const bool first_fill = cartutx_list_->topLevelItemCount() == 0 && !cartutx_list_filled_;
    cartutx_list_filled_ = true;
    cartutx_list_->clear();
    _watch_cartutx_folder();
    const CartutxScan scan = scan_cartutxos(paths);
    for (const QString& detail : scan.details)
        if (!logged_cartutx_details_.contains(detail)) {
            logged_cartutx_details_.insert(detail);
            append_launcher_log(paths, QDateTime::currentDateTime(), QStringLiteral("cartutxos"),
                                QStringLiteral("CartutxIncorrecte"), detail);
        }
    cartutxos_ = scan.good;
    for (int i = 0; i < cartutxos_.size(); ++i) {
        const Cartutx& c = cartutxos_[i];
        auto* item = new QTreeWidgetItem(cartutx_list_, {c.visible_name(), QString::number(c.foods),
                                                         c.version.isEmpty() ? QStringLiteral("-") : c.version});
        item->setData(0, Qt::UserRole, i);
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setTextAlignment(2, Qt::AlignCenter);
    }
    if (!cartutxos_.isEmpty()) {
        // The person's last diet, so that Enter never changes it by accident.
        int preselected = 0;
        if (!first_fill && !kept.isEmpty()) {
            for (int i = 0; i < cartutxos_.size(); ++i)
                if (QFileInfo(cartutxos_[i].path).fileName() == kept) preselected = i;
        } else if (current_user_) {
            try {
                const QString last = last_cartutx(paths, *current_user_);
                for (int i = 0; i < cartutxos_.size(); ++i)
                    if (!last.isEmpty() && QFileInfo(cartutxos_[i].path).fileName() == last) preselected = i;
            } catch (const std::exception& e) {
                _log(QStringLiteral("darrera dieta"), e);
            }
        }
        QTreeWidgetItem* first = cartutx_list_->topLevelItem(preselected);
        cartutx_list_->setCurrentItem(first);
        first->setSelected(true);
        cartutx_list_->scrollToItem(first);
    }
    QString status = count_text(cartutxos_.size(), QStringLiteral("cartutx correcte"), QStringLiteral("cartutxos correctes"));
    if (!scan.errors.isEmpty()) {
        status += QStringLiteral(" · %1 amb error").arg(scan.errors.size());
        // Told once per launcher run and file: a family logging in one after
        // another is not warned at every login about the same broken file.
        QStringList fresh;
        for (const QString& error : scan.errors)
            if (!warned_cartutx_errors_.contains(error)) fresh << error;
        if (!fresh.isEmpty()) {
            for (const QString& error : fresh) warned_cartutx_errors_.insert(error);
            Messages::warning(root_, QStringLiteral("Cartutxos amb error"),
                              QStringLiteral("S'han trobat cartutxos que no es poden utilitzar:\n\n") +
                                  fresh.mid(0, 12).join(QLatin1Char('\n')));
        }
    }
    if (status_line_) status_line_->setText(status);
    if (cartutx_list_) cartutx_list_->setFocus();
}

std::optional<Cartutx> DovedovaApp::selected() const
{
    if (!cartutx_list_) return std::nullopt;
    const QList<QTreeWidgetItem*> items = cartutx_list_->selectedItems();
    if (items.isEmpty()) return std::nullopt;
    const int index = items.first()->data(0, Qt::UserRole).toInt();
    if (index < 0 || index >= cartutxos_.size()) return std::nullopt;
    return cartutxos_[index];
}

void DovedovaApp::change_current_password()
{
    if (!current_user_) return;
    const auto result = run_password_dialog();
    if (!result) return;
    const auto unlocked = _unlock(*current_user_, result->current, QStringLiteral("Contrasenya"), QStringLiteral("contrasenya"));
    if (!unlocked) return;
    if (!unlocked->user) {
        Messages::warning(root_, QStringLiteral("Contrasenya"),
                          unlocked->waiting ? unlocked->refusal : QStringLiteral("La contrasenya actual no és correcta."));
        return;
    }
    try {
        change_password(paths, *current_user_, result->new_password);
    } catch (const std::exception& e) {
        Messages::error(root_, QStringLiteral("Contrasenya"), _shown(e));
        return;
    }
    Messages::information(root_, QStringLiteral("Contrasenya"), QStringLiteral("Contrasenya canviada."));
}

void DovedovaApp::logout()
{
    if (motor_running()) {
        Messages::warning(root_, QStringLiteral("Branvel"), QStringLiteral("Primer has de sortir de BRANVEL."));
        return;
    }
    current_user_.reset();
    show_login();
}

void DovedovaApp::safe_exit()
{
    if (motor_running()) {
        Messages::warning(root_, QStringLiteral("Branvel"),
                          QStringLiteral("Primer has de sortir de BRANVEL perquè es guardin bé les dades."));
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
    if (!_show_cover(covers_.entry, ENTRY_MAIN_AREA, [this] { enter_from_cover(); }, false)) enter_from_cover();
}

void DovedovaApp::show_exit_cover()
{
    if (motor_running()) {
        Messages::warning(root_, QStringLiteral("Branvel"),
                          QStringLiteral("Primer has de sortir de BRANVEL perquè es guardin bé les dades."));
        return;
    }
    if (!_show_cover(covers_.exit, EXIT_MAIN_AREA, [this] { _request_close_from_final(); }, true)) _end_launcher();
}

bool DovedovaApp::_show_cover(const QString& picture, CoverBox main_area, std::function<void()> action, bool final)
{
    if (picture.isEmpty() || !QFileInfo::exists(picture)) return false;
    QImage image(picture);
    if (image.isNull()) return false;
    image = image.convertToFormat(QImage::Format_RGB888);

    clear_screen();
    _unbind_keys();
    _on_final_cover = final;
    _set_cover_window();
    _cover_source = image;
    _cover_click_box = main_area;
    _cover_action = std::move(action);
    _cover_close_box = COVER_CLOSE_AREA;
    _cover_geom.reset();

    QWidget* screen = _new_screen(QStringLiteral("cover"));
    screen->setStyleSheet(QStringLiteral("background: #f4efe5;"));
    auto* layout = new QVBoxLayout(screen);
    layout->setContentsMargins(0, 0, 0, 0);
    cover_canvas_ = new CoverCanvas(screen);
    layout->addWidget(cover_canvas_);
    connect(cover_canvas_, &CoverCanvas::resized, this, guarded(this, &DovedovaApp::_render_cover));
    connect(cover_canvas_, &CoverCanvas::pressed, this, guarded(this, &DovedovaApp::_cover_click));
    connect(cover_canvas_, &CoverCanvas::moved, this, guarded(this, &DovedovaApp::_cover_motion));
    // A picture says nothing to a screen reader: the cover is named, and says
    // which keys do what its click areas do.
    cover_canvas_->setAccessibleName(final ? QStringLiteral("Portada de sortida") : QStringLiteral("Portada d'entrada"));
    cover_canvas_->setAccessibleDescription(final ? QStringLiteral("Prem Retorn o Escapada per tancar.")
                                                  : QStringLiteral("Prem Retorn per entrar o Escapada per sortir."));
    if (final) {
        exit_note_label_ = new QLabel(cover_canvas_);
        exit_note_label_->setObjectName(QStringLiteral("exit_note"));
        make_plain(exit_note_label_);
        exit_note_label_->setAlignment(Qt::AlignCenter);
        exit_note_label_->setWordWrap(true);
        switch_user_button_ = new QPushButton(QStringLiteral("CANVIAR D'USUARI"), cover_canvas_);
        switch_user_button_->setObjectName(QStringLiteral("switch_user"));
        switch_user_button_->setCursor(Qt::PointingHandCursor);
        switch_user_button_->setFocusPolicy(Qt::NoFocus);
        connect(switch_user_button_, &QPushButton::clicked, this, guarded(this, &DovedovaApp::switch_user));
        _update_exit_overlay();
    }
    screen->show();
    cover_canvas_->setFocus();

    _bind(Qt::Key_Return, [this] { if (_cover_action) _cover_action(); });
    _bind(Qt::Key_Enter, [this] { if (_cover_action) _cover_action(); });
    if (final) _bind(Qt::Key_Escape, [this] { if (_cover_action) _cover_action(); });
    else _bind(Qt::Key_Escape, [this] { show_exit_cover(); });

    QTimer::singleShot(0, this, &DovedovaApp::_render_cover);
    return true;
}

void DovedovaApp::_render_cover()
{
    if (!cover_canvas_ || _cover_source.isNull()) return;
    try {
        const CoverGeom geom = compute_cover_geom(cover_canvas_->size(), _cover_source.size());
        if (_cover_geom && _cover_geom->scaled_width == geom.scaled_width &&
            _cover_geom->scaled_height == geom.scaled_height && _cover_geom->x == geom.x && _cover_geom->y == geom.y)
            return;
        const QImage photo = lanczos3_resize(_cover_source, QSize(geom.scaled_width, geom.scaled_height));
        if (photo.isNull()) return;
        cover_canvas_->set_photo(photo, QPoint(geom.x, geom.y));
        _cover_geom = geom;
        _place_cover_overlay();
    } catch (...) {
        // The next resize tries again.
    }
}

void DovedovaApp::_update_exit_overlay()
{
    if (exit_note_label_) {
        exit_note_label_->setText(exit_note_text_);
        exit_note_label_->setVisible(!exit_note_text_.isEmpty());
    }
    // Only once the session's data is home (or known not to be), and only for a launcher that goes on.
    if (switch_user_button_)
        switch_user_button_->setVisible(!session_name_.isEmpty() && !motor_running() && !_final_close_requested &&
                                        users_db_error_.isEmpty());
    _place_cover_overlay();
}

void DovedovaApp::_place_cover_overlay()
{
    if (!_cover_geom || !cover_canvas_ || _cover_geom->source_width <= 0) return;
    const CoverGeom& g = *_cover_geom;
    const double scale = double(g.scaled_width) / g.source_width;
    // Picture pixels to canvas pixels: the overlay follows the picture at any size.
    const auto place = [&](QWidget* widget, QRectF box) {
        widget->setGeometry(QRectF(g.x + box.x() * scale, g.y + box.y() * scale, box.width() * scale,
                                   box.height() * scale)
                                .toRect());
    };
    if (exit_note_label_) {
        QFont font = ui_font(10);
        font.setPixelSize(std::max(10, int(30 * scale)));
        exit_note_label_->setFont(font);
        exit_note_label_->setStyleSheet(QStringLiteral("background: transparent; color: %1;")
                                            .arg(exit_note_failed_ ? QStringLiteral("#9f1239") : QStringLiteral("#5b4a36")));
        place(exit_note_label_, QRectF(120, 722, 1296, 84));
    }
    if (switch_user_button_) {
        QFont font = ui_font(10, true);
        font.setPixelSize(std::max(10, int(24 * scale)));
        switch_user_button_->setFont(font);
        switch_user_button_->setStyleSheet(QStringLiteral(
            "QPushButton { background: #fffaf3; color: #8a3b2e; border: 2px solid #8a3b2e; border-radius: %1px;"
            " padding: 0px; }"
            "QPushButton:hover { background: #f6e7da; }")
                                               .arg(int(24 * scale)));
        place(switch_user_button_, QRectF(598, 814, 342, 54));
    }
}

void DovedovaApp::switch_user()
{
    if (motor_running() || _final_close_requested || session_name_.isEmpty()) return;
    if (root_->windowFlags() & Qt::WindowStaysOnTopHint) root_->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    _restore_normal_window();
    show_login();
}

bool DovedovaApp::_cover_point_in_box(QPointF p, const std::optional<CoverBox>& box) const
{
    return cover_point_in_box(_cover_geom, p, box);
}

void DovedovaApp::_cover_click(QPointF p)
{
    if (_cover_point_in_box(p, _cover_close_box)) {
        if (_on_final_cover) {
            if (_cover_action) _cover_action();
            else _end_launcher();
        } else {
            show_exit_cover();
        }
        return;
    }
    if (_cover_point_in_box(p, _cover_click_box) && _cover_action) _cover_action();
}

void DovedovaApp::_cover_motion(QPointF p)
{
    if (!cover_canvas_) return;
    const bool over = _cover_point_in_box(p, _cover_click_box) || _cover_point_in_box(p, _cover_close_box);
    cover_canvas_->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void DovedovaApp::enter_from_cover()
{
    _unbind_keys();
    _restore_normal_window();
    show_login();
}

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
        QScreen* screen = root_->screen() ? root_->screen() : QGuiApplication::primaryScreen();
        if (on_cover() && !_frameless_fallback && screen && !fills_area(root_->frameGeometry(), screen->geometry(), 8))
            _cover_fallback_window();
    });
}

void DovedovaApp::_cover_fallback_window()
{
    QScreen* screen = root_->screen() ? root_->screen() : QGuiApplication::primaryScreen();
    root_->setWindowState(root_->windowState() & ~Qt::WindowFullScreen);
    root_->setWindowFlag(Qt::FramelessWindowHint, true);
    _frameless_fallback = true;
    if (screen) root_->setGeometry(screen->geometry());
    root_->show();
}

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

bool DovedovaApp::motor_running() const
{
    return motor_process_ && motor_process_->state() != QProcess::NotRunning;
}

void DovedovaApp::_hand_over(const QString& text, const std::function<void()>& work)
{
    handing_over_ = true;
    try {
        run_handover(root_, text, work);
    } catch (...) {
        handing_over_ = false;
        throw;
    }
    handing_over_ = false;
}

void DovedovaApp::open_selected()
{
    if (motor_running() || handing_over_) return;
    if (!current_user_) {
        show_login();
        return;
    }
    const auto chosen = selected();
    if (!chosen) {
        Messages::information(root_, QStringLiteral("Branvel"), QStringLiteral("Selecciona primer una dieta."));
        return;
    }
    try {
        const UserRecord user = *current_user_;
        const LauncherPaths where = paths;
        const QString cartutx = chosen->path;
        _hand_over(QStringLiteral("S'estan preparant les dades de %1…").arg(user.name), [&] {
            prepare_user_workspace(where, user);
            activate_cartutx(where, cartutx);
        });
        motor_process_ = start_motor(paths, this);
    } catch (const std::exception& e) {
        motor_process_ = nullptr;
        const QString text = _shown(e);
        const bool permission = is_permission_failure(e);
        _log(QStringLiteral("obrir"), e);
        QString not_returned;
        try {
            return_user_data_after_failed_open(paths, *current_user_);
        } catch (const std::exception& failure) {
            // The marker stays: the next start tries again. The person is told now.
            _log(QStringLiteral("retorn de dades"), failure);
            not_returned = QStringLiteral("\n\nA més, les dades no s'han pogut tornar a la carpeta de l'usuari (") +
                           _shown(failure) + QStringLiteral("). Es tornarà a provar en obrir el programa.");
        }
        if (error_kind(e) == MOTOR_RUNNING_KIND) {
            // Someone else's session: their window was asked to come forward;
            // once this box is answered it is asked again, over this window.
            Messages::warning(root_, QStringLiteral("Branvel"), text + not_returned);
            request_motor_to_front(paths);
        } else if (permission)
            Messages::error(root_, QStringLiteral("Branvel"),
                            QStringLiteral("No puc preparar les dades o el cartutx.\n\nComprova que BRANVEL no estigui ja obert.") +
                                not_returned);
        else
            Messages::error(root_, QStringLiteral("Branvel - Dovedova"),
                            QStringLiteral("No s'ha pogut engegar el motor:\n\n") + text + not_returned);
        return;
    }
    try {
        remember_last_cartutx(paths, *current_user_, QFileInfo(chosen->path).fileName());
    } catch (const std::exception& e) {
        _log(QStringLiteral("darrera dieta"), e);
    }
    if (status_line_)
        status_line_->setText(QStringLiteral("%1 · BRANVEL obert: %2").arg(current_user_->name, chosen->visible_name()));
    delete_motor_markers(paths);
    _motor_window_seen = false;
    _final_cover_prepared = false;
    _final_close_requested = false;
    session_name_ = current_user_->name;
    exit_note_text_.clear();
    exit_note_failed_ = false;
    QTimer::singleShot(25, this, &DovedovaApp::watch_motor);
}

void DovedovaApp::_watch_foreign_motor()
{
    // A session of our own means the other engine is gone and its data was taken back before the hand-in.
    if (motor_process_ || ending_) return;
    // A hand-in under way (one refused for this very engine, say) is not
    // looked in on: MOTOR is looked at again once it is over.
    if (handing_over_ || live_motor_pid(paths.motor_dir())) {
        QTimer::singleShot(FOREIGN_MOTOR_POLL_MS, this, &DovedovaApp::_watch_foreign_motor);
        return;
    }
    const QString message = recover_stale_session(paths);
    if (message.isEmpty()) return;
    if (recovery_label_) {
        recovery_label_->setText(message);
        recovery_label_->show();
    } else {
        recovery_message_ = message;
    }
}

void DovedovaApp::watch_motor()
{
    if (!motor_process_) return;
    if (motor_process_->state() != QProcess::NotRunning) {
        if (QFileInfo::exists(paths.motor_closing_marker())) {
            _prepare_final_cover_immediately();
        } else if (QFileInfo::exists(paths.motor_ready_marker()) && !_motor_window_seen) {
            _motor_window_seen = true;
            root_->hide();
        }
        QTimer::singleShot(50, this, &DovedovaApp::watch_motor);
        return;
    }

    _prepare_final_cover_immediately();
    motor_process_->deleteLater();
    motor_process_ = nullptr;
    QString failure;
    if (current_user_) {
        try {
            const UserRecord user = *current_user_;
            const LauncherPaths where = paths;
            TakeBack taken;
            _hand_over(QStringLiteral("S'estan desant les dades de %1…").arg(user.name),
                       [&] { taken = save_user_workspace(where, user); });
            if (!taken.kept_aside.isEmpty())
                failure = QStringLiteral("Les dades de la carpeta MOTOR no eren les que s'hi havien lliurat: no s'han "
                                         "copiat a la teva carpeta i s'han apartat a %1.")
                              .arg(QDir::toNativeSeparators(taken.kept_aside));
        } catch (const std::exception& e) {
            _log(QStringLiteral("presa de dades"), e);
            failure = _shown(e);
        }
    }
    delete_motor_markers(paths);
    exit_note_failed_ = !failure.isEmpty();
    if (!session_name_.isEmpty())
        exit_note_text_ = failure.isEmpty()
                              ? QStringLiteral("Les dades de %1 queden desades al seu espai privat.").arg(session_name_)
                              : QStringLiteral("Les dades de %1 no s'han pogut desar al seu espai privat: revisa-les "
                                               "abans de tornar a obrir BRANVEL.")
                                    .arg(session_name_);
    _update_exit_overlay();
    if (!failure.isEmpty())
        Messages::error(root_, QStringLiteral("Branvel"),
                        QStringLiteral("El programa s'ha tancat però hi ha hagut un problema guardant les dades de "
                                       "l'usuari:\n\n%1\n\nRevisa les dades abans de tornar a obrir el programa.")
                            .arg(failure));
    if (root_->windowFlags() & Qt::WindowStaysOnTopHint) {
        root_->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        root_->show();
    }
    if (_final_close_requested) _end_launcher();
}

void DovedovaApp::_prepare_final_cover_immediately()
{
    if (_final_cover_prepared) return;
    _final_cover_prepared = true;
    if (!session_name_.isEmpty())
        exit_note_text_ = QStringLiteral("S'estan desant les dades de %1…").arg(session_name_);
    if (!_show_cover(covers_.exit, EXIT_MAIN_AREA, [this] { _request_close_from_final(); }, true)) {
        _final_close_requested = true;
        return;
    }
    root_->show();
    root_->raise();
    root_->activateWindow();
    root_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    root_->show();
    root_->repaint();
}

void DovedovaApp::_request_close_from_final()
{
    if (motor_running()) {
        _final_close_requested = true;
        _update_exit_overlay();
        return;
    }
    _end_launcher();
}
