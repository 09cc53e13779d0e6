#pragma once
// The launcher's two small modal dialogs. Their checks live in accept_clicked()
// so tests can fill the fields and call it without a modal loop.
#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    struct Result {
        QString current, new_password, repeated;
    };
    PasswordDialog(QWidget* parent, const QString& title, bool ask_current);
    void accept_clicked();
    const std::optional<Result>& result_value() const { return result_; }

    QLineEdit* current_field = nullptr;
    QLineEdit* new_field = nullptr;
    QLineEdit* repeat_field = nullptr;

private:
    std::optional<Result> result_;
};

class NewUserDialog : public QDialog {
    Q_OBJECT
public:
    struct Result {
        QString name, password;
        bool import_data = false;
    };
    NewUserDialog(QWidget* parent, bool import_allowed);
    // Puts back what was typed before a refusal (a name already taken), with
    // the name selected for correcting.
    void fill(const Result& typed);
    void accept_clicked();
    const std::optional<Result>& result_value() const { return result_; }

    QLineEdit* name_field = nullptr;
    QLineEdit* password_field = nullptr;
    QLineEdit* repeat_field = nullptr;
    QCheckBox* import_box = nullptr;

private:
    std::optional<Result> result_;
};

// What the new-user dialog says before the account exists.
QString new_user_secrecy_text();

// Shared look of the launcher's masked fields.
void make_password_field(QLineEdit* field);

// Pieces every launcher dialog is built from: a white modal dialog, its
// buttons, a label over an entry (`chars` wide), and the accept button on the
// left with "CANCEL·LAR" on the right (Return and Enter accept, Escape cancels).
QPushButton* dialog_button(const QString& text, QWidget* parent);
void white(QDialog* dialog);
QLineEdit* add_dialog_field(QDialog* dialog, QVBoxLayout* layout, const QString& label, bool masked, int font_size,
                            int chars);
void add_dialog_buttons(QDialog* dialog, QVBoxLayout* layout, const QString& accept_text, const std::function<void()>& accept);
