// Damaged files around the personal database: an older personal database that
// is not a database at all, and a personal database with garbage pages, which
// must be refused before anything is written to it.
#include "common/sqlite_util.h"
#include "engine/store/app_repository.h"

#include <QtTest>

namespace {

QByteArray bytes_of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
};

QTEST_APPLESS_MAIN(TestStoreDamagedFiles)
#include "test_store_damaged_files.moc"
