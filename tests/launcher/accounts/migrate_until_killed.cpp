// Test helper: logs a user in (which moves a PBKDF2 user over to a sealed
// folder) and kills itself with SIGKILL at the n-th time the given file step
// is reached, as a power cut or a killed launcher would stop it.
// Usage: migrate_until_killed ROOT USER_ID PASSWORD STEP N
#include "common/file_util.h"
#include "launcher/accounts/user_store.h"
#include "launcher/accounts/vault.h"

#include <QCoreApplication>
#include <QDateTime>

#include <csignal>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: migrate_until_killed ROOT USER_ID PASSWORD STEP N\n");
        return 2;
    }
    const LauncherPaths paths{QString::fromLocal8Bit(argv[1])};
    const auto user = get_user_by_id(paths, QString::fromLatin1(argv[2]));
    if (!user) return 3;
    const QString step = QString::fromLatin1(argv[4]);
    const int at = std::atoi(argv[5]);
    int seen = 0;
    set_file_fault_hook([&](const QString& reached, const QString&) {
        if (reached == step && ++seen == at) std::raise(SIGKILL);
    });
    const Unlock result = unlock_user(paths, *user, QString::fromUtf8(argv[3]), QDateTime::currentMSecsSinceEpoch());
    return result.user ? 0 : 1;
}
