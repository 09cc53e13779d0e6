// The hand-over runs off the window's thread: the window keeps handling its
// events, a progress window says what is done only once it has taken more
// than a second, and a failure of the work reaches the caller.
#include "common/errors.h"
#include "launcher/screens/handover_progress.h"

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

class TestHandoverProgress : public QObject {
    Q_OBJECT

    // What the window's thread saw while `work` ran for `work_ms`.
    struct Seen {
        int ticks = 0;          // 20 ms timer events handled meanwhile
        QString progress_text;  // the progress window's text, if one showed
        bool had_button = false;
        bool work_off_thread = false;
    };

    static Seen hand_over_for(int work_ms)
    {
        QWidget window;
        window.show();
        Seen seen;
        QTimer tick;
        tick.setInterval(20);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            ++seen.ticks;
            for (QProgressDialog* progress : window.findChildren<QProgressDialog*>()) {
                if (!progress->isVisible()) continue;
                if (auto* text = progress->findChild<QLabel*>()) seen.progress_text = text->text();
                seen.had_button = progress->findChild<QPushButton*>() != nullptr;
            }
        });
        tick.start();
        QThread* window_thread = QThread::currentThread();
        run_handover(&window, QStringLiteral("S'estan desant les dades de l'Anna…"), [&] {
            seen.work_off_thread = QThread::currentThread() != window_thread;
            QThread::msleep(work_ms);
        });
        return seen;
    }

private slots:
    void long_hand_over_shows_progress_and_keeps_the_window_alive()
    {
        const Seen seen = hand_over_for(HANDOVER_PROGRESS_AFTER_MS + 600);
        QVERIFY(seen.work_off_thread);
        // The window's thread went on handling its timers all along.
        QVERIFY2(seen.ticks >= 20, qPrintable(QString::number(seen.ticks)));
        QCOMPARE(seen.progress_text, QStringLiteral("S'estan desant les dades de l'Anna…"));
        QVERIFY(!seen.had_button);  // a hand-over is never given up half-way
    }

    void short_hand_over_shows_nothing()
    {
        const Seen seen = hand_over_for(100);
        QVERIFY(seen.work_off_thread);
        QVERIFY(seen.progress_text.isEmpty());
    }

    void failure_reaches_the_caller()
    {
        QWidget window;
        bool thrown = false;
        try {
            run_handover(&window, QStringLiteral("S'estan preparant les dades de l'Anna…"),
                         [] { throw AppError(QStringLiteral("No s'ha pogut llegir el fitxer.")); });
        } catch (const AppError& e) {
            thrown = e.message() == QStringLiteral("No s'ha pogut llegir el fitxer.");
        }
        QVERIFY(thrown);
        QVERIFY(window.findChildren<QProgressDialog*>().isEmpty() ||
                !window.findChildren<QProgressDialog*>().first()->isVisible());
    }
};

QTEST_MAIN(TestHandoverProgress)
#include "test_handover_progress.moc"
