// The launcher's screens on the offscreen platform: covers, login, users,
// cartridges, and the failure paths of opening the engine.
#include "common/errors.h"
#include "common/file_util.h"
#include "common/message_box.h"
#include "common/sqlite_util.h"
#include "launcher/accounts/session_marker.h"
#include "launcher/handover/launcher_log.h"
#include "launcher/handover/workspace.h"
#include "launcher/accounts/vault.h"
#include "launcher/handover/launcher_log.h"
#include "launcher/screens/dovedova_app.h"
#include "tests/launcher/handover/workspace_fixture.h"
#include "tests/support/cartridge_fixture.h"
#include "tests/support/sealed_fixture.h"
#include "tests/support/test_env.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <SQLiteCpp/Database.h>

namespace {

// Only buttons visible within root count, so the buttons of screens that are built but hidden are
// ignored. A null result lets a test assert that a button is absent.
QPushButton* find_button(QWidget* root, const QString& text)
{
    for (QPushButton* b : root->findChildren<QPushButton*>())
        if (b->text() == text && b->isVisibleTo(root)) return b;
    return nullptr;
}

// Parent folders are created first so that fixture files can go anywhere under the temporary root.
// A failed open is ignored silently.
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// The comparison yields a bool, which adds one for each recorded message whose title matches.
int count_shown(const QString& title)
{
    int n = 0;
    for (const auto& s : Messages::shown()) n += s.title == title;
    return n;
}

// This returns an empty string when nothing was shown, so a later comparison fails instead of
// reading past the end of an empty list.
QString last_text() { return Messages::shown().isEmpty() ? QString() : Messages::shown().last().text; }

// Deferred deletes are delivered first, so a window closed with deleteLater is really gone. The
// QPointer root_ then reads null in the checks that follow.
void drain() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); QCoreApplication::processEvents(); }

}  // namespace

// Every test gets a fresh temporary root from init(), and cleanup() tears down the window and any
// file fault hook. Tests can therefore build users, cartridges and engine files freely without
// affecting each other.
class TestDovedovaScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    // Only root is set, in init(). All the launcher's folders and files are derived from it, so
    // each test works inside its own temporary directory.
    LauncherPaths paths_;
    // A QPointer turns null when the launcher deletes its own window, which is how tests detect
    // that it ended. It also makes the delete in cleanup() harmless after that.
    QPointer<QMainWindow> root_;
    // The app is created as a child of root_, so deleting root_ deletes it too. After the window
    // goes, this pointer must not be used until start() runs again.
    DovedovaApp* app_ = nullptr;
    // The recovery codes shown, with whose they were.
    QStringList codes_shown_;

    // With no pictures, the covers stay empty and the launcher opens straight on the login screen.
    // The recovery code dialog is replaced by a recorder that stores "name: code" in codes_shown_,
    // so tests can count and parse the codes shown.
    DovedovaApp* start(bool with_covers = false)
    {
        root_ = new QMainWindow();
        DovedovaApp::Covers covers;
        if (with_covers)
            covers = {QStringLiteral(COVERS_DIR "/PORTADA_ENTRADA.png"), QStringLiteral(COVERS_DIR "/PORTADA_SORTIDA.png")};
        app_ = new DovedovaApp(paths_, covers, root_);
        app_->run_recovery_code_dialog = [this](const UserRecord& user, const QString& code) {
            codes_shown_ << user.name + ": " + code;
        };
        return app_;
    }

    // This calls login() directly instead of pressing a key. The outcome is then read from
    // Messages, screen_name() or current_user().
    void login_as(const QString& name, const QString& password)
    {
        app_->user_combo()->setCurrentText(name);
        app_->password_field()->setText(password);
        app_->login();
    }

