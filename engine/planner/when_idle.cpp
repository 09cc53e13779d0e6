/*
 * Runs an action once: after a quiet span without keyboard, mouse, wheel or touch input, or after
 * the longest span at the latest. Two single-shot timers start in the constructor. An event filter
 * on the whole application restarts the quiet timer on each input. Whichever timer times out first
 * runs the action, removes the filter and schedules the object's deletion.
 */
#include "engine/planner/when_idle.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// What the person does with the keyboard and the mouse: any of these puts the
// quiet moment off.
bool is_input(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        return true;
    default:
        return false;
    }
}

}  // namespace

WhenIdle::WhenIdle(QObject* parent, std::chrono::milliseconds quiet, std::chrono::milliseconds longest,
                   std::function<void()> action)
    : QObject(parent), action_(std::move(action))
{
    quiet_.setSingleShot(true);
    quiet_.setInterval(quiet);
    longest_.setSingleShot(true);
    longest_.setInterval(longest);
    connect(&quiet_, &QTimer::timeout, this, &WhenIdle::_fire);
    connect(&longest_, &QTimer::timeout, this, &WhenIdle::_fire);
    QCoreApplication::instance()->installEventFilter(this);
    quiet_.start();
    longest_.start();
}

bool WhenIdle::eventFilter(QObject* watched, QEvent* event)
{
    if (!fired_ && is_input(event->type())) quiet_.start();
    return QObject::eventFilter(watched, event);
}

void WhenIdle::_fire()
{
    // Keeps a second timeout, already queued before the timers were stopped, from running the
    // action twice.
    if (fired_) return;
    fired_ = true;
    quiet_.stop();
    longest_.stop();
    QCoreApplication::instance()->removeEventFilter(this);
    action_();
    deleteLater();
}
