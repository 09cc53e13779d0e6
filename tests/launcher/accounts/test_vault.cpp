// Data keys, sealed files, logins, recovery codes and the move of PBKDF2
// users, on real files in a temporary ROOT.
#include "common/errors.h"
#include "common/file_util.h"
#include "common/sqlite_util.h"
#include "launcher/accounts/sealed_file.h"
#include "launcher/accounts/user_store.h"
#include "launcher/accounts/vault.h"
#include "launcher/screens/failure_sentences.h"
#include "tests/support/sealed_fixture.h"
#include "tests/support/test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

namespace {

// One mebibyte (1 << 20 = 1,048,576 bytes). The round-trip sizes sit on either side of it, and the
// tamper cases use it to place a cut, so the sealed format is exercised at its chunk edges.
constexpr qint64 CHUNK = 1 << 20;
// The clock value handed to unlock_user and login_wait_seconds, in milliseconds: NOW + 1000 is one
// second later and NOW + 2000 two seconds later. A fixed value keeps the waits exact and
// independent of the machine's clock.
constexpr qint64 NOW = 1'800'000'000'000;  // a fixed "now" for the waits

// Creates the parent folders first, so callers can write straight into backup, export or log paths
// that do not yet exist. A failed QVERIFY here returns only from this helper, so the calling test
// goes on running.
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as an empty array. A missing output therefore compares as
// empty instead of stopping the test.
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Deterministic, non-constant bytes of the requested length. On its own, (i * 131) & 0xff repeats
// every 256 bytes; the i / 977 term shifts the values as i grows, so a misplaced or swapped chunk
// would not read back identical.
QByteArray pattern(qint64 size)
{
    QByteArray bytes(int(size), '\0');
    for (qint64 i = 0; i < size; ++i) bytes[int(i)] = char((i * 131 + i / 977) & 0xff);
    return bytes;
}

// Runs the action and returns the kind of the AppError it throws, or an empty string if it returns
// normally. Exceptions of other types are not caught and pass through to the test.
QString refusal_kind(const std::function<void()>& action)
{
    try {
        action();
    } catch (const AppError& e) {
        return e.kind();
    }
    return QString();
}

using sealed_fix::legacy_user;

// Database ["nota: genoll adolorit"], a backup, an export and a log, in the clear.
void give_plain_data(const LauncherPaths& paths, const UserRecord& u)
{
    // Four plain files across the user's database, backup folder, export folder and log. Their
    // relative names are the ones check_sealed_data later asks open_copy to unseal.
    test_env::add_db_value(u.db_path(paths), "nota: genoll adolorit");
    write(QDir(u.backup_dir(paths)).filePath("branvel_personal_backup_20240101_080000.db"), "còpia de llenties");
    write(QDir(u.export_dir(paths)).filePath("llista.pdf"), "llista amb llenties");
    write(u.log_path(paths), "[log] llenties\n");
}

// Words typed into the plain data. check_sealed_data requires that no file in the user's folder
// still contains them, which would show leaked plaintext.
const QStringList TYPED = {"genoll adolorit", "llenties"};

// The user's folder holds only sealed files, and they open to the data given.
void check_sealed_data(const LauncherPaths& paths, const UserRecord& u, const QString& work)
{
    // First, no unsealed file may remain. Then each sealed copy is opened into work and must hold
    // exactly what give_plain_data wrote.
    QCOMPARE(sealed_fix::plain_files(u.folder(paths)), QStringList());
    QCOMPARE(sealed_fix::files_containing(u.folder(paths), TYPED), QStringList());
    QCOMPARE(test_env::db_values(sealed_fix::open_copy(paths, u, "branvel_personal.db", work)),
             QStringList{"nota: genoll adolorit"});
    QCOMPARE(read(sealed_fix::open_copy(paths, u, "backups/branvel_personal_backup_20240101_080000.db", work)),
             QByteArray("còpia de llenties"));
    QCOMPARE(read(sealed_fix::open_copy(paths, u, "exports/llista.pdf", work)), QByteArray("llista amb llenties"));
    QCOMPARE(read(sealed_fix::open_copy(paths, u, "errors.log", work)), QByteArray("[log] llenties\n"));
}

// The value binds to the first placeholder and the user id to the second, so every sql passed in
// must be an UPDATE with "? WHERE user_id = ?" in that order. Requiring exec() to return 1 makes a
// wrong id fail loudly instead of changing nothing.
void set_column(const LauncherPaths& paths, const char* sql, const QString& value, const QString& user_id)
{
    SQLite::Database db = sqlite_util::open(paths.users_db());
    SQLite::Statement q(db, sql);
    q.bind(1, value.toStdString());
    q.bind(2, user_id.toStdString());
    QCOMPARE(q.exec(), 1);
}

}  // namespace

