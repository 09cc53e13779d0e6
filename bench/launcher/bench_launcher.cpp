// Login verification against OpenSSL's own PBKDF2 call (target: at most 1.2 ×),
// a whole login of a sealed account (Argon2id hash check and key unwrap;
// target: under about 1 s), and hand-in plus take-back of a 50 MB personal
// database, in the clear and sealed (target: at most 2 s).
#include "common/sqlite_util.h"

#include <QFileInfo>
#include <SQLiteCpp/Transaction.h>
#include "launcher/accounts/vault.h"
#include "launcher/handover/workspace.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

static void BM_openssl_pbkdf2(benchmark::State& state)
{
    const QByteArray password("contrasenya"), salt(16, 's');
    unsigned char out[32];
    for (auto _ : state) {
        PKCS5_PBKDF2_HMAC(password.constData(), password.size(), reinterpret_cast<const unsigned char*>(salt.constData()),
                          salt.size(), PBKDF2_ITERATIONS, EVP_sha256(), 32, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_openssl_pbkdf2)->Unit(benchmark::kMillisecond);

static void BM_verify_password(benchmark::State& state)
{
    const QByteArray salt(16, 's');
    const UserRecord user{"U_0123456789AB4DEF", "Anna", QString::fromLatin1(salt.toHex()),
                          QString::fromLatin1(derive_password("contrasenya", salt, PBKDF2_ITERATIONS).toHex()),
                          PBKDF2_ITERATIONS};
    for (auto _ : state) benchmark::DoNotOptimize(verify_password(user, "contrasenya"));
}
BENCHMARK(BM_verify_password)->Unit(benchmark::kMillisecond);

static void BM_login_sealed_account(benchmark::State& state)
{
    QTemporaryDir dir;
    const LauncherPaths paths{dir.path()};
    const UserRecord created = create_user(paths, "Anna", "contrasenya");
    const UserRecord stored = *get_user_by_id(paths, created.user_id);
    for (auto _ : state) {
        const Unlock unlocked = unlock_user(paths, stored, "contrasenya", 0);
        if (!unlocked.user) state.SkipWithError("login refused");
    }
}
BENCHMARK(BM_login_sealed_account)->Unit(benchmark::kMillisecond)->Iterations(5);

// A personal database of about `megabytes` MB: rows of 1 kB of text.
static void fill_database(const QString& path, int megabytes)
{
    SQLite::Database db = sqlite_util::open(path);
    db.exec("CREATE TABLE dades (id INTEGER PRIMARY KEY, text TEXT)");
    SQLite::Transaction tx(db);
    SQLite::Statement insert(db, "INSERT INTO dades (text) VALUES (?)");
    const std::string row(1000, 'x');
    for (int i = 0; i < megabytes * 1000; ++i) {
        insert.bind(1, row + std::to_string(i));
        insert.exec();
        insert.reset();
    }
    tx.commit();
}

// A user folder holding a personal database of about 50 MB.
static UserRecord user_with_50mb(const LauncherPaths& paths, bool sealed)
{
    init_users_db(paths);
    const UserRecord user = sealed ? create_user(paths, "Anna", "contrasenya")
                                   : UserRecord{"U_0123456789AB4DEF", "Anna", "00", "00", 1};
    QDir().mkpath(user.backup_dir(paths));
    QDir().mkpath(user.export_dir(paths));
    fill_database(user.db_path(paths), 50);
    if (sealed) seal_plain_files(paths, user, *user.data_key);
    return user;
}

static void BM_hand_in_and_take_back_50mb(benchmark::State& state)
{
    QTemporaryDir dir;
    const LauncherPaths paths{dir.path()};
    const UserRecord user = user_with_50mb(paths, false);
    state.counters["MB"] = double(QFileInfo(user.db_path(paths)).size()) / 1e6;
    for (auto _ : state) {
        prepare_user_workspace(paths, user);
        save_user_workspace(paths, user);
    }
}
BENCHMARK(BM_hand_in_and_take_back_50mb)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same with the folder sealed: opened into MOTOR, verified, sealed back.
static void BM_hand_in_and_take_back_50mb_sealed(benchmark::State& state)
{
    QTemporaryDir dir;
    const LauncherPaths paths{dir.path()};
    const UserRecord user = user_with_50mb(paths, true);
    state.counters["MB"] = double(QFileInfo(user.db_path(paths) + SEALED_SUFFIX).size()) / 1e6;
    for (auto _ : state) {
        prepare_user_workspace(paths, user);
        save_user_workspace(paths, user);
    }
}
BENCHMARK(BM_hand_in_and_take_back_50mb_sealed)->Unit(benchmark::kMillisecond)->Iterations(3);

// What a session's opening and closing cost a person with a long record: a
// sealed folder holding a personal database of the argument's size in MB,
// its 20 daily copies and the latest-state one (all of that size). Between
// the two, a session as the engine has it: the database changed, a new
// latest-state copy, a new daily copy and the oldest pruned. Counters: the
// median wall time of the hand-in (`open_s`) and of the take-back
// (`close_s`), each with its CPU time.
static void BM_session_with_backups_sealed(benchmark::State& state)
{
    QTemporaryDir dir;
    const LauncherPaths paths{dir.path()};
    const int megabytes = int(state.range(0));
    init_users_db(paths);
    const UserRecord user = create_user(paths, "Anna", "contrasenya");
    QDir().mkpath(user.backup_dir(paths));
    QDir().mkpath(user.export_dir(paths));
    fill_database(user.db_path(paths), megabytes);
    const QDir backups(user.backup_dir(paths));
    const QDate first(2026, 1, 1);
    for (int d = 0; d < 20; ++d)
        QFile::copy(user.db_path(paths), backups.filePath(QStringLiteral("branvel_personal_backup_%1_080000.db")
                                                              .arg(first.addDays(d).toString("yyyyMMdd"))));
    QFile::copy(user.db_path(paths), backups.filePath("branvel_personal_ULTIM.db"));
    seal_plain_files(paths, user, *user.data_key);

    std::vector<double> open_wall, close_wall, open_cpu, close_cpu;
    const auto cpu_now = [] {
        return double(std::clock()) / CLOCKS_PER_SEC;
    };
    int day = 20;
    for (auto _ : state) {
        QElapsedTimer wall;
        double cpu = cpu_now();
        wall.start();
        prepare_user_workspace(paths, user);
        open_wall.push_back(wall.nsecsElapsed() / 1e9);
        open_cpu.push_back(cpu_now() - cpu);

        state.PauseTiming();
        const QDir motor(paths.motor_file("backups"));
        {
            SQLite::Database db = sqlite_util::open(paths.motor_db());
            db.exec("UPDATE dades SET text = text || 'z' WHERE id % 97 = 0");
        }
        QFile::remove(motor.filePath("branvel_personal_ULTIM.db"));
        QFile::copy(paths.motor_db(), motor.filePath("branvel_personal_ULTIM.db"));
        QFile::copy(paths.motor_db(), motor.filePath(QStringLiteral("branvel_personal_backup_%1_080000.db")
                                                         .arg(first.addDays(day).toString("yyyyMMdd"))));
        QFile::remove(motor.filePath(QStringLiteral("branvel_personal_backup_%1_080000.db")
                                         .arg(first.addDays(day - 20).toString("yyyyMMdd"))));
        ++day;
        state.ResumeTiming();

        cpu = cpu_now();
        wall.restart();
        save_user_workspace(paths, user);
        close_wall.push_back(wall.nsecsElapsed() / 1e9);
        close_cpu.push_back(cpu_now() - cpu);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["open_s"] = median(open_wall);
    state.counters["open_cpu_s"] = median(open_cpu);
    state.counters["close_s"] = median(close_wall);
    state.counters["close_cpu_s"] = median(close_cpu);
}
BENCHMARK(BM_session_with_backups_sealed)->Arg(32)->Arg(128)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
