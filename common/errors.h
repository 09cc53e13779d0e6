#pragma once
// Errors that carry a message the person reads (always Catalan). Windows catch
// them where the person acted and show the text; work the person did not ask
// for writes them to the error log with kind() as the failure's kind.
#include <QString>
#include <stdexcept>

class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message, QString kind = QStringLiteral("AppError"))
        : std::runtime_error(message.toStdString()), message_(message), kind_(std::move(kind)) {}
    const QString& message() const { return message_; }
    const QString& kind() const { return kind_; }

private:
    QString message_;
    QString kind_;
};

// The text of any exception as the person should read it (UTF-8 decoded).
QString error_text(const std::exception& e);
// A short name of the failure's kind, for the error log.
QString error_kind(const std::exception& e);
