#pragma once
// "Today" and "now" come from one clock so that tests can pin them.
#include <QDate>
#include <QDateTime>

#include <memory>

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    QDate today() const { return now().date(); }
};

// A clock stopped at one moment (tests).
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime moment) : moment_(std::move(moment)) {}
    QDateTime now() const override { return moment_; }
    void set(const QDateTime& moment) { moment_ = moment; }

private:
    QDateTime moment_;
};

std::shared_ptr<const Clock> system_clock();
