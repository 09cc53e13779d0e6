// The file utilities every hand-over depends on: verified database copies,
// folder mirroring with modification times, and removals that report failures.
#include "common/errors.h"
#include "common/file_util.h"
#include "common/sqlite_copy.h"
#include "common/sqlite_util.h"
#include "tests/support/test_env.h"
#include "common/common_sentences.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <SQLiteCpp/Exception.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates the parent folders first, so nested paths such as "out/dst.db" can be written in one
// call. A failed open records the failure and returns from this helper only; the calling test
// keeps running.
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Returns empty bytes when the file cannot be opened, so a missing file compares equal to an empty
// one.
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using test_env::db_values;

}  // namespace

// QTest runs each private slot as a test case in declaration order, with initTestCase before all
// of them.
class TestFileUtil : public QObject {
    Q_OBJECT
private slots:
    // Refusals are checked as the person reads them.
    void initTestCase() { install_common_sentences(); }

    // sqlite_integrity_ok answers with a pair: a pass flag and a text. A missing file fails with a
    // message and does not throw. A real database passes with the text "ok".
    void integrity_of_missing_and_good_files()
    {
        QTemporaryDir dir;
        const auto missing = sqlite_integrity_ok(dir.filePath("cap.db"));
        QCOMPARE(missing.first, false);
        QCOMPARE(missing.second, QStringLiteral("No existeix"));
        test_env::add_db_value(dir.filePath("a.db"), "x");
        const auto good = sqlite_integrity_ok(dir.filePath("a.db"));
        QVERIFY(good.first);
        QCOMPARE(good.second, QStringLiteral("ok"));
    }

    // The destination already holds "vell". After the copy it must hold only the source's "nou",
    // and the work file named after the destination plus ".tmp" must be gone.
    void sqlite_copy_replaces_destination_with_verified_snapshot()
    {
        QTemporaryDir dir;
        test_env::add_db_value(dir.filePath("src.db"), "nou");
        test_env::add_db_value(dir.filePath("out/dst.db"), "vell");
        // A connection that keeps the source open does not stop a consistent copy.
        SQLite::Database open_conn = sqlite_util::open(dir.filePath("src.db"));
        // The copy runs while open_conn still holds the source open in this process.
        sqlite_copy(dir.filePath("src.db"), dir.filePath("out/dst.db"));
        QCOMPARE(db_values(dir.filePath("out/dst.db")), QStringList{"nou"});
        QVERIFY(!QFileInfo::exists(dir.filePath("out/dst.db.tmp")));
    }

    // 4096 bytes of 'x' have no SQLite header. The copy must throw an AppError that starts with
    // the prefix naming the file and carries SQLite's own reason. It must also leave the existing
    // destination and no work file behind.
    void sqlite_copy_refuses_a_file_that_is_not_a_database()
    {
        QTemporaryDir dir;
        write(dir.filePath("brossa.db"), QByteArray(4096, 'x'));
        test_env::add_db_value(dir.filePath("dst.db"), "bo");
        // The destination's bytes are taken beforehand to prove that a refused copy writes nothing
        // into it.
        const QByteArray before = read(dir.filePath("dst.db"));
        try {
            sqlite_copy(dir.filePath("brossa.db"), dir.filePath("dst.db"));
            // Reached only when sqlite_copy returns normally.
            QFAIL("a non-database was copied");
        } catch (const AppError& e) {
            QVERIFY2(e.message().startsWith("La base brossa.db no és correcta: "), qPrintable(e.message()));
            QVERIFY2(e.message().contains("not a database"), qPrintable(e.message()));
        }
        QCOMPARE(read(dir.filePath("dst.db")), before);
        QVERIFY(!QFileInfo::exists(dir.filePath("dst.db.tmp")));
    }

    // A missing source must be refused with its full path in the message, and no destination file
    // may be created.
    void sqlite_copy_of_missing_source_names_it()
    {
        QTemporaryDir dir;
        try {
            sqlite_copy(dir.filePath("cap.db"), dir.filePath("dst.db"));
            QFAIL("no failure");
        } catch (const AppError& e) {
            QVERIFY(e.message().contains(dir.filePath("cap.db")));
        }
        QVERIFY(!QFileInfo::exists(dir.filePath("dst.db")));
    }

