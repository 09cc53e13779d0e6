// The users store: names, passwords, folders, deactivation and the one-time
// migration copy, on real files in a temporary ROOT.
#include "common/errors.h"
#include "common/file_util.h"
#include "common/sqlite_util.h"
#include "tests/support/sealed_fixture.h"
#include "tests/support/test_env.h"
#include "launcher/accounts/session_marker.h"
#include "launcher/accounts/user_store.h"
#include "launcher/accounts/vault.h"
#include "launcher/screens/failure_sentences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Same helper as in the file tests: parent folders first, and a failure stops only this helper.
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Decodes the content as UTF-8 and gives an empty string when the file cannot be opened.
QString read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

using test_env::db_values;

// Runs the action and returns the message of an AppError it throws, or an empty string when it
// throws nothing. Any other exception goes on to the test.
QString refusal(const std::function<void()>& action)
{
    try {
        action();
    } catch (const AppError& e) {
        return e.message();
    }
    return QString();
}

}  // namespace

// One temporary directory serves the whole class. init empties it before each test, so every case
// starts from an empty ROOT.
class TestUserStore : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Its root is set again in init, before each test.
    LauncherPaths paths_;

private slots:
    // The failures read as the launcher's screens say them to the person.
    void initTestCase() { install_failure_sentences(); }

    void init()
    {
        // Removing and then recreating the directory also drops files left by the previous case.
        QVERIFY(QDir(dir_.path()).removeRecursively());
        QVERIFY(QDir().mkpath(dir_.path()));
        paths_.root = dir_.path();
    }

    // Every kind of blank, no-break and ideographic space included, collapses to one space, and
    // both ends are trimmed. Case is fully folded: ß and ẞ become "ss", and the final sigma
    // becomes σ, so "ΟΔΟΣ" and "οδος" come out equal.
    void normalize_name_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("spaces and case") << "  Anna \t  Maria  " << "anna maria";
        QTest::newRow("no-break and ideographic space") << QString::fromUtf8("Anna\u00a0\u3000Maria") << "anna maria";
        QTest::newRow("sharp s folds to ss") << QString::fromUtf8("Straße") << "strasse";
        QTest::newRow("capital sharp s") << QString::fromUtf8("STRA\u1E9EE") << "strasse";
        QTest::newRow("accented capital") << QString::fromUtf8("ÀLEX") << QString::fromUtf8("àlex");
        QTest::newRow("final sigma") << QString::fromUtf8("ΟΔΟΣ οδος") << QString::fromUtf8("οδοσ οδοσ");
    }
    void normalize_name()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(::normalize_name(input), expected);
    }

    // Runs of spaces become one '_', and the ends are trimmed. Letters, accented ones included,
    // and the kept symbols pass through, while each other symbol becomes its own '_'. "!@#/."
    // gives five underscores, 70 '*' are cut to 50, and an empty or blank name falls back to
    // "USUARI".
    void safe_user_folder_name_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("words") << " Anna  Maria " << "Anna_Maria";
        QTest::newRow("kept symbols") << "Pere (2)-x" << "Pere_(2)-x";
        QTest::newRow("accents are letters") << QString::fromUtf8("Àlex Núñez") << QString::fromUtf8("Àlex_Núñez");
        QTest::newRow("symbols only") << "!@#/." << "_____";
        QTest::newRow("at most 50") << QString(70, QLatin1Char('*')) << QString(50, QLatin1Char('_'));
        QTest::newRow("empty") << "" << "USUARI";
        QTest::newRow("blank") << "   " << "USUARI";
    }
    void safe_user_folder_name()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(::safe_user_folder_name(name), expected);
    }

    // The name is stored with inner spaces collapsed. The id is "U_" plus 16 uppercase hex digits,
    // and the digit at index 14 must be '4'. The new record carries its data key, and its folder
    // is sealed with backup and export folders but no plain database file.
    void create_user_stores_collapsed_name_and_hash()
    {
        // Eight spaces: the rule counts characters and trims nothing.
        const UserRecord user = create_user(paths_, "  Anna   Maria ", QString(8, ' '));
        QCOMPARE(user.name, QStringLiteral("Anna Maria"));
        QVERIFY(QRegularExpression("^U_[0-9A-F]{16}$").match(user.user_id).hasMatch());
        QCOMPARE(user.user_id.at(2 + 12), QLatin1Char('4'));
        // Argon2id at the launcher's cost, in the hash column; no PBKDF2 salt.
        QVERIFY2(user.password_hash_hex.startsWith("$argon2id$v=19$m=65536,t=3,p=1$"), qPrintable(user.password_hash_hex));
        // An empty salt and zero iterations set an Argon2id record apart from a PBKDF2 one.
        QCOMPARE(user.salt_hex, QString());
        QCOMPARE(user.iterations, 0);
        QVERIFY(user.data_key);
        QVERIFY(is_sealed(paths_, user.user_id));
        QVERIFY(QFileInfo(user.backup_dir(paths_)).isDir());
        QVERIFY(QFileInfo(user.export_dir(paths_)).isDir());
        QVERIFY(!QFileInfo::exists(user.db_path(paths_)));

        // The lookup matches on the normalized name, so any case or spacing finds the same user.
        const auto found = get_user_by_name(paths_, "ANNA MARIA");
        QVERIFY(found);
        QCOMPARE(found->user_id, user.user_id);
        QVERIFY(!found->data_key);  // a record read back is locked
        // Passwords of seven or nine spaces fail, so the password is neither trimmed nor padded
        // before checking.
        QVERIFY(verify_password(*found, QString(8, ' ')));
        QVERIFY(!verify_password(*found, QString(7, ' ')));
        QVERIFY(!verify_password(*found, QString(9, ' ')));

        // The raw columns are read directly. name_norm holds the folded form, and last_login stays
        // empty until register_login is called.
        SQLite::Database db = sqlite_util::open(paths_.users_db(), false);
        SQLite::Statement q(db, "SELECT name_norm, last_login FROM users");
        QVERIFY(q.executeStep());
        QCOMPARE(sqlite_util::text(q.getColumn(0)), QStringLiteral("anna maria"));
        QCOMPARE(sqlite_util::text(q.getColumn(1)), QString());
    }

    // Duplicates are found on normalized names, so "STRASSE" clashes with the stored "Straße". " A
    // " is trimmed to a single character and refused.
    void create_user_refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("duplicate in other case") << "ANNA  MARIA" << "abcdefgh" << "Ja existeix un usuari amb aquest nom.";
        QTest::newRow("duplicate by full folding") << "STRASSE" << "abcdefgh" << "Ja existeix un usuari amb aquest nom.";
        QTest::newRow("one letter") << " A " << "abcdefgh" << "El nom ha de tenir almenys 2 caràcters.";
        QTest::newRow("seven characters") << "Berta" << "abcdefg" << "La contrasenya ha de tenir almenys 8 caràcters.";
    }
    void create_user_refusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, message);
        // Two users exist before each row, so every duplicate row has something to clash with.
        create_user(paths_, "Anna Maria", "abcdefgh");
        create_user(paths_, QString::fromUtf8("Straße"), "abcdefgh");
        // Folders are counted before the attempt so that a refusal is shown to create neither a
        // row nor a folder.
        const int folders = QDir(paths_.users_dir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
        QCOMPARE(refusal([&] { create_user(paths_, name, password); }), message);
        QCOMPARE(list_users(paths_).size(), 2);
        QCOMPARE(QDir(paths_.users_dir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), folders);
    }

    // Each fruit emoji lies outside the basic plane and takes two UTF-16 units.
    void two_character_name_and_eight_code_point_password()
    {
        // Eight code points, sixteen UTF-16 units: the rule counts code points.
        const QString eight = QString::fromUtf8("🍎🍐🍊🍇🍎🍐🍊🍇");
        const UserRecord u = create_user(paths_, "Jo", eight);
        QCOMPARE(u.name, QStringLiteral("Jo"));
        QVERIFY(verify_password(u, eight));
        // Seven code points are fourteen UTF-16 units, still too short.
        QCOMPARE(refusal([&] { create_user(paths_, "Ot", QString::fromUtf8("🍎🍐🍊🍇🍎🍐🍊")); }),
                 QStringLiteral("La contrasenya ha de tenir almenys 8 caràcters."));
    }

    // A name that normalizes to empty returns nothing before the users database is opened, so the
    // file is never created.
    void empty_name_lookup_does_not_open_database()
    {
        QVERIFY(!get_user_by_name(paths_, ""));
        QVERIFY(!get_user_by_name(paths_, " \t "));
        QVERIFY(!QFileInfo::exists(paths_.users_db()));
    }

    // Each row breaks one hex field of an old iterated record: a salt that is not hex, an
    // odd-length hash, or an empty hash.
    void bad_hex_never_verifies_data()
    {
        QTest::addColumn<QString>("salt");
        QTest::addColumn<QString>("hash");
        QTest::newRow("salt not hex") << "zz" << QString(64, '0');
        QTest::newRow("hash odd length") << QString(32, '0') << QString(63, '0');
        QTest::newRow("hash empty") << QString(32, '0') << QString();
    }
    void bad_hex_never_verifies()
    {
        QFETCH(QString, salt);
        QFETCH(QString, hash);
        // The fields are given in order as id, name, salt, hash and iterations. The id has the
        // generated form, so only the hex fields are at fault, and verification must answer false
        // rather than throw.
        UserRecord user{"U_0000000000004000", "X", salt, hash, 1000};
        QVERIFY(!verify_password(user, "qualsevol"));
    }

    void list_users_in_nocase_order()
    {
        for (const char* name : {"Bernat", "Àlex", "anna", "carla"}) create_user(paths_, QString::fromUtf8(name), "abcdefgh");
        QStringList names;
        for (const UserRecord& u : list_users(paths_)) names << u.name;
        // Case is ignored for ASCII letters only. "Àlex" sorts after every name starting with an
        // ASCII letter.
        QCOMPARE(names, (QStringList{"anna", "Bernat", "carla", QString::fromUtf8("Àlex")}));
    }

    void ids_from_a_file_must_have_the_generated_form()
    {
        init_users_db(paths_);
        SQLite::Database db = sqlite_util::open(paths_.users_db());
        // The row is written straight into the table, with an id that would climb out of the users
        // folder. All three lookups must ignore it because it lacks the generated form.
        db.exec("INSERT INTO users VALUES ('../../etc', 'Dolent', 'dolent', '00', '00', 1, 'x', '')");
        QVERIFY(list_users(paths_).isEmpty());
        QVERIFY(!get_user_by_id(paths_, "../../etc"));
        QVERIFY(!get_user_by_name(paths_, "Dolent"));
    }

    // A too-short new password is refused first. The accepted change keeps the stored salt, and
    // only the new password verifies. register_login then stamps last_login as "YYYY-MM-DD
    // HH:MM:SS".
    void change_password_and_login_time()
    {
        UserRecord user = create_user(paths_, "Marta", "vella-clau");
        QCOMPARE(refusal([&] { change_password(paths_, user, "abcdefg"); }), QStringLiteral("La contrasenya ha de tenir almenys 8 caràcters."));
        change_password(paths_, user, "nova-clau");
        const auto stored = get_user_by_id(paths_, user.user_id);
        QCOMPARE(stored->salt_hex, user.salt_hex);
        QVERIFY(verify_password(*stored, "nova-clau"));
        QVERIFY(!verify_password(*stored, "vella-clau"));
        register_login(paths_, user);
        SQLite::Database db = sqlite_util::open(paths_.users_db(), false);
        SQLite::Statement q(db, "SELECT last_login FROM users");
        QVERIFY(q.executeStep());
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(sqlite_util::text(q.getColumn(0))).hasMatch());
    }

    void deactivate_archives_folder_with_note()
    {
        const UserRecord user = create_user(paths_, QString::fromUtf8("Núria \"N\" Puig"), "abcdefgh");
        write(user.log_path(paths_), "log");
        const auto archive = deactivate_user(paths_, user);
        QVERIFY(archive);
        const QString name = QFileInfo(*archive).fileName();
        // The name gives "Núria__N__Puig": the space and the quote each become '_'. Then come
        // "__", the id, "__", eight date digits, '_' and six time digits.
        QVERIFY2(QRegularExpression(QStringLiteral("^Núria__N__Puig__%1__\\d{8}_\\d{6}$").arg(user.user_id))
                     .match(name).hasMatch(), qPrintable(name));
        QCOMPARE(read(QDir(*archive).filePath("errors.log")), QStringLiteral("log"));
        QVERIFY(!QFileInfo::exists(QDir(paths_.users_dir()).filePath(user.user_id)));
        const QString json = read(QDir(*archive).filePath("BAIXA_USUARI.json"));
        // The note has a fixed key order and two-space indent. The quotes in the name are escaped
        // in the JSON, which the pattern matches with a doubled escape.
        const QRegularExpression form(QStringLiteral(
            "^\\{\n  \"user_id\": \"%1\",\n  \"name\": \"Núria \\\\\"N\\\\\" Puig\",\n"
            "  \"deactivated_at\": \"\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\",\n"
            "  \"note\": \"Baixa feta des de l'Dovedova de Branvel\"\n\\}$").arg(user.user_id));
        QVERIFY2(form.match(json).hasMatch(), qPrintable(json));
        QVERIFY(list_users(paths_).isEmpty());
        // A second deactivation of the same record is refused, since its row is already gone.
        QCOMPARE(refusal([&] { deactivate_user(paths_, user); }), QStringLiteral("Aquest usuari ja no existeix."));
    }

    void deactivate_without_folder_deletes_row_only()
    {
        // With the folder already gone, deactivation returns no archive path, still deletes the
        // row, and creates nothing in the archive folder.
        const UserRecord user = create_user(paths_, "Pau", "abcdefgh");
        QVERIFY(QDir(user.folder(paths_)).removeRecursively());
        QVERIFY(!deactivate_user(paths_, user));
        QVERIFY(list_users(paths_).isEmpty());
        QVERIFY(QDir(paths_.archive_dir()).isEmpty());
    }

    // The launcher killed at every step of a deactivation (a forked child ends
    // with _exit at the n-th file step, nothing unwound): the next start
    // finishes or undoes it, so the person is either listed with their folder
    // or gone with their folder in _BAIXES, never listed without it.
    void deactivation_killed_at_every_step_is_finished_or_undone()
    {
        // Set to the number of file steps in one full deactivation, taken from the first run that
        // was not cut off.
        int steps = 0;
        for (int n = 1; n < 20; ++n) {
            QVERIFY(QDir(dir_.path()).removeRecursively());
            QVERIFY(QDir().mkpath(dir_.path()));
            const UserRecord user = create_user(paths_, "Pau", "abcd1234");
            test_env::add_db_value(user.db_path(paths_), "1500 dies");
            // The child shares a copy of the temporary ROOT. Because it always ends with _exit,
            // its copy of QTemporaryDir never runs its destructor to delete the parent's folder.
            const pid_t child = ::fork();
            if (child == 0) {
                int seen = 0;
                // Every file step counts, whatever its name, so run n stops just as the n-th step
                // is reached.
                set_file_fault_hook([&](const QString&, const QString&) {
                    if (++seen == n) ::_exit(9);
                });
                try {
                    deactivate_user(paths_, user);
                } catch (...) {
                    ::_exit(2);
                }
                ::_exit(0);
            }
            int status = 0;
            // WIFEXITED must hold: the child always leaves through _exit with 9 when cut off, 2 on
            // an exception, and 0 on completion.
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            const bool killed = WEXITSTATUS(status) == 9;

            // The parent plays the next start, which must finish or undo whatever the child left.
            finish_pending_deactivations(paths_);
            const bool listed = !list_users(paths_).isEmpty();
            const QStringList archives = QDir(paths_.archive_dir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            // The two allowed outcomes: still listed with the original database in place and no
            // archive, or gone with exactly one archive that holds the same database.
            if (listed) {
                QCOMPARE(db_values(user.db_path(paths_)), QStringList{"1500 dies"});
                QVERIFY(archives.isEmpty());
            } else {
                QVERIFY(!QFileInfo::exists(user.folder(paths_)));
                QCOMPARE(archives.size(), 1);
                QCOMPARE(db_values(QDir(QDir(paths_.archive_dir()).filePath(archives.first())).filePath("branvel_personal.db")),
                         QStringList{"1500 dies"});
            }
            // Nothing is left half-done for a later start.
            QVERIFY(finish_pending_deactivations(paths_).isEmpty());
            // The first run that reaches its end means the deactivation has n-1 steps, and it must
            // end with the user gone.
            if (!killed) {
                QVERIFY(!listed);
                steps = n - 1;
                break;
            }
        }
        // If every run up to 19 was cut off, steps stays 0 and the test fails. At least three
        // steps are needed so that several interruption points were covered.
        QVERIFY2(steps >= 3, qPrintable(QString::number(steps)));
    }

    void deactivate_refused_while_session_pending()
    {
        // A pending session marker blocks deactivation, and both the row and the folder stay.
        const UserRecord user = create_user(paths_, "Pau", "abcdefgh");
        write_session_marker(paths_, user);
        QVERIFY(refusal([&] { deactivate_user(paths_, user); }).startsWith("Aquest usuari té una sessió pendent."));
        QCOMPARE(list_users(paths_).size(), 1);
        QVERIFY(QFileInfo(user.folder(paths_)).isDir());
    }

    void session_marker_is_one_json_line()
    {
        const UserRecord user = create_user(paths_, "Pau", "abcdefgh");
        write_session_marker(paths_, user);
        const QString text = read(paths_.session_marker());
        // One line of JSON with the id and a 19-character start time in "YYYY-MM-DD HH:MM:SS"
        // form. After writing, the temporary marker file must not remain.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\{\"user_id\": \"%1\", \"started_at\": \"[0-9: -]{19}\"\\}$")
                                        .arg(user.user_id)).match(text).hasMatch(), qPrintable(text));
        QVERIFY(!text.contains(user.password_hash_hex));  // Argon2id accounts have no separate salt
        QCOMPARE(read_session_marker(paths_), std::optional<QString>(user.user_id));
        QVERIFY(!QFileInfo::exists(paths_.session_marker_tmp()));
    }

    // Each row is a marker that cannot yield an id: a bare id, an array, a blank id, or a missing
    // id.
    void session_marker_unreadable_forms_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not json") << QByteArray("U_0123456789ABCDEF");
        QTest::newRow("array") << QByteArray("[\"U_0123456789ABCDEF\"]");
        QTest::newRow("blank id") << QByteArray("{\"user_id\": \"  \"}");
        QTest::newRow("no id") << QByteArray("{\"started_at\": \"x\"}");
    }
    void session_marker_unreadable_forms()
    {
        QFETCH(QByteArray, content);
        write(paths_.session_marker(), content);
        // Each of these forms reads back as no marker rather than throwing.
        QVERIFY(!read_session_marker(paths_));
    }

    // With no engine database, only the preparation marker is written and no copy is made.
    void migration_without_engine_data_writes_marker_only()
    {
        prepare_initial_migration_copy(paths_);
        QVERIFY(QFileInfo::exists(QDir(paths_.migration_dir()).filePath("migracio_preparada.txt")));
        QVERIFY(!QFileInfo::exists(migration_copy_path(paths_)));
    }

    void migration_copy_made_once_and_adopted_by_first_user()
    {
        test_env::add_db_value(paths_.motor_db(), "abans");
        write(paths_.motor_file("backups/b1.db"), "b1");
        write(paths_.motor_file("exports/e1.pdf"), "e1");
        write(paths_.motor_file("errors.log"), "err");
        // The first preparation takes the copy while the engine database holds "abans".
        prepare_initial_migration_copy(paths_);
        QCOMPARE(db_values(migration_copy_path(paths_)), QStringList{"abans"});

        test_env::add_db_value(paths_.motor_db(), "despres");
        // A second preparation after the engine database changed keeps the first copy, so it is
        // taken once only.
        prepare_initial_migration_copy(paths_);
        QCOMPARE(db_values(migration_copy_path(paths_)), QStringList{"abans"});

        // Adopted, and sealed at once under the new user's key.
        const UserRecord user = create_user(paths_, "Primer", "abcdefgh", true);
        const QString work = dir_.filePath("obert");
        QCOMPARE(sealed_fix::plain_files(user.folder(paths_)), QStringList());
        QCOMPARE(db_values(sealed_fix::open_copy(paths_, user, "branvel_personal.db", work)), QStringList{"abans"});
        QCOMPARE(read(sealed_fix::open_copy(paths_, user, "backups/b1.db", work)), QStringLiteral("b1"));
        QCOMPARE(read(sealed_fix::open_copy(paths_, user, "exports/e1.pdf", work)), QStringLiteral("e1"));
        QCOMPARE(read(sealed_fix::open_copy(paths_, user, "errors.log", work)), QStringLiteral("err"));
        QVERIFY(QFileInfo::exists(migration_copy_path(paths_)));

        // With a user in place the step does nothing, even without its marker.
        QFile::remove(QDir(paths_.migration_dir()).filePath("migracio_preparada.txt"));
        // The marker is not written again while a user exists.
        prepare_initial_migration_copy(paths_);
        QVERIFY(!QFileInfo::exists(QDir(paths_.migration_dir()).filePath("migracio_preparada.txt")));
    }

    // Each row leads by a different history to a state where no user is listed but some user
    // existed before.
    void pre_account_data_adopted_only_by_the_first_user_ever_data()
    {
        QTest::addColumn<QString>("before");  // what happened before the next user is created
        QTest::newRow("first user deactivated") << "deactivated";
        QTest::newRow("older launcher: users archived, no marker") << "archived_without_marker";
        QTest::newRow("older launcher: users in place, no marker") << "users_without_marker";
    }
    void pre_account_data_adopted_only_by_the_first_user_ever()
    {
        QFETCH(QString, before);
        test_env::add_db_value(paths_.motor_db(), "abans");
        prepare_initial_migration_copy(paths_);
        QVERIFY(migration_import_available(paths_));
        // Only the "deactivated" row adopts the data. Creating the first user must close the offer
        // either way.
        const UserRecord first = create_user(paths_, "Primer", "abcdefgh", before == "deactivated");
        QVERIFY(QFileInfo::exists(migration_offer_closed_path(paths_)));
        QVERIFY(!migration_import_available(paths_));
        if (before == "deactivated") {
            QCOMPARE(db_values(sealed_fix::open_copy(paths_, first, "branvel_personal.db", dir_.filePath("obert"))),
                     QStringList{"abans"});
            QVERIFY(deactivate_user(paths_, first));
        } else {
            // Removing the closed-offer file plays the launcher from before that file existed.
            QFile::remove(migration_offer_closed_path(paths_));
            if (before == "archived_without_marker") {
                QVERIFY(deactivate_user(paths_, first));
            } else {
                // The next start closes the offer from the users it finds.
                prepare_initial_migration_copy(paths_);
                QVERIFY(QFileInfo::exists(migration_offer_closed_path(paths_)));
                QVERIFY(deactivate_user(paths_, first));
            }
        }
        QVERIFY(list_users(paths_).isEmpty());
        // With every user gone, preparing again must not reopen the offer.
        prepare_initial_migration_copy(paths_);
        QVERIFY(!migration_import_available(paths_));
        // Even asked for, the data is not handed to a later user.
        const UserRecord later = create_user(paths_, "Segon", "abcdefgh", true);
        // Even with adoption asked for, the later user gets no sealed database, and the migration
        // copy stays where it was.
        QVERIFY(!QFileInfo::exists(later.db_path(paths_) + SEALED_SUFFIX));
        QVERIFY(QFileInfo::exists(migration_copy_path(paths_)));
    }

    // Junk bytes count as damage, while an empty file is taken as a database not begun yet.
    void damaged_users_db_is_reported_and_left_alone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("not a database") << QByteArray(8192, 'z') << true;
        QTest::newRow("empty file: a database not begun yet") << QByteArray() << false;
    }
    void damaged_users_db_is_reported_and_left_alone()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, damaged);
        write(paths_.users_db(), content);
        // An empty file must be accepted and give an empty user list.
        const QString why = refusal([&] { init_users_db(paths_); });
        if (!damaged) {
            QCOMPARE(why, QString());
            QVERIFY(list_users(paths_).isEmpty());
            return;
        }
        // The message names the path with native separators, then a newline before SQLite's
        // detail.
        QVERIFY2(why.startsWith(QStringLiteral("La base de dades d'usuaris (%1) està malmesa i no es pot llegir:\n")
                                    .arg(QDir::toNativeSeparators(paths_.users_db()))),
                 qPrintable(why));
        // The damaged file keeps every byte; it is not replaced or repaired.
        QCOMPARE(read(paths_.users_db()).toLatin1(), content);
    }

    void migration_of_damaged_engine_db_leaves_no_marker()
    {
        // Junk in the engine database must refuse the preparation and leave no preparation marker.
        write(paths_.motor_db(), QByteArray(8192, 'z'));
        QVERIFY(refusal([&] { prepare_initial_migration_copy(paths_); }).startsWith("La base branvel_nerel.db no és correcta"));
        QVERIFY(!QFileInfo::exists(QDir(paths_.migration_dir()).filePath("migracio_preparada.txt")));
    }
};

// No QApplication object is created for these tests.
QTEST_APPLESS_MAIN(TestUserStore)
#include "test_user_store.moc"
