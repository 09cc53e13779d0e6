/*
 * Builds the login screen. The constructor lays down the title and an empty card, and a single
 * show_* call then fills the card with its own layout. show_users keeps the users and a clock, so
 * the line under the name combo, written by last_login_text, follows whoever is chosen. The
 * buttons only emit signals for the controller to act on.
 */
#include "launcher/screens/login_screen.h"

#include "common/fonts.h"
#include "common/guarded_slot.h"
#include "launcher/accounts/vault.h"
#include "launcher/screens/dialogs.h"
#include "launcher/screens/screen_kit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using screen_kit::button;
using screen_kit::char_width;
using screen_kit::label;

QString last_login_text(const QString& stamp, qint64 now_ms)
{
    // A stamp not in exactly this form, an empty one included, fails to parse and reads as never
    // having entered.
    const QDateTime when = QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!when.isValid()) return QCoreApplication::translate("LoginScreen", "Encara no ha entrat mai.");
    // Today is the local calendar day of now_ms. A stamp from the day before at 21:05 reads "ahir
    // a les 21:05", and anything older shows its full date.
    const QDate today = QDateTime::fromMSecsSinceEpoch(now_ms).date();
    const QString hour = when.toString(QStringLiteral("HH:mm"));
    if (when.date() == today) return QCoreApplication::translate("LoginScreen", "Darrera entrada: avui a les %1").arg(hour);
    if (when.date() == today.addDays(-1))
        return QCoreApplication::translate("LoginScreen", "Darrera entrada: ahir a les %1").arg(hour);
    return QCoreApplication::translate("LoginScreen", "Darrera entrada: %1 a les %2")
        .arg(when.toString(QStringLiteral("dd/MM/yyyy")), hour);
}

LoginScreen::LoginScreen(QWidget* parent) : QWidget(parent)
{
    outer_ = new QVBoxLayout(this);
    outer_->setContentsMargins(40, 36, 40, 36);
    outer_->addWidget(label(QStringLiteral("BRANVEL"), 28, true, QStringLiteral("#111827"), this));
    outer_->addWidget(label(tr("ENTRADA D'USUARIS"), 16, true, QStringLiteral("#374151"), this));
    outer_->addSpacing(16);

    // The card has no layout until a show_* call gives it one, which is why only one of them may
    // run.
    card_ = new QFrame(this);
    card_->setObjectName(QStringLiteral("card"));
    card_->setStyleSheet(QStringLiteral("QFrame#card { background: white; border: 1px solid #d1d5db; }"));
    card_->setMaximumWidth(720);
    // Left-aligned, so the card keeps the width its contents ask for, up to 720, instead of
    // stretching across the window.
    outer_->addWidget(card_, 0, Qt::AlignLeft);
}

void LoginScreen::show_unreadable(const QString& why_text)
{
    // Never the first-start form: that would invite a fresh start over everyone's accounts.
    auto* v = new QVBoxLayout(card_);
    v->setContentsMargins(34, 30, 34, 30);
    v->addWidget(label(tr("No es pot llegir la llista d'usuaris."), 15, true, QStringLiteral("#111827"), card_));
    auto* why = label(why_text, 12, false, QStringLiteral("#4b5563"), card_);
    why->setObjectName(QStringLiteral("users_unreadable"));
    why->setWordWrap(true);
    // A wrapped label inside a card sized by its contents gets the height of
    // its first guess; give it the room the whole text needs at this width.
    why->setFixedWidth(640);
    why->setMinimumHeight(why->heightForWidth(640));
    v->addWidget(why);
    v->addSpacing(12);
    v->addWidget(button(tr("SORTIR"), card_, [this] { emit exit_requested(); }));
    // The stretch after the card keeps it at the top of the screen.
    outer_->addStretch();
    show();
}

void LoginScreen::show_no_users()
{
    auto* v = new QVBoxLayout(card_);
    v->setContentsMargins(34, 30, 34, 30);
    v->addWidget(label(tr("Encara no hi ha cap usuari."), 15, true, QStringLiteral("#111827"), card_));
    v->addWidget(label(tr("Crea el primer usuari i posa-li una contrasenya."), 12, false, QStringLiteral("#4b5563"),
                       card_));
    v->addSpacing(12);
    v->addWidget(button(tr("CREAR PRIMER USUARI"), card_, [this] { emit new_user_requested(); }));
    v->addWidget(button(tr("SORTIR"), card_, [this] { emit exit_requested(); }));
    outer_->addStretch();
    show();
}