private slots:
    // In scripted mode, message boxes are recorded in Messages::shown() instead of blocking.
    // Questions take their answers from push_answer, in the order they were pushed.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        paths_.root = dir_->path();
        Messages::set_scripted(true);
        codes_shown_.clear();
    }
    // The hook is cleared last so that a throwing hook set by one test cannot fail file steps in
    // the next one.
    void cleanup()
    {
        delete root_;
        drain();
        set_file_fault_hook({});
    }

    // QTRY_VERIFY polls until the cover geometry exists, and only then is Return sent. With no
    // users, the login screen offers only the first-user and exit buttons and has no user combo.
    void entry_cover_then_login_without_users()
    {
        start(true);
        QVERIFY(app_->on_cover());
        QVERIFY(!app_->on_final_cover());
        QVERIFY(root_->windowState() & Qt::WindowFullScreen);
        QTRY_VERIFY(app_->cover_geom().has_value());
        QTest::keyClick(root_, Qt::Key_Return);
        QCOMPARE(app_->screen_name(), QStringLiteral("login"));
        QVERIFY(find_button(root_, "CREAR PRIMER USUARI"));
        QVERIFY(find_button(root_, "SORTIR"));
        QVERIFY(!app_->user_combo());
        QCOMPARE(root_->windowTitle(), QStringLiteral("BRANVEL"));
    }

    // The 8192 bytes of 'z' are not an SQLite file. The test checks that start() reports one error
    // and offers no account creation. It also checks that the file's bytes, the absent migration
    // folder and the MOTOR database are all left exactly as they were.
    void damaged_users_db_is_never_shown_as_a_first_start()
    {
        // Two accounts' database, damaged: the same file must not look like a new installation.
        write(paths_.users_db(), QByteArray(8192, 'z'));
        test_env::add_db_value(paths_.motor_db(), "abans");  // pre-account-looking data stays untouched too
        start();
        QCOMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown().first().kind, Messages::Kind::Error);
        QCOMPARE(Messages::shown().first().title, QStringLiteral("Branvel"));
        QVERIFY2(last_text().startsWith("La base de dades d'usuaris ("), qPrintable(last_text()));
        QVERIFY(last_text().endsWith("No s'ha modificat res. Restaura una còpia de seguretat d'aquest fitxer abans de "
                                     "tornar a obrir el programa."));
        QCOMPARE(app_->screen_name(), QStringLiteral("login"));
        QVERIFY(!find_button(root_, "CREAR PRIMER USUARI"));
        QVERIFY(!find_button(root_, "NOU USUARI"));
        QVERIFY(find_button(root_, "SORTIR"));
        auto* why = root_->findChild<QLabel*>("users_unreadable");
        QVERIFY(why && why->text().startsWith("La base de dades d'usuaris ("));
        QVERIFY(!app_->user_combo() && !app_->password_field());
        QFile f(paths_.users_db());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray(8192, 'z'));
        QVERIFY(!QFileInfo::exists(paths_.migration_dir()));
        QCOMPARE(test_env::db_values(paths_.motor_db()), QStringList{"abans"});
    }

    // canvas_point maps a picture coordinate onto the canvas and rounds up, so the click lands on
    // or just past that picture point. For example, picture x 560 becomes 150 + 560 × 1620/1536 =
    // 740.625, which rounds up to 741.
    void cover_clicks_map_to_picture_areas()
    {
        start(true);
        root_->resize(1920, 1080);
        QTRY_VERIFY(app_->cover_geom().has_value());
        const CoverGeom g = *app_->cover_geom();
        auto canvas_point = [&](double px, double py) {
            return QPoint(int(std::ceil(g.x + px * g.scaled_width / g.source_width)),
                          int(std::ceil(g.y + py * g.scaled_height / g.source_height)));
        };
        // Outside every area (on the picture, and on the border when there is one): nothing happens.
        QTest::mouseClick(app_->cover_canvas(), Qt::LeftButton, {}, canvas_point(300, 300));
        // _cover_motion is called directly instead of through mouse move events. This makes the
        // cursor update deterministic on the test platform.
        app_->_cover_motion(canvas_point(300, 300));
        QCOMPARE(app_->cover_canvas()->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(app_->on_cover());
        // Picture point (700, 900) lies inside the entry cover's main area, so the hand cursor is
        // expected. Point (300, 300) lies outside every area and keeps the arrow.
        app_->_cover_motion(canvas_point(700, 900));
        QCOMPARE(app_->cover_canvas()->cursor().shape(), Qt::PointingHandCursor);
        // Close area of the entry cover: the exit cover.
        QTest::mouseClick(app_->cover_canvas(), Qt::LeftButton, {}, canvas_point(1520, 10));
        QVERIFY(app_->on_final_cover());
        QTRY_VERIFY(app_->cover_geom().has_value());
        // Main area of the exit cover: the launcher ends.
        QTest::mouseClick(app_->cover_canvas(), Qt::LeftButton, {}, canvas_point(760, 915));
        drain();
        QVERIFY(!root_);
    }

    // Escape steps back one cover at a time: from the entry cover to the exit cover, then from the
    // exit cover to ending the launcher.
    void escape_goes_to_exit_cover_then_ends()
    {
        start(true);
        QTest::keyClick(root_, Qt::Key_Escape);
        QVERIFY(app_->on_final_cover());
        QTest::keyClick(root_, Qt::Key_Escape);
        drain();
        QVERIFY(!root_);
    }

    void missing_pictures_skip_both_covers()
    {
        start(false);
        QCOMPARE(app_->screen_name(), QStringLiteral("login"));
        find_button(root_, "SORTIR")->click();
        drain();
        QVERIFY(!root_);
    }

    // An empty result means nothing is packaged under this temporary root. A file placed in the
    // portades folder is then returned for the same relative name.
    void packaged_cover_is_replaced_from_portades()
    {
        QCOMPARE(resource_file(paths_.root, "PORTADES/PORTADA_ENTRADA.png"), QString());
        write(QDir(paths_.portades_dir()).filePath("PORTADA_ENTRADA.png"), "png");
        QCOMPARE(resource_file(paths_.root, "PORTADES/PORTADA_ENTRADA.png"),
                 QDir(paths_.portades_dir()).filePath("PORTADA_ENTRADA.png"));
    }

    // The wrong password must clear the field while keeping Bernat selected. Return and Enter both
    // submit, so the second attempt uses Enter to cover the keypad key.
    void wrong_password_empties_field_and_keeps_user()
    {
        create_user(paths_, "Anna", "clau-anna");
        create_user(paths_, "Bernat", "clau-bernat");
        start();
        QCOMPARE(app_->user_combo()->count(), 2);
        app_->user_combo()->setCurrentIndex(1);
        app_->password_field()->setText("dolenta");
        QTest::keyClick(app_->password_field(), Qt::Key_Return);
        QCOMPARE(Messages::shown().last().title, QStringLiteral("Entrada"));
        QCOMPARE(last_text(), QStringLiteral("Contrasenya incorrecta."));
        QCOMPARE(app_->password_field()->text(), QString());
        QCOMPARE(app_->user_combo()->currentText(), QStringLiteral("Bernat"));
        QVERIFY(!app_->current_user());
        QTest::keyClicks(app_->password_field(), "clau-bernat");
        QTest::keyClick(app_->password_field(), Qt::Key_Enter);
        QCOMPARE(app_->screen_name(), QStringLiteral("cartutxos"));
        QCOMPARE(app_->current_user()->name, QStringLiteral("Bernat"));
    }

    // The dialog stub records the "import allowed" flag of each call. It answers "Primer" the
    // first time and "Segon" the second, both times asking to import. Import is offered only while
    // no user exists. So the pre-account data moves to Primer, and a copy is kept in the migration
    // folder.
    void import_offered_only_before_first_user()
    {
        // Data from before accounts: the migration copy is made at start.
        QDir().mkpath(paths_.motor_file("data"));
        {
            SQLite::Database db = sqlite_util::open(paths_.motor_db());
            db.exec("CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('abans')");
        }
        start();
        QList<bool> offered;
        app_->run_new_user_dialog = [&](bool allowed, const auto&) -> std::optional<NewUserDialog::Result> {
            offered << allowed;
            return NewUserDialog::Result{offered.size() == 1 ? "Primer" : "Segon", "abcdefgh", true};
        };
        find_button(root_, "CREAR PRIMER USUARI")->click();
        QCOMPARE(last_text(), QStringLiteral("Usuari Primer creat correctament."));
        QVERIFY(!QFileInfo::exists(paths_.motor_db()));  // pre-account data gone from MOTOR…
        QVERIFY(QFileInfo::exists(migration_copy_path(paths_)));  // …kept in _MIGRACIO
        const auto first = get_user_by_name(paths_, "Primer");
        QVERIFY(QFileInfo::exists(first->db_path(paths_) + SEALED_SUFFIX));  // adopted, and sealed at once
        QCOMPARE(sealed_fix::plain_files(first->folder(paths_)), QStringList());
        QCOMPARE(app_->user_combo()->currentText(), QStringLiteral("Primer"));
        QCOMPARE(root_->focusWidget(), app_->password_field());

        // Segon also asks to import, but was offered none. Segon therefore ends with no sealed
        // database of its own.
        find_button(root_, "NOU USUARI")->click();
        QCOMPARE(offered, (QList<bool>{true, false}));
        QVERIFY(!QFileInfo::exists(get_user_by_name(paths_, "Segon")->db_path(paths_) + SEALED_SUFFIX));
        QCOMPARE(app_->user_combo()->currentText(), QStringLiteral("Segon"));
    }

    // A name already taken is refused and the dialog comes back with what was
    // typed; corrected there, the account is made.
    void new_user_failure_keeps_what_was_typed()
    {
        create_user(paths_, "Anna", "abcdefgh");
        start();
        QList<std::optional<NewUserDialog::Result>> given;
        // The first call receives nothing typed and returns "ANNA", which is refused as a
        // duplicate of Anna. The second call receives what was typed and keeps its password while
        // correcting the name. So the dialog is expected exactly twice.
        app_->run_new_user_dialog = [&](bool, const std::optional<NewUserDialog::Result>& typed) {
            given << typed;
            if (given.size() == 1) return std::optional(NewUserDialog::Result{"ANNA", "clau-de-la-Anna-2", false});
            return std::optional(NewUserDialog::Result{"Anna Puig", typed->password, false});
        };
        find_button(root_, "NOU USUARI")->click();
        QCOMPARE(given.size(), 2);
        QVERIFY(!given[0]);
        QVERIFY(given[1]);
        QCOMPARE(given[1]->name, QStringLiteral("ANNA"));
        QCOMPARE(given[1]->password, QStringLiteral("clau-de-la-Anna-2"));
        QCOMPARE(Messages::shown().first().kind, Messages::Kind::Error);
        QCOMPARE(Messages::shown().first().title, QStringLiteral("Nou usuari"));
        QCOMPARE(Messages::shown().first().text, QStringLiteral("Ja existeix un usuari amb aquest nom."));
        const auto made = get_user_by_name(paths_, "Anna Puig");
        QVERIFY(made);
        QVERIFY(verify_password(*made, "clau-de-la-Anna-2"));
        QCOMPARE(app_->user_combo()->currentText(), QStringLiteral("Anna Puig"));

        // The real dialog shows it all again, the name ready to be corrected.
        NewUserDialog dialog(nullptr, false);
        // fill() must restore the name and both password fields, and it focuses and selects the
        // name so it can be retyped at once.
        dialog.fill(*given[1]);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.name_field->text(), QStringLiteral("ANNA"));
        QCOMPARE(dialog.password_field->text(), QStringLiteral("clau-de-la-Anna-2"));
        QCOMPARE(dialog.repeat_field->text(), QStringLiteral("clau-de-la-Anna-2"));
        QCOMPARE(QApplication::focusWidget(), dialog.name_field);
        QCOMPARE(dialog.name_field->selectedText(), QStringLiteral("ANNA"));
    }

    // The names are trimmed and inner spaces are collapsed, so "  Anna   Maria " becomes "Anna
    // Maria". "  A  " trims to a single letter and is refused. Seven password characters are
    // refused and eight are accepted.
    void new_user_dialog_checks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("warning");
        QTest::newRow("short name") << "  A  " << "abcdefgh" << "abcdefgh" << "Escriu el nom de l'usuari.";
        QTest::newRow("short password") << "Anna" << "abcdefg" << "abcdefg" << "La contrasenya ha de tenir almenys 8 caràcters.";
        QTest::newRow("different") << "Anna" << "abcdefgh" << "abcdefgi" << "Les contrasenyes no coincideixen.";
        QTest::newRow("good") << "  Anna   Maria " << "abcdefgh" << "abcdefgh" << "";
    }
    void new_user_dialog_checks()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, repeat);
        QFETCH(QString, warning);
        NewUserDialog dialog(nullptr, true);
        // A dialog built with import allowed shows the import box already ticked. One built
        // without it has no box at all, as the last check shows.
        QVERIFY(dialog.import_box && dialog.import_box->isChecked());
        dialog.name_field->setText(name);
        dialog.password_field->setText(password);
        dialog.repeat_field->setText(repeat);
        dialog.accept_clicked();
        if (warning.isEmpty()) {
            QVERIFY(Messages::shown().isEmpty());
            QCOMPARE(dialog.result_value()->name, QStringLiteral("Anna Maria"));
            QVERIFY(dialog.result_value()->import_data);
        } else {
            QCOMPARE(last_text(), warning);
            QVERIFY(!dialog.result_value());
        }
        QVERIFY(!NewUserDialog(nullptr, false).import_box);
    }

    void password_dialog_checks()
    {
        // The checks run in order: length first, then the match. Each failed accept_clicked()
        // leaves a warning and no result.
        PasswordDialog dialog(nullptr, "Canviar contrasenya", true);
        dialog.current_field->setText("vella-clau");
        dialog.new_field->setText("abcdefg");
        dialog.repeat_field->setText("abcdefg");
        dialog.accept_clicked();
        QCOMPARE(last_text(), QStringLiteral("Posa almenys 8 caràcters."));
        dialog.new_field->setText("abcdefgh");
        dialog.accept_clicked();
        QCOMPARE(last_text(), QStringLiteral("Les dues contrasenyes no coincideixen."));
        dialog.repeat_field->setText("abcdefgh");
        dialog.accept_clicked();
        QCOMPARE(dialog.result_value()->current, QStringLiteral("vella-clau"));
        QCOMPARE(dialog.result_value()->new_password, QStringLiteral("abcdefgh"));
    }

    // Answers are consumed in the order they were pushed. The first round confirms and then gives
    // a wrong password, so nothing changes. The second round confirms, gives Pere's password and
    // confirms the last question. That makes exactly four messages, and one user remains in the
    // combo.
    void deactivation_with_three_confirmations()
    {
        create_user(paths_, "Anna", "clau-anna");
        create_user(paths_, "Pere", "clau-bernat");
        start();
        app_->user_combo()->setCurrentText("Pere");
        Messages::push_answer(true);
        Messages::push_answer(QStringLiteral("malament"));
        find_button(root_, "DONAR DE BAIXA")->click();
        QCOMPARE(last_text(), QStringLiteral("La contrasenya no és correcta. No s'ha fet cap canvi."));
        QCOMPARE(list_users(paths_).size(), 2);

        Messages::clear();
        Messages::push_answer(true);
        Messages::push_answer(QStringLiteral("clau-bernat"));
        Messages::push_answer(true);
        app_->user_combo()->setCurrentText("Pere");
        find_button(root_, "DONAR DE BAIXA")->click();
        const auto& shown = Messages::shown();
        QCOMPARE(shown.size(), 4);
        QCOMPARE(shown[0].title, QStringLiteral("Donar de baixa usuari"));
        QCOMPARE(shown[0].text, QStringLiteral("Vols donar de baixa l'usuari:\n\nPere\n\nDeixarà de sortir a la pantalla "
                                               "d'entrada.\nLes seves dades es guardaran a USUARIS\\_BAIXES per seguretat."));
        QCOMPARE(shown[1].text, QStringLiteral("Escriu la contrasenya de Pere:"));
        QCOMPARE(shown[2].title, QStringLiteral("ÚLTIMA CONFIRMACIÓ"));
        QCOMPARE(shown[3].title, QStringLiteral("Usuari donat de baixa"));
        QVERIFY(shown[3].text.startsWith("Pere s'ha donat de baixa correctament.\n\nCòpia de seguretat:\n"));
        QCOMPARE(app_->user_combo()->count(), 1);
    }

    void broken_cartridges_listed_in_status_and_warning()
    {
        create_user(paths_, "Anna", "abcdefgh");
        QDir().mkpath(paths_.cartutxos_dir());
        fixture::build_minimal_cartridge(paths_.cartutxos_dir(), "CARTUTX_BO.db");
        // Fifteen 2048-byte files of 'x' are not databases. Their two-digit numbers keep name
        // order equal to number order, so the last listed entry can be predicted.
        for (int i = 0; i < 15; ++i)
            write(QDir(paths_.cartutxos_dir()).filePath(QStringLiteral("CARTUTX_TRENCAT_%1.db").arg(i, 2, 10, QChar('0'))),
                  QByteArray(2048, 'x'));
        start();
        login_as("Anna", "abcdefgh");
        QCOMPARE(app_->screen_name(), QStringLiteral("cartutxos"));
        QCOMPARE(app_->status_line()->text(), QStringLiteral("1 cartutx correcte · 15 amb error"));
        QCOMPARE(Messages::shown().last().title, QStringLiteral("Cartutxos amb error"));
        const QStringList lines = last_text().split('\n');
        QCOMPARE(lines.first(), QStringLiteral("S'han trobat cartutxos que no es poden utilitzar:"));
        // The warning is a header, a blank line and twelve entries. Fifteen files are broken, so
        // only the first twelve are listed, ending at number 11. The status line still counts all
        // fifteen.
        QCOMPARE(lines.size(), 2 + 12);
        QVERIFY(lines.last().startsWith("CARTUTX_TRENCAT_11.db: "));
        QCOMPARE(app_->cartutx_list()->topLevelItemCount(), 1);
        QCOMPARE(app_->cartutx_list()->topLevelItem(0)->text(2), QStringLiteral("1.0"));
        QVERIFY(app_->selected());
    }

    void hostile_cartridges_on_the_cartridge_screen()
    {
        // A diet name in HTML is listed as written; a recursive view and a
        // 20 MB diet name are refused at once, each with its reason.
        create_user(paths_, "Anna", "abcd1234");
        QDir().mkpath(paths_.cartutxos_dir());
        fixture::CartridgeSpec html;
        html.diet_name = QStringLiteral("<h1 style=\"color:red\">Sessió caducada</h1>");
        fixture::build_cartridge(paths_.cartutxos_dir(), html, "CARTUTX_A_HTML.db");
        const QString view = fixture::build_minimal_cartridge(paths_.cartutxos_dir(), "CARTUTX_B_VISTA.db");
        const QString huge = fixture::build_minimal_cartridge(paths_.cartutxos_dir(), "CARTUTX_C_NOM.db");
        {
            SQLite::Database db = sqlite_util::open(view);
            db.exec("DROP TABLE alimentos");
            // Reading every row of this recursive view would never end. The launcher must refuse
            // it by its kind, as a view and not a table.
            db.exec("CREATE VIEW alimentos AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) "
                    "SELECT n AS \"Código\", 'SI' AS filtro_prova FROM r");
        }
        {
            SQLite::Database db = sqlite_util::open(huge);
            // printf('%.*c', 20000000, 'x') writes a diet name of twenty million characters. It
            // must be refused as too long, not loaded.
            db.exec("UPDATE cartutx_meta SET value = printf('%.*c', 20000000, 'x') WHERE key = 'diet_name'");
        }
        start();
        login_as("Anna", "abcd1234");
        QCOMPARE(app_->screen_name(), QStringLiteral("cartutxos"));
        QCOMPARE(app_->cartutx_list()->topLevelItemCount(), 1);
        QCOMPARE(app_->cartutx_list()->topLevelItem(0)->text(0), html.diet_name.toUpper());
        const QStringList lines = last_text().split('\n');
        QCOMPARE(lines.value(2), QStringLiteral("CARTUTX_B_VISTA.db: «alimentos» és una vista i no una taula."));
        QVERIFY2(lines.value(3).startsWith(QStringLiteral("CARTUTX_C_NOM.db: El cartutx té un valor massa llarg")),
                 qPrintable(lines.value(3)));
        // The HTML diet name must appear literally, in upper case. Every label must use plain
        // text, so no markup anywhere on the screen can be rendered.
        for (QLabel* label : root_->findChildren<QLabel*>())
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->text()));
    }

    void no_cartridge_selected_is_refused()
    {
        create_user(paths_, "Anna", "abcdefgh");
        start();
        login_as("Anna", "abcdefgh");
        // No cartridge folder was created here. The status still counts one error and no correct
        // cartridge, so opening is refused for lack of a selection.
        QCOMPARE(app_->status_line()->text(), QStringLiteral("0 cartutxos correctes · 1 amb error"));
        find_button(root_, "OBRIR BRANVEL")->click();
        QCOMPARE(last_text(), QStringLiteral("Selecciona primer una dieta."));
    }

    void password_change_from_cartridge_screen()
    {
        create_user(paths_, "Anna", "vella-clau");
        start();
        login_as("Anna", "vella-clau");
        // The dialog stub returns a wrong current password first, which changes nothing. The right
        // one then changes the stored hash. Escape on the cartridge list logs out.
        app_->run_password_dialog = [] { return std::optional(PasswordDialog::Result{"errada", "nova-clau", "nova-clau"}); };
        find_button(root_, "CANVIAR CONTRASENYA")->click();
        QCOMPARE(last_text(), QStringLiteral("La contrasenya actual no és correcta."));
        app_->run_password_dialog = [] { return std::optional(PasswordDialog::Result{"vella-clau", "nova-clau", "nova-clau"}); };
        find_button(root_, "CANVIAR CONTRASENYA")->click();
        QCOMPARE(last_text(), QStringLiteral("Contrasenya canviada."));
        QVERIFY(verify_password(*get_user_by_name(paths_, "Anna"), "nova-clau"));
        QTest::keyClick(app_->cartutx_list(), Qt::Key_Escape);  // logout
        QCOMPARE(app_->screen_name(), QStringLiteral("login"));
        QVERIFY(!app_->current_user());
    }

    // No MOTOR/BRANVEL exists, so the engine cannot start. The handed-in data must be taken back
    // and sealed again. The session marker and the MOTOR database must be gone, no plain file may
    // remain, and the cartridge screen stays open.
    void failed_engine_start_returns_the_data()
    {
        const UserRecord anna = create_user(paths_, "Anna", "abcdefgh");
        {
            SQLite::Database db = sqlite_util::open(anna.db_path(paths_));
            db.exec("CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('v1')");
        }
        QDir().mkpath(paths_.cartutxos_dir());
        fixture::build_minimal_cartridge(paths_.cartutxos_dir());
        start();
        login_as("Anna", "abcdefgh");
        Messages::clear();
        find_button(root_, "OBRIR BRANVEL")->click();
        QCOMPARE(Messages::shown().last().title, QStringLiteral("Branvel - Dovedova"));
        QVERIFY2(last_text().startsWith("No s'ha pogut engegar el motor:\n\nNo s'ha trobat MOTOR/BRANVEL"), qPrintable(last_text()));
        QVERIFY(!QFileInfo::exists(paths_.session_marker()));
        QVERIFY(!QFileInfo::exists(paths_.motor_db()));
        QVERIFY(QFileInfo::exists(anna.db_path(paths_) + SEALED_SUFFIX));
        QCOMPARE(sealed_fix::plain_files(anna.folder(paths_)), QStringList());
        QCOMPARE(app_->screen_name(), QStringLiteral("cartutxos"));
    }

    void permission_failure_has_its_own_message()
    {
        create_user(paths_, "Anna", "abcdefgh");
        QDir().mkpath(paths_.cartutxos_dir());
        fixture::build_minimal_cartridge(paths_.cartutxos_dir());
        start();
        login_as("Anna", "abcdefgh");
        // The cartridge copy meets a file held by another program.
        set_file_fault_hook([](const QString& step, const QString& path) {
            if (path.endsWith("__cartutx_nou__.db.copia.tmp")) throw AppError("en ús", PERMISSION_ERROR_KIND);
        });
        find_button(root_, "OBRIR BRANVEL")->click();
        QCOMPARE(Messages::shown().last().title, QStringLiteral("Branvel"));
        QCOMPARE(last_text(), QStringLiteral("No puc preparar les dades o el cartutx.\n\nComprova que BRANVEL no estigui ja obert."));
        QVERIFY(!QFileInfo::exists(paths_.session_marker()));
    }

    void stale_markers_do_not_hide_the_launcher()
    {
        create_user(paths_, "Anna", "abcdefgh");
        QDir().mkpath(paths_.cartutxos_dir());
        fixture::build_minimal_cartridge(paths_.cartutxos_dir());
        // An engine that stays up a moment without ever writing a marker.
        write(paths_.motor_file("BRANVEL"), "#!/bin/sh\nsleep 1\n");
        QFile::setPermissions(paths_.motor_file("BRANVEL"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        write(paths_.motor_ready_marker(), "ready");
        write(paths_.motor_closing_marker(), "closing");
        start();
        login_as("Anna", "abcdefgh");
        find_button(root_, "OBRIR BRANVEL")->click();
        QVERIFY(app_->motor_running());
        QVERIFY(!QFileInfo::exists(paths_.motor_ready_marker()));
        // After 300 ms the engine is still running, so the launcher window must still be shown,
        // with no engine window recorded and no exit cover.
        QTest::qWait(300);
        QVERIFY(root_->isVisible());
        QVERIFY(!app_->motor_window_seen());
        QVERIFY(!app_->on_final_cover());
        // While it runs: no second engine, no logout, no exit.
        find_button(root_, "OBRIR BRANVEL")->click();
        app_->logout();
        QCOMPARE(last_text(), QStringLiteral("Primer has de sortir de BRANVEL."));
        app_->safe_exit();
        QCOMPARE(last_text(), QStringLiteral("Primer has de sortir de BRANVEL perquè es guardin bé les dades."));
        QCOMPARE(app_->screen_name(), QStringLiteral("cartutxos"));
        // Without an exit picture the launcher ends by itself once the data is back.
        QTRY_VERIFY_WITH_TIMEOUT(!root_, 5000);
        QVERIFY(!QFileInfo::exists(paths_.session_marker()));
    }

    // Each person finds their own last diet selected, so that Return-Return
    // never changes it (a change of diet empties today's menu).
    void each_person_finds_their_last_diet_selected()
    {
        create_user(paths_, "Anna", "abcd1234");
        create_user(paths_, "Pere", "efgh5678");
        QDir().mkpath(paths_.cartutxos_dir());
        fixture::build_minimal_cartridge(paths_.cartutxos_dir(), "CARTUTX_A.db");
        fixture::build_minimal_cartridge(paths_.cartutxos_dir(), "CARTUTX_B.db");
        // This engine exits at once, so pressing Return runs a whole session and hands the data
        // back.
        write(paths_.motor_file("BRANVEL"), "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(paths_.motor_file("BRANVEL"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const auto selected_file = [this] { return QFileInfo(app_->selected()->path).fileName(); };

        start();
        login_as("Anna", "abcd1234");
        QCOMPARE(selected_file(), QStringLiteral("CARTUTX_A.db"));
        // The current item and the selection are set separately, so the second cartridge becomes
        // both current and the only one selected before Return.
        app_->cartutx_list()->setCurrentItem(app_->cartutx_list()->topLevelItem(1));
        app_->cartutx_list()->topLevelItem(0)->setSelected(false);
        app_->cartutx_list()->topLevelItem(1)->setSelected(true);
        QCOMPARE(selected_file(), QStringLiteral("CARTUTX_B.db"));
        QTest::keyClick(app_->cartutx_list(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!root_, 5000);  // the engine ended and the data is back
        drain();

        start();
        login_as("Anna", "abcd1234");
        // Anna's choice from the previous run is restored after the restart. Pere never chose, so
        // he gets the first cartridge.
        QCOMPARE(selected_file(), QStringLiteral("CARTUTX_B.db"));
        app_->logout();
        login_as("Pere", "efgh5678");
        QCOMPARE(selected_file(), QStringLiteral("CARTUTX_A.db"));
    }

    // Only a damaged users database calls for a copy: one another program
    // holds, or a users folder that cannot be read, is said as it is.
    void users_db_in_use_or_unreadable_is_not_called_damaged_data()
    {
        // "lock" has another process hold the users database under an exclusive lock. "folder"
        // puts a plain file where the users folder should be.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("says");
        QTest::newRow("in use") << "lock" << "està en ús per un altre programa";
        QTest::newRow("users folder not a folder") << "folder" << "No s'ha pogut crear la carpeta";
    }
    void users_db_in_use_or_unreadable_is_not_called_damaged()
    {
        QFETCH(QString, fault);
        QFETCH(QString, says);
        // holder owns the locking process and lives until the test ends, so the lock is still held
        // while start() reads the users database.
        std::unique_ptr<QProcess> holder;
        if (fault == "lock") {
            create_user(paths_, "Anna", "abcd1234");
            QString why;
            holder = test_env::hold_exclusive_lock(paths_.users_db(), &why);
            QVERIFY2(holder, qPrintable(why));
        } else {
            write(paths_.users_dir(), "no és una carpeta");
        }
        start();
        QCOMPARE(Messages::shown().size(), 1);
        QVERIFY2(last_text().contains(says), qPrintable(last_text()));
        // Neither fault may be described as damage, and neither may be met with advice to restore
        // a copy.
        QVERIFY2(!last_text().contains("malmesa") && !last_text().contains("Restaura"), qPrintable(last_text()));
        QVERIFY(!find_button(root_, "CREAR PRIMER USUARI"));
        const QString log = test_env::read_text(launcher_error_log(paths_));
        if (fault == "lock") QVERIFY2(log.contains("llista d'usuaris: UsersDbInUse"), qPrintable(log));
    }

    void recovery_message_shown_once()
    {
        // An account from before the keys: its session is taken back at start, in the clear as before.
        const UserRecord anna = wsfix::make_user(paths_, "Anna");
        // prepare_user_workspace hands the data in and writes the session marker. start() then
        // finds that marker and takes the session back before anyone logs in.
        test_env::add_db_value(anna.db_path(paths_), "v1");
        prepare_user_workspace(paths_, anna);
        start();
        QVERIFY(!QFileInfo::exists(paths_.session_marker()));
        auto* note = root_->findChild<QLabel*>("recovery_message");
        QVERIFY(note);
        QCOMPARE(note->text(), QStringLiteral("S'han recuperat les dades pendents de Anna."));
        app_->show_login();
        drain();
        note = root_->findChild<QLabel*>("recovery_message");
        // The note is shown on the first login screen only. After show_login() it is either gone
        // or hidden with empty text.
        QVERIFY(!note || (note->isHidden() && note->text().isEmpty()));
    }

    void sealed_session_is_taken_back_at_its_owners_login()
    {
        const UserRecord anna = create_user(paths_, "Anna", "clau-anna");
        create_user(paths_, "Bernat", "clau-bernat");
        // Anna's data is handed in and a new row is added in MOTOR. At start the launcher has no
        // password to seal it with. So the data and the marker stay until her login takes them
        // back into the sealed store.
        prepare_user_workspace(paths_, anna);
        test_env::add_db_value(paths_.motor_db(), "sopa de galets");
        start();
        auto* note = root_->findChild<QLabel*>("recovery_message");
        QVERIFY(note);
        QCOMPARE(note->text(), QStringLiteral("Les dades de la sessió anterior de Anna són a la carpeta MOTOR. Es "
                                              "guardaran xifrades a la seva carpeta quan Anna torni a entrar."));
        QCOMPARE(read_session_marker(paths_), std::optional<QString>(anna.user_id));
        login_as("Anna", "clau-anna");
        QCOMPARE(app_->screen_name(), QStringLiteral("cartutxos"));
        QVERIFY(!QFileInfo::exists(paths_.session_marker()));
        QVERIFY(!QFileInfo::exists(paths_.motor_db()));
        QVERIFY(std::any_of(Messages::shown().begin(), Messages::shown().end(), [](const Messages::Shown& m) {
            return m.text == QStringLiteral("S'han recuperat les dades pendents de Anna.");
        }));
        // The sealed database is opened into a work folder. It must hold exactly the row written
        // in MOTOR.
        QCOMPARE(test_env::db_values(sealed_fix::open_copy(paths_, *app_->current_user(), "branvel_personal.db",
                                                           dir_->filePath("work"))),
                 QStringList{"sopa de galets"});
    }

    void new_user_is_told_then_gets_its_recovery_code_once()
    {
        // Before the account exists, the dialog says what the password guards.
        NewUserDialog dialog(nullptr, false);
        // The secrecy note is checked on a dialog built before any account exists. It must be
        // visible and match new_user_secrecy_text().
        auto* secrecy = dialog.findChild<QLabel*>("secrecy_note");
        QVERIFY(secrecy && secrecy->isVisibleTo(&dialog));
        QCOMPARE(secrecy->text(), new_user_secrecy_text());
        QVERIFY(secrecy->text().contains("no es podran obrir mai més"));

        start();
        app_->run_new_user_dialog = [](bool, const auto&) { return std::optional(NewUserDialog::Result{"Anna", "clau-anna", false}); };
        find_button(root_, "CREAR PRIMER USUARI")->click();
        QCOMPARE(codes_shown_.size(), 1);
        // A code is six groups of four upper-case letters or digits joined by dashes. Once shown,
        // recovery_code_to_show has nothing left for that user, so the later login shows no second
        // code.
        QVERIFY2(QRegularExpression("^Anna: ([0-9A-Z]{4}-){5}[0-9A-Z]{4}$").match(codes_shown_.first()).hasMatch(),
                 qPrintable(codes_shown_.first()));
        QVERIFY(!recovery_code_to_show(paths_, get_user_by_name(paths_, "Anna")->user_id));
        login_as("Anna", "clau-anna");
        QCOMPARE(app_->screen_name(), QStringLiteral("cartutxos"));
        QCOMPARE(codes_shown_.size(), 1);  // once only
    }

    void code_never_seen_is_shown_at_first_login()
    {
        // Made where no code could be shown (or the launcher stopped first): the next login shows a new one.
        create_user(paths_, "Anna", "clau-anna");
        // create_user makes the account without showing a code. The first login shows one, and the
        // second login shows none.
        start();
        login_as("Anna", "clau-anna");
        QCOMPARE(codes_shown_.size(), 1);
        app_->logout();
        login_as("Anna", "clau-anna");
        QCOMPARE(codes_shown_.size(), 1);
    }

    void older_account_is_moved_over_at_login()
    {
        // legacy_user builds an account in the older, unsealed layout with a four-character
        // password. Logging in converts it, shows its first recovery code, and leaves no plain
        // file. No file may still contain the text "pressió alta".
        const UserRecord pere = sealed_fix::legacy_user(paths_, "Pere", "clau");
        test_env::add_db_value(pere.db_path(paths_), "pressió alta");
        start();
        login_as("Pere", "clau");  // four characters: an existing password keeps working
        QCOMPARE(app_->screen_name(), QStringLiteral("cartutxos"));
        QVERIFY(std::any_of(Messages::shown().begin(), Messages::shown().end(), [](const Messages::Shown& m) {
            return m.text.startsWith("Les dades de Pere ara es guarden xifrades");
        }));
        QCOMPARE(codes_shown_.size(), 1);
        QCOMPARE(sealed_fix::plain_files(pere.folder(paths_)), QStringList());
        QCOMPARE(sealed_fix::files_containing(pere.folder(paths_), {"pressió alta"}), QStringList());
    }

    void forgotten_password_is_set_again_with_the_code()
    {
        create_user(paths_, "Anna", "clau-anna");
        start();
        login_as("Anna", "clau-anna");
        // The code is taken from the recorded "Anna: code" text, after the first ": ".
        const QString code = codes_shown_.first().section(": ", 1);
        app_->logout();
        app_->user_combo()->setCurrentText("Anna");
        QPushButton* forgot = find_button(root_, "He oblidat la contrasenya");
        QVERIFY(forgot);
        // An all-zero code must be refused. The second stub returns the real code only when asked
        // for Anna. After the reset the old password fails and the new one opens the cartridge
        // screen.
        app_->run_recover_dialog = [](const QString&) {
            return std::optional(RecoverPasswordDialog::Result{"0000-0000-0000-0000-0000-0000", "nova-clau-1"});
        };
        forgot->click();
        QCOMPARE(last_text(), QStringLiteral("El codi de recuperació no és correcte."));
        app_->run_recover_dialog = [code](const QString& name) {
            return std::optional(RecoverPasswordDialog::Result{name == "Anna" ? code : QString(), "nova-clau-1"});
        };
        find_button(root_, "He oblidat la contrasenya")->click();
        QCOMPARE(last_text(), QStringLiteral("Contrasenya canviada. Ja pots entrar amb la contrasenya nova."));
        login_as("Anna", "clau-anna");
        QCOMPARE(last_text(), QStringLiteral("Contrasenya incorrecta."));
        login_as("Anna", "nova-clau-1");
        QCOMPARE(app_->screen_name(), QStringLiteral("cartutxos"));
    }

    void recover_dialog_checks()
    {
        // The checks run in order: an empty code, then the password length, then the match. The
        // code's format is not checked here, since "abcd-efgh" is accepted.
        RecoverPasswordDialog dialog(nullptr, "Anna");
        dialog.accept_clicked();
        QCOMPARE(last_text(), QStringLiteral("Escriu el codi de recuperació."));
        dialog.code_field->setText("abcd-efgh");
        dialog.new_field->setText("curta");
        dialog.repeat_field->setText("curta");
        dialog.accept_clicked();
        QCOMPARE(last_text(), QStringLiteral("Posa almenys 8 caràcters."));
        dialog.new_field->setText("prou-llarga");
        dialog.accept_clicked();
        QCOMPARE(last_text(), QStringLiteral("Les dues contrasenyes no coincideixen."));
        dialog.repeat_field->setText("prou-llarga");
        dialog.accept_clicked();
        QVERIFY(dialog.result_value());
        QCOMPARE(dialog.result_value()->code, QStringLiteral("abcd-efgh"));
    }

    void failed_logins_wait_and_are_logged_without_secrets()
    {
        create_user(paths_, "Anna", "clau-anna");
        start();
        // The clock is stubbed, so the waits are computed from fixed millisecond values instead of
        // real time.
        qint64 now = 1'800'000'000'000;
        app_->now_ms = [&now] { return now; };
        // Three wrong passwords set a two-second wait. The right password at the same instant is
        // then refused as too soon.
        for (int i = 0; i < 3; ++i) login_as("Anna", "secret-tecleig-" + QString::number(i));
        QCOMPARE(last_text(), QStringLiteral("Contrasenya incorrecta.\n\nPer seguretat, el pròxim intent haurà d'esperar 2 segons."));
        login_as("Anna", "clau-anna");  // right, but too soon
        QCOMPARE(last_text(), QStringLiteral("Massa intents fallits. Espera 2 segons abans de tornar-ho a provar."));
        QVERIFY(!app_->current_user());
        // A restart keeps the wait: it lives in usuaris.db.
        delete root_;
        drain();
        start();
        // After the restart, 1500 ms have passed, so 500 ms of the wait remain. That is announced
        // as one second. At 2000 ms the login succeeds.
        app_->now_ms = [&now] { return now + 1500; };
        login_as("Anna", "clau-anna");
        QCOMPARE(last_text(), QStringLiteral("Massa intents fallits. Espera 1 segon abans de tornar-ho a provar."));
        app_->now_ms = [&now] { return now + 2000; };
        login_as("Anna", "clau-anna");
        QCOMPARE(app_->screen_name(), QStringLiteral("cartutxos"));

        const QString log = test_env::read_text(launcher_error_log(paths_));
        // Five rejections are logged: three wrong passwords and two attempts made too soon. The
        // entries name the user's id but never any typed password.
        QCOMPARE(log.count("IntentRebutjat"), 5);
        QVERIFY(log.contains(get_user_by_name(paths_, "Anna")->user_id));
        QVERIFY2(!log.contains("secret-tecleig") && !log.contains("clau-anna"), qPrintable(log));
    }

    void folders_that_ignore_modes_are_warned_once()
    {
        create_user(paths_, "Anna", "clau-anna");
        start(true);
        // An exFAT stick: the mode set on a folder does not take.
        app_->private_mode_probe = [](const QString&) { return false; };
        drain();
        QCOMPARE(count_shown("Branvel"), 1);
        QVERIFY(last_text().startsWith("Aquest disc no guarda permisos (per exemple, un disc exFAT o una carpeta de xarxa)"));
        QVERIFY(last_text().contains(QDir::toNativeSeparators(paths_.users_dir())));
        QVERIFY(app_->on_cover());
        delete root_;
        drain();
        Messages::clear();
        start(true);
        app_->private_mode_probe = [](const QString&) { return false; };
        drain();
        // After a restart on the same root, the stubbed probe brings no second warning. The test
        // shows the warning is remembered across restarts.
        QCOMPARE(count_shown("Branvel"), 0);  // once per installation
    }

    void real_modes_are_checked()
    {
        // Where modes do take, the probe says so; a folder left open is seen as open.
        const QString open = dir_->filePath("oberta");
        QDir().mkpath(open);
        // The folder is made readable by others, so the real probe must see it as not private
        // until make_private() closes it.
        QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadOther | QFileDevice::ExeOther);
        QVERIFY(!folder_is_private(open));
        make_private(open);
        QVERIFY(folder_is_private(open));
        create_user(paths_, "Anna", "clau-anna");
        start(true);
        drain();
        QCOMPARE(count_shown("Branvel"), 0);
    }

    void recovery_kit_is_a_one_page_pdf()
    {
        RecoveryCodeDialog dialog(nullptr, "Anna Puig", "K7QM-2XPD-0000-1111-2222-3333");
        QCOMPARE(dialog.code_label->text(), QStringLiteral("K7QM-2XPD-0000-1111-2222-3333"));
        const QString chosen = dir_->filePath("on vull/kit");
        QString suggested;
        // The file chooser is stubbed. It records the suggested name, in which the user name's
        // space becomes an underscore, and it returns a path without an extension, to which ".pdf"
        // is added.
        dialog.choose_path = [&](const QString& s) {
            suggested = s;
            return chosen;
        };
        dialog.save_kit();
        QVERIFY(suggested.endsWith("kit_recuperacio_Anna_Puig.pdf"));
        QCOMPARE(dialog.saved_path(), chosen + ".pdf");
        QProcess info;
        // The pdfinfo and pdftotext command-line tools must be on the PATH. Each gets up to 20
        // seconds to report the page count and the text.
        info.start("pdfinfo", {chosen + ".pdf"});
        QVERIFY(info.waitForFinished(20000));
        const QString meta = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(meta.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(meta));
        QVERIFY(meta.contains(QString::fromUtf8("Kit de recuperació")));
        QProcess text;
        text.start("pdftotext", {chosen + ".pdf", "-"});
        QVERIFY(text.waitForFinished(20000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        for (const char* expected : {"Kit de recuperació", "Usuari: Anna Puig", "K7QM-2XPD-0000-1111-2222-3333",
                                     "He oblidat la contrasenya"})
            QVERIFY2(words.contains(QString::fromUtf8(expected)), qPrintable(words));
        QVERIFY(last_text().startsWith(QStringLiteral("S'ha desat el kit de recuperació a:\n")));
    }
};

// QTEST_MAIN creates a full QApplication, which the dialogs, windows and focus checks need.
QTEST_MAIN(TestDovedovaScreens)
#include "test_dovedova_screens.moc"
