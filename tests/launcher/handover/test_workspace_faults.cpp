// Interrupts the hand-in and the take-back at every file step (the N-th file
// operation fails, as a full or failing disk would) and checks that the user
// always keeps a complete database, old or new, and that the next start
// recovers the newest one.
#include "common/file_util.h"
#include "common/sqlite_copy.h"
#include "launcher/accounts/session_marker.h"
#include "launcher/handover/workspace.h"
#include "launcher/screens/failure_sentences.h"
#include "workspace_fixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

using namespace wsfix;

namespace {

struct InjectedFault : std::runtime_error {
    InjectedFault() : std::runtime_error("fallada injectada") {}
};

// Fails the n-th file step from now; counts the steps seen.
struct FaultAt {
    int fail_at;
    int seen = 0;
    explicit FaultAt(int n) : fail_at(n)
    {
        set_file_fault_hook([this](const QString&, const QString&) {
            if (++seen == fail_at) throw InjectedFault();
        });
    }
    ~FaultAt() { set_file_fault_hook({}); }
};

}  // namespace

class TestWorkspaceFaults : public QObject {
    Q_OBJECT
    LauncherPaths paths_;
    std::unique_ptr<QTemporaryDir> dir_;
    UserRecord user_;

    void fresh()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        paths_.root = dir_->path();
        user_ = make_user(paths_, "Anna");
        give_data(paths_, user_);
    }

    void check_user_db_complete(const QList<QStringList>& allowed)
    {
        const auto [ok, detail] = sqlite_integrity_ok(user_.db_path(paths_));
        QVERIFY2(ok, qPrintable(detail));
        QVERIFY(allowed.contains(db_values(user_.db_path(paths_))));
    }

private slots:
    // The failures read as the launcher's screens say them to the person.
    void initTestCase() { install_failure_sentences(); }

    void hand_in_interrupted_at_every_step()
    {
        int steps = 0;
        for (int n = 1;; ++n) {
            fresh();
            bool failed = false;
            {
                FaultAt fault(n);
                try {
                    prepare_user_workspace(paths_, user_);
                } catch (const InjectedFault&) {
                    failed = true;
                }
            }
            check_user_db_complete({{"v1"}});
            if (!failed) {
                steps = n - 1;
                break;
            }
            // Without its marker the hand-in never happened; with it, the next start takes it back.
            recover_stale_session(paths_);
            check_user_db_complete({{"v1"}});
            QVERIFY(!QFileInfo::exists(paths_.session_marker()));
            prepare_user_workspace(paths_, user_);
            QCOMPARE(db_values(paths_.motor_db()), QStringList{"v1"});
        }
        QVERIFY2(steps >= 8, qPrintable(QString::number(steps)));
    }

    void take_back_interrupted_at_every_step()
    {
        int steps = 0;
        for (int n = 1;; ++n) {
            fresh();
            prepare_user_workspace(paths_, user_);
            add_db_value(paths_.motor_db(), "v2");
            write(paths_.motor_file("exports/nou.pdf"), "nou");
            bool failed = false;
            {
                FaultAt fault(n);
                try {
                    save_user_workspace(paths_, user_);
                } catch (const InjectedFault&) {
                    failed = true;
                }
            }
            check_user_db_complete({{"v1"}, {"v1", "v2"}});
            if (!failed) {
                steps = n - 1;
                break;
            }
            QCOMPARE(read_session_marker(paths_), std::optional<QString>(user_.user_id));
            // Success is claimed only for a copy made now; a take-back cut short
            // while clearing MOTOR had already saved the database.
            const bool database_left = QFileInfo::exists(paths_.motor_db());
            QCOMPARE(recover_stale_session(paths_),
                     database_left ? QStringLiteral("S'han recuperat les dades pendents de Anna.")
                                   : QStringLiteral("No hi havia dades noves de Anna per recuperar: les seves dades es "
                                                    "queden com estaven."));
            check_user_db_complete({{"v1", "v2"}});
            QCOMPARE(read(QDir(user_.export_dir(paths_)).filePath("nou.pdf")), QStringLiteral("nou"));
            QVERIFY(motor_is_clean(paths_));
            QVERIFY(!QFileInfo::exists(paths_.session_marker()));
        }
        QVERIFY2(steps >= 10, qPrintable(QString::number(steps)));
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceFaults)
#include "test_workspace_faults.moc"
