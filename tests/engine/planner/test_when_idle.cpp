// Work kept for a quiet moment: put off while the person types or moves the
// mouse, started once they stop, and never put off for ever.
#include "engine/planner/when_idle.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

using namespace std::chrono_literals;

class TestWhenIdle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Keys come every 50 ms for 1.5 s, longer than the 1000 ms quiet spell. Work that was not put
    // off by each key would already have run by the check that follows.
    void input_puts_it_off_until_the_person_stops()
    {
        QLineEdit field;
        int calls = 0;
        auto* idle = new WhenIdle(&field, 1000ms, 60000ms, [&calls]() { ++calls; });
        // QPointer turns null once the WhenIdle object is deleted, which lets the test see it
        // remove itself after running.
        QPointer<WhenIdle> alive(idle);
        QElapsedTimer typing;
        typing.start();
        while (typing.elapsed() < 1500) {
            QTest::keyClick(&field, Qt::Key_A);
            QTest::qWait(50);
        }
        QCOMPARE(calls, 0);
        // Once typing stops, the call should follow after about a second of quiet. The 10 s
        // timeout only leaves room for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 10000);
        QTRY_VERIFY(alive.isNull());  // done once, then gone
        // After the object is gone, one more key and a wait longer than the quiet spell must not
        // bring a second call.
        QTest::keyClick(&field, Qt::Key_B);
        QTest::qWait(1200);
        QCOMPARE(calls, 1);
    }

    void someone_who_never_stops_still_gets_it()
    {
        QLineEdit field;
        int calls = 0;
        // With a 2000 ms upper bound, input every 50 ms never leaves 1000 ms of quiet, so only
        // that bound can start the work. The 15 s limit on the loop below only stops a hang.
        new WhenIdle(&field, 1000ms, 2000ms, [&calls]() { ++calls; });
        QElapsedTimer typing;
        typing.start();
        while (calls == 0 && typing.elapsed() < 15000) {
            // The x position cycles through 0 to 49, so consecutive moves go to different points.
            QTest::mouseMove(&field, QPoint(int(typing.elapsed() % 50), 5));
            QTest::keyClick(&field, Qt::Key_A);
            QTest::qWait(50);
        }
        QCOMPARE(calls, 1);
        // 1900 rather than 2000 leaves room for timer slack.
        QVERIFY2(typing.elapsed() >= 1900, qPrintable(QString::number(typing.elapsed())));
    }

    void an_owner_gone_first_calls_nothing()
    {
        int calls = 0;
        {
            QObject owner;
            new WhenIdle(&owner, 50ms, 100ms, [&calls]() { ++calls; });
        }
        // 300 ms outlasts both the 50 ms and 100 ms waits, yet the owner is already gone.
        QTest::qWait(300);
        QCOMPARE(calls, 0);
    }
};

QTEST_MAIN(TestWhenIdle)
#include "test_when_idle.moc"
