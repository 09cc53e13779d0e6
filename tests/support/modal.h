#pragma once
// Answers the next modal window of a test. exec() blocks the test until the
// window closes, so the answer is set up before the call that opens it and
// runs from the event loop as soon as the window is up.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <type_traits>

// Bumped by a suite's init(): a watcher left by an earlier test (one that
// expected no window) stops instead of acting on a later test's window.
inline int& modal_watch_generation()
{
    static int generation = 0;
    return generation;
}

// What happens to a dialog that `act` left open.
enum class ModalEnd {
    leave,           // the test closes it, or it is meant to stay open
    reject_if_open,  // rejected, so that exec() returns whatever `act` did
};

// Runs `act` on the next modal window that is a T (QWidget: any modal window)
// as soon as it is open, and sets *seen. Polls every 10 ms and gives up after
// 5 s, so a test that opens nothing leaves no watcher behind.
template <typename T = QWidget>
void on_next_modal(std::type_identity_t<std::function<void(T*)>> act, bool* seen = nullptr,
                   ModalEnd end = ModalEnd::leave)
{
    auto poll = std::make_shared<std::function<void()>>();
    auto tries = std::make_shared<int>(0);
    const int generation = modal_watch_generation();
    *poll = [act, seen, end, poll, tries, generation]() {
        if (generation != modal_watch_generation()) return;
        if (auto* typed = dynamic_cast<T*>(QApplication::activeModalWidget())) {
            const QPointer<QDialog> dialog = qobject_cast<QDialog*>(typed);
            if (seen) *seen = true;
            act(typed);
            if (end == ModalEnd::reject_if_open && dialog && dialog->isVisible()) dialog->reject();
            return;
        }
        if (++*tries < 500) QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
}
