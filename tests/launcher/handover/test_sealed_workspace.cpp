// The hand-over of a sealed folder: opened into MOTOR at hand-in, sealed back
// at take-back, refused when changed, swapped or without the owner's key.
#include "common/errors.h"
#include "launcher/accounts/sealed_file.h"
#include "launcher/accounts/session_marker.h"
#include "launcher/accounts/vault.h"
#include "launcher/handover/workspace.h"
#include "launcher/screens/failure_sentences.h"
#include "tests/support/sealed_fixture.h"
#include "workspace_fixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace wsfix;

namespace {

// Yields an empty array when the file cannot be opened, so a missing file and an empty one compare
// alike.
QByteArray bytes_of(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns the AppError's message, or an empty string when the action throws nothing. Any other
// exception type is not caught here and escapes to the test.
QString failure(const std::function<void()>& action)
{
    try {
        action();
    } catch (const AppError& e) {
        return e.message();
    }
    return QString();
}

// The session prunes this backup, and take-back must then drop its sealed copy.
const QString OLD_BACKUP = "branvel_personal_backup_20240101_080000.db";
// This backup is left alone during the session, and its sealed bytes must come back unchanged.
const QString KEPT_BACKUP = "branvel_personal_backup_20240102_080000.db";

}  // namespace

// Unlike the other fixtures, the temporary folder is replaced before every slot, so each slot
// starts from a root that does not yet exist.
class TestSealedWorkspace : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    LauncherPaths paths_;
    // sealed_fix::open_copy writes the opened copies it reads back into this folder, outside the
    // launcher root.
    QString work_;

    // A sealed user with a database, two backups, an export, a log and an unsaved day.
    UserRecord sealed_user(const QString& name, const QString& note)
    {
        // The password is "clau-" plus the lower-cased name, which is why unlocking Anna later
        // uses "clau-anna".
        const UserRecord u = create_user(paths_, name, "clau-" + name.toLower());
        add_db_value(u.db_path(paths_), note);
        write(QDir(u.backup_dir(paths_)).filePath(OLD_BACKUP), "còpia antiga");
        write(QDir(u.backup_dir(paths_)).filePath(KEPT_BACKUP), "còpia que queda");
        write(QDir(u.backup_dir(paths_)).filePath("branvel_personal_ULTIM.db"), "última abans");
        write(QDir(u.export_dir(paths_)).filePath("llista.pdf"), "llista de " + note.toUtf8());
        write(u.log_path(paths_), "[log]\n");
        write(QDir(u.folder(paths_)).filePath("branvel_dia_pendent.json"), "{\"nota\": \"" + note.toUtf8() + "\"}");
        // Sealing with the user's data key leaves no plain file in the folder, as the first check
        // of the round trip confirms.
        seal_plain_files(paths_, u, *u.data_key);
        return u;
    }

private slots:
    // The failures read as the launcher's screens say them to the person.
    void initTestCase() { install_failure_sentences(); }

    void init()
    {
        // Assigning a new folder destroys the previous QTemporaryDir, which deletes its whole
        // tree.
        dir_ = std::make_unique<QTemporaryDir>();
        paths_.root = dir_->filePath("root");
        work_ = dir_->filePath("work");
    }

