#pragma once
// On Linux, SIGTERM and SIGINT (a logout, a shutdown, Ctrl+C) become a close
// request handled on the event loop, so that the program's own close sequence
// runs and nothing is lost.
#include <functional>

class QObject;

void install_close_signal_handler(QObject* owner, std::function<void()> on_close_request);