class TestVault : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    // Points at root inside the current temporary folder. It is reassigned in init before each
    // test.
    LauncherPaths paths_;
    // Scratch folder for plain inputs and unsealed outputs, kept apart from the user folders under
    // root.
    QString work_;

private slots:
    // The failures read as the launcher's screens say them to the person.
    void initTestCase() { install_failure_sentences(); }

    // Replacing the unique_ptr deletes the previous test's temporary folder, so each test starts
    // from an empty root with no users.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        paths_.root = dir_->filePath("root");
        work_ = dir_->filePath("work");
        QDir().mkpath(work_);
    }
    // Clears any file fault hook a test has installed, so it cannot affect the next test.
    void cleanup() { set_file_fault_hook({}); }

    void sealed_round_trip_data()
    {
        // Sizes chosen around the chunk edges: zero, one byte, just under one chunk, exactly one
        // chunk, and a tail of 5 bytes after three full chunks.
        QTest::addColumn<qint64>("size");
        QTest::newRow("empty") << qint64(0);
        QTest::newRow("one byte") << qint64(1);
        QTest::newRow("one chunk less one") << CHUNK - 1;
        QTest::newRow("exactly one chunk") << CHUNK;
        QTest::newRow("three chunks and a bit") << 3 * CHUNK + 5;
    }
    // For each size, the sealed file must have the length that sealed_size predicts, be recognised
    // by looks_sealed, have mode 0600, and open back to the same bytes. No *.tmp file may be left
    // behind.
    void sealed_round_trip()
    {
        QFETCH(qint64, size);
        const DataKey key;
        const QString plain = QDir(work_).filePath("dades.db"), sealed = plain + SEALED_SUFFIX;
        const QString back = QDir(work_).filePath("tornada.db");
        write(plain, pattern(size));
        // Sets the plain file's time 30 hours into the past. The later lastModified comparison can
        // then only pass if opening restores the sealed time, not if it merely writes a fresh
        // file.
        std::filesystem::last_write_time(plain.toStdString(),
                                         std::filesystem::last_write_time(plain.toStdString()) - std::chrono::hours(30));
        seal_file(plain, sealed, key, "U_0123456789AB4DEF", "dades.db");
        QCOMPARE(QFileInfo(sealed).size(), sealed_size(size));
        QVERIFY(looks_sealed(sealed));
        QCOMPARE(test_env::mode_of(sealed), 0600);
        QVERIFY(sealed_copy_is_current(plain, sealed));
        open_sealed_file(sealed, back, key, "U_0123456789AB4DEF", "dades.db");
        QCOMPARE(read(back), pattern(size));
        QCOMPARE(QFileInfo(back).lastModified(), QFileInfo(plain).lastModified());
        QCOMPARE(QDir(work_).entryList({"*.tmp"}, QDir::Files), QStringList());
    }

    void changed_byte_or_other_owner_is_refused_data()
    {
        QTest::addColumn<QString>("change");
        for (const char* row : {"magic", "stream header", "first chunk", "last tag", "cut last byte", "cut at chunk end",
                                "byte added", "other user", "other name", "other key"})
            QTest::newRow(row) << QString::fromLatin1(row);
    }
    // Each row makes one change: it alters or cuts the sealed bytes in the place the row names, or
    // it leaves the bytes intact and instead passes a different user id, name or key to
    // open_sealed_file.
    void changed_byte_or_other_owner_is_refused()
    {
        QFETCH(QString, change);
        const DataKey key, other_key;
        const QString plain = QDir(work_).filePath("dades.db"), sealed = plain + SEALED_SUFFIX;
        const QString back = QDir(work_).filePath("tornada.db");
        write(plain, pattern(CHUNK + 100));
        seal_file(plain, sealed, key, "U_0123456789AB4DEF", "dades.db");
        QByteArray bytes = read(sealed);
        QString user = "U_0123456789AB4DEF", name = "dades.db";
        const DataKey* used = &key;
        if (change == "magic") bytes[2] = char(bytes[2] ^ 1);
        else if (change == "stream header") bytes[8 + 5] = char(bytes[8 + 5] ^ 1);
        else if (change == "first chunk") bytes[8 + 24 + 1000] = char(bytes[8 + 24 + 1000] ^ 0x40);
        else if (change == "last tag") bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 1);
        else if (change == "cut last byte") bytes.chop(1);
        else if (change == "cut at chunk end") bytes.truncate(int(8 + 24 + CHUNK + 17));
        else if (change == "byte added") bytes.append('x');
        else if (change == "other user") user = "U_0123456789AB4DEE";
        else if (change == "other name") name = "backups/dades.db";
        else used = &other_key;
        // The tampered bytes replace the sealed file in place.
        write(sealed, bytes);
        // back is filled beforehand with known content, so the test can show that a refused open
        // leaves an existing output untouched.
        write(back, "dades d'abans");
        QCOMPARE(refusal_kind([&] { open_sealed_file(sealed, back, *used, user, name); }), SEALED_ERROR_KIND);
        QCOMPARE(read(back), QByteArray("dades d'abans"));  // nothing of the bad file was written out
        QCOMPARE(QDir(work_).entryList({"*.tmp"}, QDir::Files), QStringList());
    }

    // The record returned by create_user carries the data key, but the copy read back from the
    // store does not. The key is only present after unlock_user succeeds, and it must be
    // byte-for-byte the key made at creation.
    void new_user_login_and_waits_after_failures()
    {
        const UserRecord created = create_user(paths_, "Anna", "clau-anna");
        const UserRecord anna = *get_user_by_id(paths_, created.user_id);
        QVERIFY(!anna.data_key);
        Unlock ok = unlock_user(paths_, anna, "clau-anna", NOW);
        QVERIFY(ok.user && ok.user->data_key);
        QVERIFY(!ok.moved_over);
        QCOMPARE(std::memcmp(ok.user->data_key->data(), created.data_key->data(), DataKey::SIZE), 0);

        // Two free mistakes, then each one doubles the wait; kept in usuaris.db.
        QStringList refusals;
        // Three wrong passwords, all at the same moment NOW. failures counts 1, 2, 3. Only the
        // third refusal adds the warning, because failure_delay_seconds(3) is 2.
        for (int i = 0; i < 3; ++i) {
            const Unlock wrong = unlock_user(paths_, anna, "clau-dolenta", NOW);
            QVERIFY(!wrong.user);
            QCOMPARE(wrong.failures, i + 1);
            refusals << wrong.refusal;
        }
        QCOMPARE(refusals[0], QStringLiteral("Contrasenya incorrecta."));
        QCOMPARE(refusals[2], QStringLiteral("Contrasenya incorrecta.\n\nPer seguretat, el pròxim intent haurà d'esperar 2 segons."));
        // During the wait even the right password is not looked at.
        const Unlock early = unlock_user(paths_, anna, "clau-anna", NOW + 1000);
        QVERIFY(!early.user && early.waiting);
        QCOMPARE(early.refusal, QStringLiteral("Massa intents fallits. Espera 1 segon abans de tornar-ho a provar."));
        QCOMPARE(login_wait_seconds(paths_, anna.user_id, NOW + 2000), 0);
        QVERIFY(unlock_user(paths_, anna, "clau-anna", NOW + 2000).user);
        QCOMPARE(login_wait_seconds(paths_, anna.user_id, NOW + 2000), 0);
        QCOMPARE(unlock_user(paths_, anna, "x", NOW + 2000).failures, 1);  // a success starts the count again
    }

    // Worked values: 1 and 2 give 0. From the third failure the rows fit 2^(failures − 2): 3→2,
    // 4→4, 10→256. Eleven would give 512, but the value is capped at 300, and 100 stays at 300.
    void failure_delays_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("seconds");
        QTest::newRow("first") << 1 << 0;
        QTest::newRow("second") << 2 << 0;
        QTest::newRow("third") << 3 << 2;
        QTest::newRow("fourth") << 4 << 4;
        QTest::newRow("tenth") << 10 << 256;
        QTest::newRow("eleventh") << 11 << 300;
        QTest::newRow("hundredth") << 100 << 300;
    }
    void failure_delays()
    {
        QFETCH(int, failures);
        QFETCH(int, seconds);
        QCOMPARE(failure_delay_seconds(failures), seconds);
    }

    void copied_hash_or_wrapped_key_opens_nothing_data()
    {
        QTest::addColumn<bool>("copy_key_row");
        QTest::newRow("hash only") << false;
        QTest::newRow("hash and wrapped key") << true;
    }
    // Checks that overwriting Anna's rows with Bernat's values does not let Bernat in. In one row
    // only the password hash is copied; in the other his salt and wrapped key are copied too.
    void copied_hash_or_wrapped_key_opens_nothing()
    {
        QFETCH(bool, copy_key_row);
        const UserRecord anna = create_user(paths_, "Anna", "clau-anna");
        const UserRecord bernat = create_user(paths_, "Bernat", "clau-bernat");
        // Bernat copies his own hash (and his key row) into Anna's rows.
        set_column(paths_, "UPDATE users SET password_hash_hex = ? WHERE user_id = ?", bernat.password_hash_hex, anna.user_id);
        if (copy_key_row) {
            const KeyRow his = *read_key_row(paths_, bernat.user_id);
            set_column(paths_, "UPDATE user_keys SET kdf_salt_hex = ? WHERE user_id = ?", his.kdf_salt_hex, anna.user_id);
            set_column(paths_, "UPDATE user_keys SET password_wrap_hex = ? WHERE user_id = ?", his.password_wrap_hex,
                       anna.user_id);
        }
        // The record is read back from the store so that it reflects the altered columns, not the
        // values returned at creation.
        const UserRecord doctored = *get_user_by_id(paths_, anna.user_id);
        QVERIFY(verify_password(doctored, "clau-bernat"));  // the copied hash does verify…
        const Unlock attempt = unlock_user(paths_, doctored, "clau-bernat", NOW);
        QVERIFY(!attempt.user);  // …but Anna's key stays shut
        QCOMPARE(attempt.refusal, QStringLiteral("Contrasenya incorrecta."));
        // Nor does Bernat's key open Anna's files.
        write(QDir(work_).filePath("nota.txt"), "nota d'Anna");
        // Seals a file under Anna's key, user id and name. Opening it with Bernat's key, with the
        // same id and name, must fail with the sealed-file error kind.
        seal_file(QDir(work_).filePath("nota.txt"), anna.db_path(paths_) + SEALED_SUFFIX, *anna.data_key, anna.user_id,
                  "branvel_personal.db");
        QCOMPARE(refusal_kind([&] {
                     open_sealed_file(anna.db_path(paths_) + SEALED_SUFFIX, QDir(work_).filePath("x"), *bernat.data_key,
                                      anna.user_id, "branvel_personal.db");
                 }),
                 SEALED_ERROR_KIND);
    }

    // Covers the whole recovery path: a refusal before any code exists; issuing a code and marking
    // it shown; a wrong code counting as a failure; a reset with a loosely typed code; and the old
    // password no longer working afterwards.
    void recovery_code_sets_a_new_password_and_opens_the_data()
    {
        const UserRecord anna = create_user(paths_, "Anna", "clau-anna");
        test_env::add_db_value(anna.db_path(paths_), "nota: genoll adolorit");
        seal_plain_files(paths_, anna, *anna.data_key);
        // locked is the stored record, without a data key. Every reset below starts from it, as a
        // person who has forgotten the password would.
        const UserRecord locked = *get_user_by_id(paths_, anna.user_id);
        // Before any code was made, there is nothing to recover with.
        QVERIFY(reset_password_with_recovery_code(paths_, locked, "AAAA", "nova-clau-1", NOW)
                    .refusal.startsWith("Anna encara no té cap codi de recuperació."));

        QVERIFY(recovery_code_to_show(paths_, anna.user_id));
        const QString code = new_recovery_code(paths_, anna);
        // Six groups of four characters joined by dashes. The alphabet is the digits plus the
        // letters without I, L, O and U.
        QVERIFY2(QRegularExpression("^([0-9A-HJKMNP-TV-Z]{4}-){5}[0-9A-HJKMNP-TV-Z]{4}$").match(code).hasMatch(),
                 qPrintable(code));
        mark_recovery_code_shown(paths_, anna.user_id);
        QVERIFY(!recovery_code_to_show(paths_, anna.user_id));

        const Unlock wrong = reset_password_with_recovery_code(paths_, locked, "AAAA-BBBB-CCCC-DDDD-EEEE-FFFF", "nova-clau-1", NOW);
        QVERIFY(!wrong.user);
        QCOMPARE(wrong.refusal, QStringLiteral("El codi de recuperació no és correcte."));
        QCOMPARE(wrong.failures, 1);
        // Typed in lower case with spaces instead of dashes, it still reads.
        const QString typed = code.toLower().replace('-', ' ');
        const Unlock reset = reset_password_with_recovery_code(paths_, locked, typed, "nova-clau-1", NOW);
        QVERIFY2(reset.user, qPrintable(reset.refusal));
        // After the reset only the new password opens the account. The sealed database must still
        // open with the key unlocked by it, showing that the data key itself is unchanged.
        QVERIFY(!unlock_user(paths_, *get_user_by_id(paths_, anna.user_id), "clau-anna", NOW).user);
        const Unlock fresh = unlock_user(paths_, *get_user_by_id(paths_, anna.user_id), "nova-clau-1", NOW);
        QVERIFY(fresh.user);
        QCOMPARE(test_env::db_values(sealed_fix::open_copy(paths_, *fresh.user, "branvel_personal.db", work_)),
                 QStringList{"nota: genoll adolorit"});
        // The code keeps working after use.
        QVERIFY(reset_password_with_recovery_code(paths_, locked, code, "tercera-clau", NOW).user);
    }

    // Changing the password must leave the sealed files byte-for-byte the same: only the key
    // wrapping changes, and the data is not sealed again.
    void password_change_rewraps_only()
    {
        UserRecord anna = create_user(paths_, "Anna", "clau-anna");
        test_env::add_db_value(anna.db_path(paths_), "v1");
        seal_plain_files(paths_, anna, *anna.data_key);
        const QByteArray sealed_before = read(anna.db_path(paths_) + SEALED_SUFFIX);
        UserRecord locked = *get_user_by_id(paths_, anna.user_id);
        // change_password on a record with no unlocked data key throws an AppError.
        QCOMPARE(refusal_kind([&] { change_password(paths_, locked, "nova-clau-1"); }), QStringLiteral("AppError"));
        change_password(paths_, anna, "nova-clau-1");
        QCOMPARE(read(anna.db_path(paths_) + SEALED_SUFFIX), sealed_before);  // the files are not touched
        QVERIFY(!unlock_user(paths_, *get_user_by_id(paths_, anna.user_id), "clau-anna", NOW).user);
        const Unlock now = unlock_user(paths_, *get_user_by_id(paths_, anna.user_id), "nova-clau-1", NOW);
        QVERIFY(now.user);
        QCOMPARE(test_env::db_values(sealed_fix::open_copy(paths_, *now.user, "branvel_personal.db", work_)), QStringList{"v1"});
    }

    // A legacy PBKDF2 user with a short password. A wrong password must not start the move. The
    // right one must switch the account to an Argon2 hash with iterations at 0, seal every file,
    // and leave a recovery code to show. A second login then reports no move.
    void pbkdf2_user_moved_over_at_login()
    {
        // A short password of an older account keeps working.
        const UserRecord old = legacy_user(paths_, "Pere", "clau");
        give_plain_data(paths_, old);
        QVERIFY(!unlock_user(paths_, old, "dolenta", NOW).user);
        QVERIFY(!is_sealed(paths_, old.user_id));  // a wrong password moves nothing
        const Unlock moved = unlock_user(paths_, old, "clau", NOW);
        QVERIFY(moved.user && moved.moved_over);
        const UserRecord stored = *get_user_by_id(paths_, old.user_id);
        QVERIFY(is_argon2_hash(stored.password_hash_hex));
        QCOMPARE(stored.iterations, 0);
        QVERIFY(is_sealed(paths_, old.user_id));
        QVERIFY(recovery_code_to_show(paths_, old.user_id));
        check_sealed_data(paths_, *moved.user, work_);
        const Unlock again = unlock_user(paths_, stored, "clau", NOW);
        QVERIFY(again.user && !again.moved_over);
    }

    // Each row names a stage of the move, as understood by the migrate_until_killed helper, and
    // the occurrence at which that helper dies: while sealing the first or third file, just before
    // the switch, or while removing the first or third plain file.
    void move_over_survives_a_kill_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("at");
        QTest::newRow("first file being sealed") << "seal" << 1;
        QTest::newRow("third file being sealed") << "seal" << 3;
        QTest::newRow("just before the switch") << "switch_keys" << 1;
        QTest::newRow("first plain file removed") << "remove" << 1;
        QTest::newRow("third plain file removed") << "remove" << 3;
    }
    void move_over_survives_a_kill()
    {
        QFETCH(QString, step);
        QFETCH(int, at);
        const UserRecord old = legacy_user(paths_, "Pere", "clau");
        give_plain_data(paths_, old);
        // The helper is a separate program so it can crash partway through the move. It receives
        // the root, the user id, the password, the step and the count. The test requires it to end
        // with a crash within 60 seconds.
        QProcess helper;
        helper.start(QDir(test_env::bin_dir()).filePath("migrate_until_killed"),
                     {paths_.root, old.user_id, "clau", step, QString::number(at)});
        QVERIFY(helper.waitForFinished(60000));
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);

        // Whatever the state, the same password logs in and nothing is lost.
        const UserRecord stored = *get_user_by_id(paths_, old.user_id);
        // The record is read fresh, since the helper may already have rewritten it. Whatever stage
        // the helper reached, logging in with the same password must finish the move, keep all
        // four files readable, and leave no .tmp files.
        const Unlock resumed = unlock_user(paths_, stored, "clau", NOW);
        QVERIFY2(resumed.user, qPrintable(resumed.refusal));
        QVERIFY(is_sealed(paths_, old.user_id));
        check_sealed_data(paths_, *resumed.user, work_);
        QCOMPARE(sealed_fix::all_files(old.folder(paths_)).filter(".tmp"), QStringList());
        QVERIFY(recovery_code_to_show(paths_, old.user_id));
    }

    void move_cut_before_switch_then_data_changed()
    {
        // Cut short after sealing; then a session of the old kind changes the
        // plain database. The next login must seal the newer one.
        const UserRecord old = legacy_user(paths_, "Pere", "clau");
        give_plain_data(paths_, old);
        QProcess helper;
        helper.start(QDir(test_env::bin_dir()).filePath("migrate_until_killed"),
                     {paths_.root, old.user_id, "clau", "switch_keys", "1"});
        QVERIFY(helper.waitForFinished(60000));
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
        // After the crash, but before the next login, the plain database gains a row and the
        // export is deleted. The resumed move must seal this newer state, not the copies sealed
        // before the crash.
        test_env::add_db_value(old.db_path(paths_), "sessió posterior");
        QFile::remove(QDir(old.export_dir(paths_)).filePath("llista.pdf"));  // gone since: its seal goes too
        const Unlock resumed = unlock_user(paths_, *get_user_by_id(paths_, old.user_id), "clau", NOW);
        QVERIFY(resumed.user);
        QCOMPARE(test_env::db_values(sealed_fix::open_copy(paths_, *resumed.user, "branvel_personal.db", work_)),
                 (QStringList{"nota: genoll adolorit", "sessió posterior"}));
        QVERIFY(!QFileInfo::exists(QDir(old.export_dir(paths_)).filePath("llista.pdf" + SEALED_SUFFIX)));
    }

    // Anna's files are already sealed. The test then gives her a PBKDF2 hash for another password,
    // 16 bytes of 's' as salt and 1000 iterations, so that logging in looks like a legacy move.
    void foreign_sealed_files_stop_a_move()
    {
        // A PBKDF2 row put over a sealed user's: the move must not touch files it cannot open.
        const UserRecord anna = create_user(paths_, "Anna", "clau-anna");
        test_env::add_db_value(anna.db_path(paths_), "v1");
        seal_plain_files(paths_, anna, *anna.data_key);
        const QByteArray sealed = read(anna.db_path(paths_) + SEALED_SUFFIX);
        const QByteArray salt(16, 's');
        set_column(paths_, "UPDATE users SET password_hash_hex = ? WHERE user_id = ?",
                   QString::fromLatin1(derive_password("intrus", salt, 1000).toHex()), anna.user_id);
        set_column(paths_, "UPDATE users SET salt_hex = ? WHERE user_id = ?", QString::fromLatin1(salt.toHex()), anna.user_id);
        set_column(paths_, "UPDATE users SET iterations = ? WHERE user_id = ?", "1000", anna.user_id);
        UserRecord doctored = *get_user_by_id(paths_, anna.user_id);
        // Logging in with that password must throw an AppError and leave the existing sealed
        // database byte-for-byte as it was.
        QCOMPARE(refusal_kind([&] { unlock_user(paths_, doctored, "intrus", NOW); }), QStringLiteral("AppError"));
        QCOMPARE(read(anna.db_path(paths_) + SEALED_SUFFIX), sealed);
    }
};

QTEST_GUILESS_MAIN(TestVault)
#include "test_vault.moc"
