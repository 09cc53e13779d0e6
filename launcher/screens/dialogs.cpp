/*
 * Shared dialog helpers and the two account dialogs. add_dialog_field and add_dialog_buttons build
 * each dialog's labelled fields and its accept/cancel row. Accept runs the dialog's own checks,
 * and the dialog closes with a stored result only when they all pass; any failure shows a warning
 * and leaves the dialog open with its text intact. Lengths are counted in Unicode code points, not
 * UTF-16 units.
 */
#include "launcher/screens/dialogs.h"

#include "common/fonts.h"
#include "common/guarded_slot.h"
#include "common/plain_text.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "launcher/accounts/vault.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Counts code points, so a character outside the Basic Multilingual Plane, stored as a surrogate
// pair, counts as one character, not two.
int code_points(const QString& text) { return static_cast<int>(text.toUcs4().size()); }

}  // namespace

QString new_user_secrecy_text()
{
    return QCoreApplication::translate("NewUserDialog",
    "Les dades es guardaran xifrades: només les obrirà la teva contrasenya (almenys 8 caràcters). En crear l'usuari "
    "rebràs un codi de recuperació, l'única manera d'entrar si l'oblides. Sense la contrasenya ni el codi, les dades "
    "no es podran obrir mai més: ningú no les pot recuperar.");
}

// Auto-default is off so Return does not press whichever button has focus; Return and Enter are
// handled by the shortcuts in add_dialog_buttons.
QPushButton* dialog_button(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setFont(ui_font(13, true));
    b->setAutoDefault(false);
    b->setStyleSheet(QStringLiteral("padding: 10px 14px;"));
    return b;
}

// Besides the white background, every dialog it is used on is made modal.
void white(QDialog* d)
{
    d->setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    d->setModal(true);
}

// The field's minimum width is `chars` widths of the digit 0 in the field's own font.
QLineEdit* add_dialog_field(QDialog* dialog, QVBoxLayout* layout, const QString& label, bool masked, int font_size,
                            int chars)
{
    auto* l = new QLabel(label, dialog);
    make_plain(l);
    l->setFont(ui_font(12));
    auto* e = new QLineEdit(dialog);
    e->setFont(ui_font(font_size));
    e->setMinimumWidth(QFontMetrics(e->font()).horizontalAdvance(QLatin1Char('0')) * chars);
    if (masked) make_password_field(e);
    layout->addWidget(l);
    layout->addWidget(e);
    return e;
}

// Accept is reached three ways: the button, Return and Enter. Cancel simply rejects. The fixed
// size constraint sizes the dialog to its contents, so the user cannot resize it.
void add_dialog_buttons(QDialog* dialog, QVBoxLayout* layout, const QString& accept_text, const std::function<void()>& accept)
{
    auto* buttons = new QHBoxLayout();
    auto* ok = dialog_button(accept_text, dialog);
    auto* cancel = dialog_button(QCoreApplication::translate("LauncherDialogs", "CANCEL·LAR"), dialog);
    buttons->addWidget(ok);
    buttons->addStretch();
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, dialog, guarded(accept));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // Each key gets its own shortcut on the dialog, so both the main Return key and the keypad
    // Enter accept.
    for (int key : {Qt::Key_Return, Qt::Key_Enter})
        QObject::connect(new QShortcut(QKeySequence(key), dialog), &QShortcut::activated, dialog, guarded(accept));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void make_password_field(QLineEdit* field)
{
    // The typed text is masked.
    field->setEchoMode(QLineEdit::Password);
    // Every character shows as a black circle whatever the style's default.
    field->setStyleSheet(QStringLiteral("lineedit-password-character: 9679;"));
}

PasswordDialog::PasswordDialog(QWidget* parent, const QString& title, bool ask_current) : QDialog(parent)
{
    white(this);
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 22, 24, 22);
    auto add_field = [&](const QString& label) { return add_dialog_field(this, layout, label, true, 13, 28); };
    // The current-password field exists only when asked for; accept_clicked stores an empty
    // current password without it.
    if (ask_current) current_field = add_field(tr("Contrasenya actual"));
    new_field = add_field(tr("Nova contrasenya"));
    repeat_field = add_field(tr("Repeteix la contrasenya"));
    add_dialog_buttons(this, layout, tr("ACCEPTAR"), [this] { accept_clicked(); });
    // Typed in the order shown: current, Tab, new, Tab, repeat, Return.
    (current_field ? current_field : new_field)->setFocus();
    center_window(this);
}

