#include "launcher/screens/handover_progress.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <memory>

void run_handover(QWidget* parent, const QString& text, const std::function<void()>& work)
{
    std::exception_ptr failure;
    std::unique_ptr<QThread> worker(QThread::create([&work, &failure] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop waiting;
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);

    std::unique_ptr<QProgressDialog> progress;
    QTimer show_progress;
    show_progress.setSingleShot(true);
    QObject::connect(&show_progress, &QTimer::timeout, [&] {
        // A bar that moves without a count: the copies' sizes are not known ahead.
        progress = std::make_unique<QProgressDialog>(text, QString(), 0, 0, parent);
        // Titled as the window it stands over, and wide enough that the text
        // and its bar read at a glance instead of in a cramped box.
        progress->setWindowTitle(parent ? parent->window()->windowTitle() : QStringLiteral("BRANVEL"));
        progress->setMinimumWidth(440);
        progress->setCancelButton(nullptr);
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(0);
        progress->setAutoClose(false);
        progress->setAutoReset(false);
        progress->setAccessibleName(text);
        progress->show();
    });

    worker->start();
    show_progress.start(HANDOVER_PROGRESS_AFTER_MS);
    if (!worker->isFinished()) waiting.exec(QEventLoop::ExcludeUserInputEvents);
    // The program being told to quit ends the loop too: the hand-over is
    // still waited for, as a copy cut short would leave the data half-way.
    worker->wait();
    show_progress.stop();
    if (progress) progress->close();
    if (failure) std::rethrow_exception(failure);
}