    void session_round_trip_keeps_nothing_in_the_clear()
    {
        const UserRecord anna = sealed_user("Anna", "genoll adolorit");
        QCOMPARE(sealed_fix::plain_files(anna.folder(paths_)), QStringList());

        prepare_user_workspace(paths_, anna);
        QCOMPARE(db_values(paths_.motor_db()), QStringList{"genoll adolorit"});
        QCOMPARE(files(paths_.motor_file("backups")), (QStringList{"branvel_personal_ULTIM.db", OLD_BACKUP, KEPT_BACKUP}));
        // The database copies travel sealed: none of them lies in MOTOR in the clear.
        QCOMPARE(sealed_fix::files_containing(paths_.motor_file("backups"), {"còpia antiga", "còpia que queda", "última abans"}),
                 QStringList());
        QCOMPARE(read(paths_.motor_file("exports/llista.pdf")), QStringLiteral("llista de genoll adolorit"));
        QCOMPARE(read(paths_.motor_file("errors.log")), QStringLiteral("[log]\n"));
        QCOMPARE(read(paths_.motor_file("data/branvel_dia_pendent.json")), QStringLiteral("{\"nota\": \"genoll adolorit\"}"));
        // The marker records whose session is open in MOTOR, and it stays until take-back
        // succeeds.
        QCOMPARE(read_session_marker(paths_), std::optional<QString>(anna.user_id));

        // The session: a note and a food typed, one backup pruned, a new export, the day settled.
        const QString kept_sealed = QDir(anna.backup_dir(paths_)).filePath(KEPT_BACKUP + SEALED_SUFFIX);
        // These bytes are captured so the test can later show that take-back did not reseal a
        // backup the session never touched.
        const QByteArray kept_before = bytes_of(kept_sealed);
        add_db_value(paths_.motor_db(), "sopa de galets");
        QFile::remove(paths_.motor_file("backups/" + OLD_BACKUP));
        // The engine replaces its latest copy as it writes every copy: a
        // temporary renamed over the old name.
        write(paths_.motor_file("backups/branvel_personal_ULTIM.tmp.db"), "última amb sopa de galets");
        // The rename leaves a file under the old name with new content. Take-back must reseal it,
        // as the later open_copy of that backup shows.
        QVERIFY(std::rename(qPrintable(paths_.motor_file("backups/branvel_personal_ULTIM.tmp.db")),
                            qPrintable(paths_.motor_file("backups/branvel_personal_ULTIM.db"))) == 0);
        write(paths_.motor_file("exports/full_cuina.pdf"), "sopa de galets");
        // The engine has settled the pending day, so take-back must also remove the day's sealed
        // copy from the user's folder.
        QFile::remove(paths_.motor_file("data/branvel_dia_pendent.json"));
        const TakeBack back = save_user_workspace(paths_, anna);
        QVERIFY(back.database_saved);
        QVERIFY(motor_is_clean(paths_));
        QVERIFY(!QFileInfo::exists(paths_.session_marker()));

        QCOMPARE(sealed_fix::plain_files(anna.folder(paths_)), QStringList());
        // Neither note appears in any file of the folder, sealed contents included.
        QCOMPARE(sealed_fix::files_containing(anna.folder(paths_), {"genoll adolorit", "sopa de galets"}), QStringList());
        QCOMPARE(files(anna.backup_dir(paths_)),
                 (QStringList{"branvel_personal_ULTIM.db" + SEALED_SUFFIX, KEPT_BACKUP + SEALED_SUFFIX}));
        QCOMPARE(bytes_of(kept_sealed), kept_before);  // untouched backups are not sealed again
        QCOMPARE(files(anna.export_dir(paths_)), (QStringList{"full_cuina.pdf" + SEALED_SUFFIX, "llista.pdf" + SEALED_SUFFIX}));
        QVERIFY(!QFileInfo::exists(QDir(anna.folder(paths_)).filePath("branvel_dia_pendent.json" + SEALED_SUFFIX)));
        // Opening a copy with Anna's key shows that the sealed database holds both the old note
        // and the one added during the session.
        QCOMPARE(db_values(sealed_fix::open_copy(paths_, anna, "branvel_personal.db", work_)),
                 (QStringList{"genoll adolorit", "sopa de galets"}));
        QCOMPARE(read(sealed_fix::open_copy(paths_, anna, "exports/full_cuina.pdf", work_)), QStringLiteral("sopa de galets"));
        QCOMPARE(read(sealed_fix::open_copy(paths_, anna, "backups/branvel_personal_ULTIM.db", work_)),
                 QStringLiteral("última amb sopa de galets"));
        QCOMPARE(read(sealed_fix::open_copy(paths_, anna, "backups/" + KEPT_BACKUP, work_)), QStringLiteral("còpia que queda"));
    }

