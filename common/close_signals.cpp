/*
 * Turns SIGTERM and SIGINT into a call on the Qt event loop: the handler writes one byte into one
 * end of a Unix socket pair, and a notifier on the other end reads it and runs the close callback.
 */
#include "common/close_signals.h"

#include "common/guarded_slot.h"

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signal_pipe[2] = {-1, -1};

void on_signal(int)
{
    const char byte = 1;
    [[maybe_unused]] ssize_t written = ::write(signal_pipe[0], &byte, 1);
}

}  // namespace

void install_close_signal_handler(QObject* owner, std::function<void()> on_close_request)
{
    // The pair is made on the first call only; if socketpair fails, the function returns before
    // any signal is touched, so both signals keep their previous handling.
    if (signal_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signal_pipe) != 0) return;
    auto* notifier = new QSocketNotifier(signal_pipe[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, guarded([callback = std::move(on_close_request)]() {
        char byte = 0;
        // Reads the byte back so the notifier does not fire again for the same signal.
        [[maybe_unused]] ssize_t got = ::read(signal_pipe[1], &byte, 1);
        callback();
    }));
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}
