#pragma once
// The recovery code: shown once when an account gets its data key, with a
// one-page PDF "kit de recuperació" the person can keep; and the dialog of
// "He oblidat la contrasenya", which takes the code and a new password.
#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

// One A4 page: who, when, the code, and what it opens. Raises AppError when
// the file cannot be written.
void write_recovery_kit_pdf(const QString& path, const QString& name, const QString& code, const QString& made_at);

class RecoveryCodeDialog : public QDialog {
    Q_OBJECT
public:
    RecoveryCodeDialog(QWidget* parent, const QString& name, const QString& code);
    // "DESAR EL KIT EN PDF…": asks where (choose_path) and writes the kit there.
    void save_kit();
    // Where the kit goes; empty when the person cancels. A file dialog unless a test replaces it.
    std::function<QString(const QString& suggested)> choose_path;
    QLabel* code_label = nullptr;
    QString saved_path() const { return saved_path_; }

private:
    QString name_, code_, saved_path_;
};

class RecoverPasswordDialog : public QDialog {
    Q_OBJECT
public:
    struct Result {
        QString code, new_password;
    };
    RecoverPasswordDialog(QWidget* parent, const QString& name);
    void accept_clicked();
    const std::optional<Result>& result_value() const { return result_; }

    QLineEdit* code_field = nullptr;
    QLineEdit* new_field = nullptr;
    QLineEdit* repeat_field = nullptr;

private:
    std::optional<Result> result_;
};
