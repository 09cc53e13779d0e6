/*
 * Turns doubles into the program's text forms and reads typed numbers back. fixed, general,
 * shortest and plain wrap std::to_chars, naming nan and the infinities first. The shown_* forms
 * and catalan take that text and swap the decimal point for a comma; catalan also groups
 * thousands. parse_typed is the reverse path for what a person types into a field.
 */
#include "engine/foundation/format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace fmt {

namespace {

QString strip_negative_zero(QString text)
{
    // Drops the sign only when every other character is 0 or a point: "-0.00" becomes "0.00",
    // while "-0.01" stays as it is.
    if (!text.startsWith(QLatin1Char('-'))) return text;
    for (int i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('0') && c != QLatin1Char('.')) return text;
    }
    return text.mid(1);
}

}  // namespace

QString fixed(double value, int decimals)
{
    if (std::isnan(value)) return QStringLiteral("nan");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    // Fixed notation of the largest finite double has about 309 whole digits, and these, with
    // sign, point and decimals, must fit here.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    return strip_negative_zero(QString::fromLatin1(buffer.data(), int(result.ptr - buffer.data())));
}

QString general(double value, int precision)
{
    if (std::isnan(value)) return QStringLiteral("nan");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, precision);
    return QString::fromLatin1(buffer.data(), int(result.ptr - buffer.data()));
}

QString shortest(double value)
{
    if (std::isnan(value)) return QStringLiteral("nan");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    // Shortest round-trip digits in scientific form: [-]d[.ddd]e±XX
    std::array<char, 64> buffer{};
    // With no precision given, to_chars writes the shortest digits that read back exactly, in
    // d.ddde±XX form, which the code below reshapes.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific);
    const std::string sci(buffer.data(), result.ptr);
    const auto e_pos = sci.find('e');
    std::string mantissa = sci.substr(0, e_pos);
    // The exponent follows the 'e', and atoi reads its sign and digits: 1.5e+16 gives mantissa
    // "1.5" and exponent 16.
    const int exponent = std::atoi(sci.c_str() + e_pos + 1);
    const bool negative = !mantissa.empty() && mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits.push_back(c);

    std::string out;
    // Example: 21 is 2.1e+01, with digits "21" and point 2, so "21.0". 0.00015 is 1.5e-04 with
    // point -3, so "0." + "000" + "15" gives "0.00015".
    if (exponent >= -4 && exponent < 16) {
        const int point = exponent + 1;  // digits before the decimal point
        if (point <= 0) {
            out = "0." + std::string(size_t(-point), '0') + digits;
        } else if (size_t(point) >= digits.size()) {
            out = digits + std::string(size_t(point) - digits.size(), '0') + ".0";
        } else {
            out = digits.substr(0, size_t(point)) + "." + digits.substr(size_t(point));
        }
    } else {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "e-" : "e+";
        // Exponents are padded to at least two digits, so the text is 1e-05, not 1e-5.
        if (magnitude < 10) out += "0";
        out += std::to_string(magnitude);
    }
    if (negative) out.insert(out.begin(), '-');
    return QString::fromLatin1(out.c_str());
}

QString plain(double value)
{
    if (std::isnan(value)) return QStringLiteral("nan");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    std::array<char, 64> buffer{};
    // Plain to_chars writes the shortest round-trip text in fixed or scientific form, whichever is
    // shorter, with no forced fraction.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return strip_negative_zero(QString::fromLatin1(buffer.data(), int(result.ptr - buffer.data())));
}

QString group_thousands(const QString& number, QChar decimal_mark, QChar group_mark)
{
    // A leading minus is kept out of the grouping. The whole part ends at the decimal mark, or at
    // the end of the text if there is none.
    int start = number.startsWith(QLatin1Char('-')) ? 1 : 0;
    int end = number.indexOf(decimal_mark);
    if (end < 0) end = number.size();
    QString whole = number.mid(start, end - start);
    // Inserts from the right every three digits and stops before the first: "1234567" becomes
    // "1.234.567".
    for (int i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, group_mark);
    return number.left(start) + whole + number.mid(end);
}

QString catalan(double value, int decimals)
{
    QString text = fixed(value, decimals);
    // The point becomes a comma first, so group_thousands finds the comma as the decimal mark and
    // its inserted points cannot be mistaken for it.
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return group_thousands(text, QLatin1Char(','), QLatin1Char('.'));
}

namespace {

QString with_comma(QString text)
{
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

}  // namespace

QString shown_fixed(double value, int decimals) { return with_comma(fixed(value, decimals)); }

QString shown_general(double value, int precision) { return with_comma(general(value, precision)); }

QString shown_shortest(double value) { return with_comma(shortest(value)); }

TypedNumber parse_typed(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty()) return {};
    // A comma is read as a point, so "78,4" gives 78.4. Text grouped with points, such as
    // "1.234,5", becomes "1.234.5" and fails.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    // Empty text already returned ok with no value. Here text that does not parse, or parses to a
    // non-finite number, gives ok false.
    if (!ok || !std::isfinite(value)) return {false, std::nullopt};
    return {true, value};
}

}  // namespace fmt
