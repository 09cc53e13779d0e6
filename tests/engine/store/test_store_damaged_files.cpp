// Damaged files around the personal database: an older personal database that
// is not a database at all, and a personal database with garbage pages, which
// must be refused before anything is written to it.
#include "common/sqlite_copy.h"
#include "common/sqlite_util.h"
#include "engine/store/app_repository.h"
#include "tests/support/test_env.h"

#include <QtTest>

namespace {

QByteArray bytes_of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A personal database with a few days and lab results.
void fill(const QString& db)
{
    AppRepository repo(db);
    for (int d = 1; d <= 5; ++d)
        repo.save_day(QDate(2026, 2, d).toString(Qt::ISODate), 1500, 5, {}, QStringLiteral("nota"), 0, {{}, {}, {}, {}, {}});
    SQLite::Database raw = sqlite_util::open(db);
    for (int i = 0; i < 30; ++i)
        raw.exec(QStringLiteral("INSERT INTO lab_results (nutrient_key, analysis_date, value, unit) "
                                "VALUES ('ferro', '2026-01-%1', %2, 'mg')")
                     .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                     .arg(i)
                     .toStdString());
}

// Makes one index disagree with its table, as a write torn inside an index
// leaves it: the index keeps its entries while its definition now asks for
// others. The tables keep every row.
void break_an_index(const QString& db)
{
    SQLite::Database raw = sqlite_util::open(db, true, false);
    raw.exec("PRAGMA writable_schema = ON");
    raw.exec("UPDATE sqlite_master SET sql = 'CREATE INDEX idx_lab_results_key_date ON lab_results (unit, value)' "
             "WHERE name = 'idx_lab_results_key_date'");
    raw.exec("PRAGMA writable_schema = OFF");
}

}  // namespace

class TestStoreDamagedFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void older_database_that_is_not_one_is_merged_later()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath("data/branvel_nerel.db");
        const QString legacy = dir.filePath("data/branvel_personal.db");
        QDir(dir.path()).mkpath("data");
        QFile junk(legacy);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        // The start goes on; the merge is not marked done, so it runs again
        // at the next start.
        AppRepository repo(db, QString(), legacy);
        QVERIFY(!repo.get_setting("legacy_personal_migrated").isValid());
        // The failure is handed to the caller, which has the error log.
        QCOMPARE(repo.merge_failures().size(), 1);
        QCOMPARE(repo.merge_failures().first().source, QFileInfo(legacy).canonicalFilePath());
        QVERIFY(!repo.merge_failures().first().text.isEmpty());
        QCOMPARE(repo.get_user_profile().name, QStringLiteral("Nerel"));
        AppRepository again(db, QString(), legacy);
        QVERIFY(!again.get_setting("legacy_personal_migrated").isValid());
    }

    void damaged_database_is_refused_before_any_write()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath("branvel_nerel.db");
        {
            AppRepository repo(db);
            const QString long_note(3000, QLatin1Char('n'));
            for (int d = 1; d <= 28; ++d)
                repo.save_day(QDate(2026, 2, d).toString(Qt::ISODate), 1500, 5, {}, long_note, 0, {{}, {}, {}, {}, {}});
            SQLite::Database raw = sqlite_util::open(db);
            raw.exec("DELETE FROM user_profile");
        }
        // Garbage over pages in the middle of the file (the days' pages).
        QFile file(db);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 pages = file.size() / 4096;
        QVERIFY(pages > 8);
        QVERIFY(file.seek((pages / 2) * 4096));
        file.write(QByteArray(3 * 4096, char(0x5A)));
        file.close();
        const QByteArray before = bytes_of(db);

        QVERIFY_THROWS_EXCEPTION(std::exception, AppRepository repo(db));
        QCOMPARE(bytes_of(db), before);
    }

    // A writer killed mid-transaction leaves a hot journal: the start checks
    // the file as it reads once rolled back, then rolls it back for real.
    void start_after_a_kill_mid_write_rolls_back()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath("data/branvel_nerel.db");
        fill(db);
        {
            SQLite::Database raw = sqlite_util::open(db);
            raw.exec("CREATE TABLE t (v TEXT)");
            raw.exec("INSERT INTO t (v) VALUES ('desat')");
        }
        const QString failure = test_env::leave_hot_journal(db);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        AppRepository repo(db);
        QVERIFY(repo.day_exists("2026-02-03"));
        QCOMPARE(test_env::db_values(db), QStringList{"desat"});
        QVERIFY(!has_pending_journal(db));
        QVERIFY(check_database_integrity(db, dir.path()).sound());
        // No working copy is left beside it.
        QCOMPARE(QDir(dir.filePath("data")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"branvel_nerel.db"});
    }

    // Damage inside an index only: the quick check does not see it. The full
    // check does; the file is kept byte for byte, then its indexes are rebuilt.
    void index_damage_is_mended_after_a_copy_data()
    {
        QTest::addColumn<bool>("may_mend");
        QTest::newRow("at the engine's start") << true;
        QTest::newRow("without a place for the copy") << false;
    }
    void index_damage_is_mended_after_a_copy()
    {
        QFETCH(bool, may_mend);
        QTemporaryDir dir;
        const QString db = dir.filePath("data/branvel_nerel.db");
        fill(db);
        break_an_index(db);
        {
            SQLite::Database raw = sqlite_util::open(db, false, false);
            QCOMPARE(QString::fromStdString(raw.execAndGet("PRAGMA quick_check").getString()), QStringLiteral("ok"));
        }
        const IntegrityVerdict verdict = check_database_integrity(db, dir.path());
        QVERIFY(verdict.damaged());
        QVERIFY2(only_index_problems(verdict.problems), qPrintable(verdict.problems.join('|')));
        const QByteArray damaged = bytes_of(db);

        if (!may_mend) {
            QVERIFY_THROWS_EXCEPTION(std::exception, AppRepository repo(db));
            QCOMPARE(bytes_of(db), damaged);
            return;
        }
        AppRepository repo(db, QString(), QString(), dir.filePath("backups"));
        const QString copy = repo.repair().damaged_copy;
        QVERIFY(copy.startsWith(dir.filePath("backups/branvel_personal_MALMESA_")));
        QCOMPARE(bytes_of(copy), damaged);
        QVERIFY(check_database_integrity(db, dir.path()).sound());
        QVERIFY(repo.day_exists("2026-02-05"));
        SQLite::Database raw = sqlite_util::open(db, false, false);
        QCOMPARE(raw.execAndGet("SELECT count(*) FROM lab_results").getInt(), 30);
    }

    void only_index_problems_tells_index_damage_apart_data()
    {
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<bool>("index_only");
        QTest::newRow("missing entries") << QStringList{"row 3 missing from index idx_a", "wrong # of entries in index idx_a"}
                                         << true;
        QTest::newRow("a page") << QStringList{"row 3 missing from index idx_a",
                                               "*** in database main ***\nPage 7: btreeInitPage() returns error code 11"}
                                << false;
        QTest::newRow("a table row") << QStringList{"NULL value in days.target_kcal"} << false;
        QTest::newRow("nothing reported") << QStringList{} << false;
    }
    void only_index_problems_tells_index_damage_apart()
    {
        QFETCH(QStringList, problems);
        QFETCH(bool, index_only);
        QCOMPARE(only_index_problems(problems), index_only);
    }
};

QTEST_GUILESS_MAIN(TestStoreDamagedFiles)
#include "test_store_damaged_files.moc"
