#pragma once
// A lower layer (accounts, hand-over, store, cartridge) says WHAT went wrong,
// not how to say it: it raises a KindError of its own enum of failures, with
// the values the sentence needs (names, paths, a library's words). The layer
// the person acts in owns the sentences: it installs one teller per enum when
// the program starts, and the error's text is the teller's sentence from then
// on, so every catch site (error_text(), as_person_error(), the error logs)
// keeps reading a sentence while the sentence lives with the windows.
//
// An error raised with no teller installed (a tool, a test of the layer on its
// own) reads as the failure's number and its values, which is what a log
// needs and never a sentence for a person.
#include "common/library_error.h"

#include <QStringList>

template <typename Failure>
class KindError : public LibraryError {
public:
    using Teller = QString (*)(Failure failure, const QStringList& values);

    // `kind`: the failure's kind for the error log (the same kinds as before,
    // which callers compare); `detail`: a library's own words, for the log only.
    explicit KindError(Failure failure, QStringList values = {}, QString kind = QStringLiteral("AppError"),
                       QString detail = QString())
        : LibraryError(told(failure, values), kind, std::move(detail)), failure_(failure), values_(std::move(values))
    {
    }

    Failure failure() const { return failure_; }
    const QStringList& values() const { return values_; }

    // The sentences of `Failure`, installed once by the layer that shows them.
    static void install_teller(Teller teller) { teller_ = teller; }
    static bool has_teller() { return teller_ != nullptr; }
    // The sentence of a failure that is not thrown (a refusal handed back).
    static QString told(Failure failure, const QStringList& values)
    {
        if (teller_) return teller_(failure, values);
        return QStringLiteral("#%1 [%2]").arg(QString::number(int(failure)), values.join(QStringLiteral("; ")));
    }

private:
    Failure failure_;
    QStringList values_;
    static inline Teller teller_ = nullptr;
};
