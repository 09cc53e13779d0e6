#pragma once
// Work that can wait for a quiet moment (the daily backup): it is started
// once the person has left the keyboard and the mouse alone for a while, so
// that it never competes with what they are doing, and at the latest after a
// longer while, so that someone who never stops still gets it.
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class WhenIdle : public QObject {
    Q_OBJECT
public:
    // Calls `action` once, then deletes itself. `parent` owns it until then:
    // if the parent goes first, the action is never called.
    WhenIdle(QObject* parent, std::chrono::milliseconds quiet, std::chrono::milliseconds longest,
             std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _fire();

    QTimer quiet_;
    QTimer longest_;
    std::function<void()> action_;
    bool fired_ = false;
};