void PasswordDialog::accept_clicked()
{
    const QString fresh = new_field->text();
    // The current password is not checked here; only the new one's length and its repeat are.
    if (code_points(fresh) < MIN_PASSWORD_LENGTH) {
        Messages::warning(this, tr("Contrasenya"),
                          tr("Posa almenys %1 caràcters.").arg(MIN_PASSWORD_LENGTH));
        return;
    }
    if (fresh != repeat_field->text()) {
        Messages::warning(this, tr("Contrasenya"), tr("Les dues contrasenyes no coincideixen."));
        return;
    }
    // Stored only after both checks pass; the repeat is kept too, even though it is equal to the
    // new password at this point.
    result_ = Result{current_field ? current_field->text() : QString(), fresh, repeat_field->text()};
    accept();
}

NewUserDialog::NewUserDialog(QWidget* parent, bool import_allowed) : QDialog(parent)
{
    white(this);
    setWindowTitle(tr("Nou usuari"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(26, 22, 26, 22);
    auto* heading = new QLabel(tr("NOU USUARI"), this);
    heading->setFont(ui_font(18, true));
    auto* line = new QLabel(tr("Cada usuari tindrà les seves dades completament separades."), this);
    line->setFont(ui_font(11));
    line->setStyleSheet(QStringLiteral("color: #4b5563;"));
    layout->addWidget(heading);
    layout->addWidget(line);
    // Said before the account exists: what the password guards, and that nothing else opens it.
    auto* secret = new QLabel(new_user_secrecy_text(), this);
    secret->setObjectName(QStringLiteral("secrecy_note"));
    secret->setFont(ui_font(11));
    secret->setWordWrap(true);
    // Thirty widths of 0 in a 14-point font, the same measure as the fields below, so the note is
    // as wide as they are.
    const int width = QFontMetrics(ui_font(14)).horizontalAdvance(QLatin1Char('0')) * 30;
    secret->setStyleSheet(QStringLiteral("color: #7c2d12; background: #fff7ed; border: 1px solid #fdba74;"));
    secret->setContentsMargins(8, 8, 8, 8);
    // A wrapped label in a fixed-size dialog gets the height of its first
    // guess; give it what the whole text needs at this width.
    secret->setFixedWidth(width);
    // Four pixels are added on top of the height the text needs at this width.
    secret->setMinimumHeight(secret->heightForWidth(width) + 4);
    layout->addWidget(secret);
    auto add_field = [&](const QString& label, bool masked) { return add_dialog_field(this, layout, label, masked, 14, 30); };
    name_field = add_field(tr("Nom"), false);
    password_field = add_field(tr("Contrasenya"), true);
    repeat_field = add_field(tr("Repeteix la contrasenya"), true);
    if (import_allowed) {
        // Checked by default, so the pre-existing data goes to this user unless the box is
        // cleared.
        import_box = new QCheckBox(tr("Aquest és l'usuari que ha de conservar les dades que ja hi havia"), this);
        import_box->setChecked(true);
        layout->addWidget(import_box);
    }
    add_dialog_buttons(this, layout, tr("CREAR USUARI"), [this] { accept_clicked(); });
    name_field->setFocus();
    center_window(this);
}

// Puts back earlier typed values, filling the repeat field with the same password, and selects the
// name so it can be retyped straight away.
void NewUserDialog::fill(const Result& typed)
{
    name_field->setText(typed.name);
    password_field->setText(typed.password);
    repeat_field->setText(typed.password);
    if (import_box) import_box->setChecked(typed.import_data);
    name_field->setFocus();
    name_field->selectAll();
}

void NewUserDialog::accept_clicked()
{
    // simplified() trims the ends and collapses inner runs of whitespace, so "  A  " becomes "A",
    // a single code point, and is refused.
    const QString name = name_field->text().simplified();
    if (code_points(name) < 2) {
        Messages::warning(this, tr("Nou usuari"), tr("Escriu el nom de l'usuari."));
        return;
    }
    if (code_points(password_field->text()) < MIN_PASSWORD_LENGTH) {
        Messages::warning(this, tr("Nou usuari"),
                          tr("La contrasenya ha de tenir almenys %1 caràcters.").arg(MIN_PASSWORD_LENGTH));
        return;
    }
    if (password_field->text() != repeat_field->text()) {
        Messages::warning(this, tr("Nou usuari"), tr("Les contrasenyes no coincideixen."));
        return;
    }
    // Without the checkbox, import_data is always false.
    result_ = Result{name, password_field->text(), import_box && import_box->isChecked()};
    accept();
}
