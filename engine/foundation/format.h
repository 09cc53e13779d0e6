#pragma once
// Every number form the program shows or stores.
//
// Shown amounts are rounded half to even on the exact double (so 2.5 → "2",
// 3.5 → "4", 0.125 → "0.12"); the text of stored nutrient snapshots is the
// shortest text that reads back to the same double.
//
// `fixed`, `general` and `shortest` write a decimal point: they are the forms
// of stored and machine-read text (snapshots, exports for other programs).
// Whatever a window, a field or a PDF shows goes through the `shown_*` forms,
// which write the Catalan decimal comma; every typed number is read with
// `parse_typed`, which takes a comma or a point.
#include <QString>

#include <optional>

namespace fmt {

// Fixed notation with `decimals` digits, halves to even on the exact value.
// A result that rounds to zero never carries a minus sign.
QString fixed(double value, int decimals);

// The general form (printf "%g": 6 significant digits, no trailing zeros).
QString general(double value, int precision = 6);

// Shortest text that reads back to the same double: fixed notation when the
// decimal exponent e is in −4 ≤ e < 16, always with a fractional part
// (21 → "21.0"); otherwise d.ddde±XX (1e-05, 1.5e+16). "nan", "inf", "-inf".
QString shortest(double value);

// Catalan marks on a fixed-notation number: "," for decimals, "." grouping
// thousands (1234.5 with 1 decimal → "1.234,5").
QString catalan(double value, int decimals);

// The shown forms: as `fixed`, `general` and `shortest`, with a decimal comma
// and no grouping (78.4 → "78,4"; 52 → "52,0" in the shortest form).
QString shown_fixed(double value, int decimals);
QString shown_general(double value, int precision = 6);
QString shown_shortest(double value);

// The shortest text that reads back to the same double, with a decimal
// point and no forced fraction ("150", "0.1", "1e-05"): numbers in files
// written for other programs.
QString plain(double value);

// Inserts "." every three digits of the whole part of an already formatted
// number whose decimal mark is `decimal_mark`.
QString group_thousands(const QString& number, QChar decimal_mark, QChar group_mark);

// A number typed into a field that may stay empty: trimmed, a comma read as
// a point (the one reading of every number field). Empty is no value (and fine); `ok` is false when the text is not a
// finite number.
struct TypedNumber {
    bool ok = true;
    std::optional<double> value;
};
TypedNumber parse_typed(const QString& text);

}  // namespace fmt
