#pragma once
// Libraries speak English and name no remedy ("file is not a database"). A
// failure of theirs reaches a person as a Catalan sentence that says what to
// do; the library's own words stay with the error, for the log only.
#include "common/errors.h"

class LibraryError : public AppError {
public:
    LibraryError(const QString& message, const QString& kind, QString detail)
        : AppError(message, kind), detail_(std::move(detail)) {}
    // The library's own words (empty for a failure that was Catalan already).
    const QString& detail() const { return detail_; }

private:
    QString detail_;
};

// `e` told for a person: an AppError keeps its text; a SQLite, memory or other
// library failure becomes a sentence that says what to do, its text the detail.
LibraryError as_person_error(const std::exception& e);
// The library's own words behind `e`, or an empty text when it has none.
QString error_detail(const std::exception& e);