void LoginScreen::show_users(const QList<UserRecord>& users, std::function<qint64()> now_ms,
                             const QString& recovery_message)
{
    users_ = users;
    // Kept so that each change of selection asks the clock anew, rather than using the time the
    // screen was built.
    now_ms_ = std::move(now_ms);
    auto* grid = new QGridLayout(card_);
    grid->setContentsMargins(34, 30, 34, 30);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);
    grid->addWidget(label(tr("Usuari"), 13, true, QStringLiteral("#111827"), card_), 0, 0);
    user_combo_ = new QComboBox(card_);
    user_combo_->setEditable(false);
    user_combo_->setFont(ui_font(14));
    user_combo_->setMinimumWidth(char_width(user_combo_->font(), 30));
    // The person who used it last comes first: in a family, usually the one at the keyboard again.
    int last = 0;
    for (int i = 0; i < users_.size(); ++i) {
        user_combo_->addItem(users_[i].name);
        // Plain string comparison orders the stamps in time because their fields run from year
        // down to second at fixed widths. An empty stamp sorts first, and on a tie the earlier
        // entry stays chosen.
        if (users_[i].last_login > users_[last].last_login) last = i;
    }
    user_combo_->setCurrentIndex(last);
    grid->addWidget(user_combo_, 0, 1);
    auto* last_login = label(QString(), 11, false, QStringLiteral("#4b5563"), card_);
    last_login->setObjectName(QStringLiteral("last_login"));
    grid->addWidget(last_login, 1, 1);
    const auto show_last_login = [this, last_login](int index) {
        // The range check covers -1, which the combo reports when it has no current item.
        last_login->setText(index >= 0 && index < users_.size() ? last_login_text(users_[index].last_login, now_ms_())
                                                                 : QString());
    };
    // The label is the connection's context, so the slot goes away when the label does.
    connect(user_combo_, &QComboBox::currentIndexChanged, last_login, guarded(show_last_login));
    // Called by hand, because the index was set before this connection existed.
    show_last_login(last);
    grid->addWidget(label(tr("Contrasenya"), 13, true, QStringLiteral("#111827"), card_), 2, 0);
    password_field_ = new QLineEdit(card_);
    password_field_->setFont(ui_font(15));
    password_field_->setMinimumWidth(char_width(password_field_->font(), 32));
    make_password_field(password_field_);
    grid->addWidget(password_field_, 2, 1);
    // The signals carry no values; the controller reads the name and the password through
    // user_combo() and password_field().
    grid->addWidget(button(tr("ENTRAR"), card_, [this] { emit login_requested(); }), 3, 0, 1, 2);
    grid->addWidget(button(tr("NOU USUARI"), card_, [this] { emit new_user_requested(); }), 4, 0);
    grid->addWidget(button(tr("DONAR DE BAIXA"), card_, [this] { emit deactivate_requested(); }), 4, 1);
    grid->addWidget(button(tr("SORTIR"), card_, [this] { emit exit_requested(); }), 5, 0, 1, 2);
    auto* forgot = button(tr("He oblidat la contrasenya"), card_, [this] { emit forgot_password_requested(); });
    forgot->setObjectName(QStringLiteral("forgot_password"));
    forgot->setFlat(true);
    forgot->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: #1f4f7a; font-size: 12pt;"
                                         " font-weight: normal; text-decoration: underline; padding: 4px; }"));
    grid->addWidget(forgot, 6, 0, 1, 2, Qt::AlignRight);

    // Always there, hidden while empty, so that a recovery finished later can still be told here.
    recovery_label_ = label(recovery_message, 11, false, QStringLiteral("#374151"), this);
    recovery_label_->setObjectName(QStringLiteral("recovery_message"));
    recovery_label_->setWordWrap(true);
    recovery_label_->setVisible(!recovery_message.isEmpty());
    outer_->addWidget(recovery_label_);
    outer_->addStretch();
    show();
}

bool LoginScreen::tell_recovery(const QString& message)
{
    // Null when show_users never ran, since only show_users creates the label.
    if (!recovery_label_) return false;
    recovery_label_->setText(message);
    recovery_label_->show();
    return true;
}
