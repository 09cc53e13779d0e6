/*
 * Turns any exception into the two strings the program reports: the text a person reads and a
 * short kind for the error log. An AppError supplies both itself.
 */
#include "common/errors.h"

#include <SQLiteCpp/Exception.h>

#include <cxxabi.h>
#include <memory>
#include <new>
#include <typeinfo>

QString error_text(const std::exception& e)
{
    if (auto app = dynamic_cast<const AppError*>(&e)) return app->message();
    return QString::fromUtf8(e.what());
}

QString error_kind(const std::exception& e)
{
    if (auto app = dynamic_cast<const AppError*>(&e)) return app->kind();
    if (dynamic_cast<const SQLite::Exception*>(&e)) return QStringLiteral("DatabaseError");
    if (dynamic_cast<const std::bad_alloc*>(&e)) return QStringLiteral("MemoryError");
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
    QString full = status == 0 && name ? QString::fromLatin1(name.get()) : QString::fromLatin1(typeid(e).name());
    // Only the last name segment is kept, so a demangled "std::out_of_range" gives "out_of_range";
    // if demangling fails, the raw type name is used.
    const int colon = full.lastIndexOf(QLatin1String("::"));
    return colon >= 0 ? full.mid(colon + 2) : full;
}