    void changed_byte_is_refused_and_nothing_handed_in()
    {
        const UserRecord anna = sealed_user("Anna", "genoll adolorit");
        const QString sealed = anna.db_path(paths_) + SEALED_SUFFIX;
        QByteArray bytes = bytes_of(sealed);
        // Flipping the lowest bit of the middle byte, for example byte 500 of a 1000-byte file,
        // leaves the size intact while changing the content.
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x01);
        write(sealed, bytes);
        QCOMPARE(failure([&] { prepare_user_workspace(paths_, anna); }),
                 QStringLiteral("El fitxer xifrat branvel_personal.db.xifrat ha estat modificat, està incomplet o no "
                                "és d'aquest usuari: no se n'ha llegit res."));
        // The refusal comes before anything is written: there is no database in MOTOR and no
        // marker, so no session is left pending.
        QVERIFY(!QFileInfo::exists(paths_.motor_db()));
        QVERIFY(!QFileInfo::exists(paths_.session_marker()));
        QCOMPARE(bytes_of(sealed), bytes);  // the evidence stays as it is
    }

    void files_swapped_between_folders_are_refused()
    {
        const UserRecord anna = sealed_user("Anna", "genoll adolorit");
        const UserRecord bernat = sealed_user("Bernat", "colesterol alt");
        // Anna puts Bernat's sealed database in her own folder.
        QVERIFY(QFile::remove(anna.db_path(paths_) + SEALED_SUFFIX));
        // The copied file is itself an intact sealed file, yet opening it from Anna's folder for
        // Anna is still refused.
        QVERIFY(QFile::copy(bernat.db_path(paths_) + SEALED_SUFFIX, anna.db_path(paths_) + SEALED_SUFFIX));
        QVERIFY(failure([&] { prepare_user_workspace(paths_, anna); }).startsWith("El fitxer xifrat branvel_personal.db.xifrat"));
        QVERIFY(!QFileInfo::exists(paths_.motor_db()));
        // A backup renamed to pass for the main database is refused too.
        QVERIFY(QFile::remove(bernat.db_path(paths_) + SEALED_SUFFIX));
        // This file was sealed with the same user's key, and it is still refused under the main
        // database's name.
        QVERIFY(QFile::copy(QDir(bernat.backup_dir(paths_)).filePath(KEPT_BACKUP + SEALED_SUFFIX),
                            bernat.db_path(paths_) + SEALED_SUFFIX));
        QVERIFY(failure([&] { prepare_user_workspace(paths_, bernat); }).startsWith("El fitxer xifrat"));
    }

    void session_without_the_key_waits_for_its_owner()
    {
        const UserRecord anna = sealed_user("Anna", "genoll adolorit");
        const UserRecord bernat = sealed_user("Bernat", "colesterol alt");
        prepare_user_workspace(paths_, anna);
        add_db_value(paths_.motor_db(), "sopa de galets");
        // The launcher stops here; at its next start nobody has typed Anna's password.
        QCOMPARE(recover_stale_session(paths_),
                 QStringLiteral("Les dades de la sessió anterior de Anna són a la carpeta MOTOR. Es guardaran xifrades a "
                                "la seva carpeta quan Anna torni a entrar."));
        QCOMPARE(read_session_marker(paths_), std::optional<QString>(anna.user_id));
        // This is the record as read back from storage, and take-back for it is refused until Anna
        // enters her password.
        const UserRecord locked_anna = *get_user_by_id(paths_, anna.user_id);
        QVERIFY(failure([&] { save_user_workspace(paths_, locked_anna); })
                    .startsWith("Les dades de Anna es guarden xifrades: cal que Anna entri amb la seva contrasenya"));
        // Bernat cannot open a session over hers.
        QVERIFY(failure([&] { prepare_user_workspace(paths_, bernat); })
                    .contains("Les dades de la sessió anterior de Anna encara són a la carpeta MOTOR"));
        QCOMPARE(db_values(paths_.motor_db()), (QStringList{"genoll adolorit", "sopa de galets"}));
        // Anna logs in: her next hand-in seals the waiting session first.
        const Unlock in = unlock_user(paths_, locked_anna, "clau-anna", 0);
        QVERIFY(in.user);
        // Anna's waiting session is sealed first, and MOTOR still holds both values instead of a
        // fresh copy of the older sealed database.
        prepare_user_workspace(paths_, *in.user);
        QCOMPARE(db_values(paths_.motor_db()), (QStringList{"genoll adolorit", "sopa de galets"}));
        save_user_workspace(paths_, *in.user);
        QCOMPARE(db_values(sealed_fix::open_copy(paths_, *in.user, "branvel_personal.db", work_)),
                 (QStringList{"genoll adolorit", "sopa de galets"}));
    }

    void damaged_engine_database_keeps_the_sealed_one()
    {
        const UserRecord anna = sealed_user("Anna", "genoll adolorit");
        const QByteArray sealed = bytes_of(anna.db_path(paths_) + SEALED_SUFFIX);
        prepare_user_workspace(paths_, anna);
        // Sixteen kilobytes of 'z' do not form a valid database, so take-back must refuse it.
        write(paths_.motor_db(), QByteArray(16384, 'z'));
        QVERIFY(failure([&] { save_user_workspace(paths_, anna); }).startsWith("La base branvel_nerel.db no és correcta"));
        // The refused take-back leaves the sealed database byte for byte as it was, and keeps the
        // marker so the session is still pending.
        QCOMPARE(bytes_of(anna.db_path(paths_) + SEALED_SUFFIX), sealed);
        QCOMPARE(read_session_marker(paths_), std::optional<QString>(anna.user_id));
        // No partly sealed file is left behind in MOTOR's data folder.
        QVERIFY(!QFileInfo::exists(paths_.motor_file("data/branvel_nerel.db.segell")));
    }
};

QTEST_GUILESS_MAIN(TestSealedWorkspace)
#include "test_sealed_workspace.moc"
