#pragma once
// The login screen: who is entering and their password, or the first
// account to make, or (when the accounts cannot be read) only a way out.
// It shows and asks; what a button starts is the controller's (DovedovaApp).
#include "launcher/accounts/user_store.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// When a person last logged in, for the login screen: "avui", "ahir" or the
// date, with the hour; `stamp` as now_text() wrote it.
QString last_login_text(const QString& stamp, qint64 now_ms);

class LoginScreen : public QWidget {
    Q_OBJECT
public:
    explicit LoginScreen(QWidget* parent);

    // Exactly one of these builds the card, once.
    // `why`: the failure and the advice, as one text.
    void show_unreadable(const QString& why);
    void show_no_users();
    // The person who logged in last is chosen; `now_ms` dates the last entry.
    void show_users(const QList<UserRecord>& users, std::function<qint64()> now_ms, const QString& recovery_message);

    QComboBox* user_combo() const { return user_combo_; }
    QLineEdit* password_field() const { return password_field_; }
    // A recovery finished while the screen is up; false where it has no place for it.
    bool tell_recovery(const QString& message);

signals:
    void login_requested();
    void new_user_requested();
    void deactivate_requested();
    void forgot_password_requested();
    void exit_requested();

private:
    QVBoxLayout* outer_;
    QFrame* card_;
    QList<UserRecord> users_;
    std::function<qint64()> now_ms_;
    QPointer<QComboBox> user_combo_;
    QPointer<QLineEdit> password_field_;
    QPointer<QLabel> recovery_label_;
};