    // The source is left with a hot rollback journal, as a writer cut off mid-transaction would
    // leave it. leave_hot_journal reports success with an empty string. The copy must give the
    // rolled-back content "desat" while both the source and its journal keep every byte.
    void sqlite_copy_rolls_back_a_hot_journal_without_writing_the_source()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("motor/data/branvel_nerel.db");
        test_env::add_db_value(source, "desat");
        const QString failure = test_env::leave_hot_journal(source);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // Both files are read now so that the checks after the copy can prove that neither was
        // rewritten by the rollback.
        const QByteArray source_bytes = read(source), journal_bytes = read(source + "-journal");
        // A read-only connection cannot roll it back: this is what the check must get past.
        try {
            // The query is expected to throw. Reaching QFAIL means the hot journal was read
            // through without being rolled back.
            SQLite::Database read_only = sqlite_util::open(source, false, false);
            read_only.execAndGet("SELECT count(*) FROM t");
            QFAIL("a hot journal was read without being rolled back");
        } catch (const SQLite::Exception&) {
        }

        // The integrity check must pass even though the journal is still beside the source.
        QVERIFY(sqlite_integrity_ok(source).first);
        sqlite_copy(source, dir.filePath("usuari/branvel_personal.db"));
        QCOMPARE(db_values(dir.filePath("usuari/branvel_personal.db")), QStringList{"desat"});
        // The source stays exactly as the writer left it, and no work folder is left behind.
        QCOMPARE(read(source), source_bytes);
        QCOMPARE(read(source + "-journal"), journal_bytes);
        // Hidden entries are listed too, so a dotted temporary file or work folder left in the
        // destination folder would show up here.
        QCOMPARE(QDir(dir.filePath("usuari")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"branvel_personal.db"});
    }

    // Under umask 022 new folders would be 0755 and new files 0644. Getting 700 and 600 therefore
    // shows that these functions set the modes themselves instead of inheriting them.
    void copies_and_new_folders_are_private()
    {
        QTemporaryDir dir;
        // The old umask is kept and restored before the checks, so later test cases run with the
        // process's usual mask.
        const mode_t previous = ::umask(022);
        write(dir.filePath("font/a.pdf"), "A");
        ::chmod(QFile::encodeName(dir.filePath("font/a.pdf")).constData(), 0644);
        test_env::add_db_value(dir.filePath("font/a.db"), "x");
        ::chmod(QFile::encodeName(dir.filePath("font/a.db")).constData(), 0644);
        make_dirs(dir.filePath("nova/dins"));
        copy_dir_files(dir.filePath("font"), dir.filePath("copia"));
        sqlite_copy(dir.filePath("font/a.db"), dir.filePath("nova/dins/b.db"));
        write_file_atomic(dir.filePath("nova/marca.json"), dir.filePath("nova/marca.tmp"), "{}");
        ::umask(previous);
        // "nova" is checked as well as "nova/dins": the intermediate folder that make_dirs creates
        // must also be private.
        for (const char* folder : {"nova", "nova/dins", "copia"})
            QCOMPARE(QString::number(test_env::mode_of(dir.filePath(folder)), 8), QStringLiteral("700"));
        // This covers one file from each writer: copy_dir_files, sqlite_copy and
        // write_file_atomic.
        for (const char* file : {"copia/a.pdf", "copia/a.db", "nova/dins/b.db", "nova/marca.json"})
            QCOMPARE(QString::number(test_env::mode_of(dir.filePath(file)), 8), QStringLiteral("600"));
        // make_private must tighten a folder that already exists with the default mode.
        make_private(dir.filePath("font"));
        QCOMPARE(QString::number(test_env::mode_of(dir.filePath("font")), 8), QStringLiteral("700"));
    }

    // The destination already has an a.pdf holding "antic", which must be overwritten. The nested
    // src/sub must not be carried over.
    void copy_dir_files_keeps_times_and_skips_subfolders()
    {
        QTemporaryDir dir;
        write(dir.filePath("src/a.pdf"), "A");
        write(dir.filePath("src/sub/b.pdf"), "B");
        write(dir.filePath("dst/a.pdf"), "antic");
        // Three days back, so an mtime set by the copy itself could not match by chance.
        const QDateTime old = QDateTime::currentDateTime().addDays(-3);
        {
            QFile f(dir.filePath("src/a.pdf"));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        copy_dir_files(dir.filePath("src"), dir.filePath("dst"));
        QCOMPARE(read(dir.filePath("dst/a.pdf")), QByteArray("A"));
        // Compared in whole seconds, so file systems that keep finer or coarser sub-second times
        // still agree.
        QCOMPARE(QFileInfo(dir.filePath("dst/a.pdf")).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
        QVERIFY(!QFileInfo::exists(dir.filePath("dst/sub")));
        QCOMPARE(QDir(dir.filePath("dst")).entryList(QDir::Files), QStringList{"a.pdf"});

        // A missing source is not an error: the destination folder is still created, and it stays
        // empty.
        copy_dir_files(dir.filePath("no_hi_es"), dir.filePath("dst2"));
        QVERIFY(QFileInfo(dir.filePath("dst2")).isDir());
    }

    // Both a top-level file and a two-level subfolder must go, hidden entries included. Clearing a
    // path that does not exist creates it as a folder.
    void clear_directory_files_empties_and_creates()
    {
        QTemporaryDir dir;
        write(dir.filePath("f/a.txt"), "a");
        write(dir.filePath("f/sub/deep/b.txt"), "b");
        clear_directory_files(dir.filePath("f"));
        QVERIFY(QDir(dir.filePath("f")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        clear_directory_files(dir.filePath("nova/carpeta"));
        QVERIFY(QFileInfo(dir.filePath("nova/carpeta")).isDir());
    }

    // Clearing and copying never follow a link: a link is removed as a link,
    // skipped, or refused, and what it points to stays as it was.
    void links_are_never_followed()
    {
        QTemporaryDir dir;
        write(dir.filePath("fora/dada.pdf"), "fora");
        write(dir.filePath("fora/sub/b.txt"), "b");
        // True while both files under "fora" keep their original content. It is checked after
        // every clearing and copying step.
        const auto untouched = [&] {
            return read(dir.filePath("fora/dada.pdf")) == "fora" && read(dir.filePath("fora/sub/b.txt")) == "b";
        };
        // A folder replaced by a link, and links inside a real folder.
        QVERIFY(QFile::link(dir.filePath("fora"), dir.filePath("enllac")));
        // "enllac" is a link to a real folder. Afterwards it must be a plain empty folder and no
        // longer a link, so the link itself was removed and replaced while the linked folder kept
        // its files.
        clear_directory_files(dir.filePath("enllac"));
        QVERIFY(untouched());
        QVERIFY(QFileInfo(dir.filePath("enllac")).isDir() && !QFileInfo(dir.filePath("enllac")).isSymLink());
        QVERIFY(QDir().mkpath(dir.filePath("real")));
        QVERIFY(QFile::link(dir.filePath("fora"), dir.filePath("real/carpeta")));
        QVERIFY(QFile::link(dir.filePath("fora/dada.pdf"), dir.filePath("real/fitxer.pdf")));
        // "real" holds a link to a folder and a link to a file. Both links must go, and their
        // targets must stay.
        clear_directory_files(dir.filePath("real"));
        QVERIFY(untouched());
        // System is included in the filter so that link entries are counted too. A link left
        // behind would make this fail.
        QVERIFY(QDir(dir.filePath("real")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));

        // Copying: a linked source copies nothing, linked entries are skipped,
        // a linked destination and a linked file are refused.
        write(dir.filePath("src/a.pdf"), "A");
        // A link to a file inside the source folder; the copy must skip it and copy only a.pdf.
        QVERIFY(QFile::link(dir.filePath("fora/dada.pdf"), dir.filePath("src/b.pdf")));
        copy_dir_files(dir.filePath("src"), dir.filePath("dst"));
        QCOMPARE(QDir(dir.filePath("dst")).entryList(QDir::Files), QStringList{"a.pdf"});
        QVERIFY(QFile::link(dir.filePath("fora"), dir.filePath("src_enllac")));
        // The source folder is itself a link, so nothing may be copied out of what it points to.
        copy_dir_files(dir.filePath("src_enllac"), dir.filePath("dst2"));
        QVERIFY(QDir(dir.filePath("dst2")).isEmpty());
        QVERIFY(QFile::link(dir.filePath("fora"), dir.filePath("dst_enllac")));
        // A linked destination folder and a linked source file are both refused with AppError
        // rather than skipped.
        QVERIFY_THROWS_EXCEPTION(AppError, copy_dir_files(dir.filePath("src"), dir.filePath("dst_enllac")));
        QVERIFY_THROWS_EXCEPTION(AppError, copy_file_keep_mtime(dir.filePath("src/b.pdf"), dir.filePath("c.pdf")));
        QVERIFY(untouched());
        // No new file appeared in "fora", so nothing was written through the linked destination.
        QCOMPARE(QDir(dir.filePath("fora")).entryList(QDir::Files), QStringList{"dada.pdf"});
    }

    // A check that ran and found damage, against one that could not run.
    void integrity_verdicts_tell_damage_from_a_failed_check()
    {
        // Three verdicts: damaged when the check ran and found junk, sound for a good database,
        // and unchecked when the check could not run, as with a missing file.
        QTemporaryDir dir;
        write(dir.filePath("brossa.db"), QByteArray(8192, 'x'));
        QVERIFY(check_database_integrity(dir.filePath("brossa.db"), dir.path()).damaged());
        test_env::add_db_value(dir.filePath("bona.db"), "x");
        QVERIFY(check_database_integrity(dir.filePath("bona.db"), dir.path()).sound());
        QVERIFY(check_database_integrity(dir.filePath("cap.db"), dir.path()).unchecked());

        QString why;
        // hold_exclusive_lock keeps a lock on the database while the returned holder lives, or
        // fills why when it cannot.
        auto holder = test_env::hold_exclusive_lock(dir.filePath("bona.db"), &why);
        QVERIFY2(holder, qPrintable(why));
        // Under the lock the verdict is unchecked rather than damaged, and in_use tells the caller
        // why.
        const IntegrityVerdict held = check_database_integrity(dir.filePath("bona.db"), dir.path());
        QVERIFY(held.unchecked());
        QVERIFY(held.in_use);
        try {
            sqlite_copy(dir.filePath("bona.db"), dir.filePath("copia.db"));
            QFAIL("a database in use was copied");
        } catch (const AppError& e) {
            QVERIFY2(e.message().startsWith("La base bona.db està en ús per un altre programa"), qPrintable(e.message()));
            // The in-use refusal is classed as a permission error, not as damage.
            QCOMPARE(e.kind(), PERMISSION_ERROR_KIND);
        }
    }

    // A check begun ahead gives its verdict to the next check of the same
    // file, unless the file changed since it began: then it is checked again.
    void integrity_checked_ahead_holds_for_the_same_file_only()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("bona.db");
        test_env::add_db_value(path, "x");
        // The check started ahead is taken by the next check of the same file.
        check_database_integrity_ahead(path, dir.path());
        QVERIFY(check_database_integrity(path, dir.path()).sound());

        check_database_integrity_ahead(path, dir.path());
        QThread::msleep(20);  // a later modification time, whatever the clock's grain
        // The file is turned into junk after the ahead check began. The later check must notice
        // the newer modification time and check again instead of reusing the earlier result.
        write(path, QByteArray(8192, 'x'));
        QVERIFY(check_database_integrity(path, dir.path()).damaged());

        // Begun for another file: not taken.
        test_env::add_db_value(dir.filePath("altra.db"), "y");
        // An ahead check started for altra.db must not answer for bona.db, which is still junk and
        // still reported damaged.
        check_database_integrity_ahead(dir.filePath("altra.db"), dir.path());
        QVERIFY(check_database_integrity(path, dir.path()).damaged());
        QVERIFY(check_database_integrity(dir.filePath("altra.db"), dir.path()).sound());
    }

    void safe_remove_missing_is_fine_locked_is_raised()
    {
        QTemporaryDir dir;
        // Removing a file that does not exist returns without throwing.
        safe_remove(dir.filePath("cap.txt"));
        write(dir.filePath("ro/a.txt"), "a");
        // Root can remove entries from a folder without write permission, so the refusal could not
        // be provoked.
        if (::geteuid() == 0) QSKIP("root ignores folder permissions");
        ::chmod(QFile::encodeName(dir.filePath("ro")).constData(), 0500);
        bool raised = false;
        try {
            safe_remove(dir.filePath("ro/a.txt"));
        } catch (const AppError& e) {
            raised = true;
            QCOMPARE(e.kind(), PERMISSION_ERROR_KIND);
        }
        ::chmod(QFile::encodeName(dir.filePath("ro")).constData(), 0700);
        QVERIFY(raised);
        QVERIFY(QFileInfo::exists(dir.filePath("ro/a.txt")));
    }

    // 2,500,000 bytes forces the file hash to read many blocks. The result must equal the
    // in-memory hash as lowercase hex, which is the form toHex gives.
    void sha256_over_several_blocks()
    {
        QTemporaryDir dir;
        QByteArray bytes;
        // Bytes run through 0..250 in steps of 31: i=1 gives 31, and i=9 gives 279 % 251 = 28.
        for (int i = 0; i < 2'500'000; ++i) bytes.append(char(i * 31 % 251));
        write(dir.filePath("gran.bin"), bytes);
        QCOMPARE(sha256(dir.filePath("gran.bin")),
                 QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    }
};

// No QApplication object is created for these tests.
QTEST_APPLESS_MAIN(TestFileUtil)
#include "test_file_util.moc"
