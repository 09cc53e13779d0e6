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
#include <QTemporaryDir>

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

// A user folder holding a personal database of about 50 MB.
static UserRecord user_with_50mb(const LauncherPaths& paths, bool sealed)
{
    init_users_db(paths);
    const UserRecord user = sealed ? create_user(paths, "Anna", "contrasenya")
                                   : UserRecord{"U_0123456789AB4DEF", "Anna", "00", "00", 1};
    QDir().mkpath(user.backup_dir(paths));
    QDir().mkpath(user.export_dir(paths));
    {
        SQLite::Database db = sqlite_util::open(user.db_path(paths));
        db.exec("CREATE TABLE dades (id INTEGER PRIMARY KEY, text TEXT)");
        SQLite::Transaction tx(db);
        SQLite::Statement insert(db, "INSERT INTO dades (text) VALUES (?)");
        const std::string row(1000, 'x');
        for (int i = 0; i < 50'000; ++i) {
            insert.bind(1, row + std::to_string(i));
            insert.exec();
            insert.reset();
        }
        tx.commit();
    }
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

BENCHMARK_MAIN();
