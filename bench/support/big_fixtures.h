#pragma once
// Fixtures of realistic size for the benchmarks: generated cartridges of any
// number of foods and saved histories of any number of days, each built once
// per benchmark process in a temporary folder.
#include <QDate>
#include <QString>

namespace bench_fixture {

// Writes a cartridge of `count` admitted foods (codes 100000..) with Spanish
// and Catalan names made of everyday words, the 15 categories, frequency and
// generator labels, and every nutrient filled (some as "Tr.", "n/d", blanks or
// with decimal commas, as real tables have them). The same count always gives
// the same file contents.
QString build_cartridge(const QString& dir, int count, const QString& file_name = QStringLiteral("CARTUTX_BENCH.db"));

// Fills the personal database `app_db` (created when missing) with `days`
// saved days ending on `last`: 25 items a day in five meals with their nutrient
// snapshots, notes, pica-pica and feedback, a weight every other day,
// measurements every fortnight, a shopping list per day, good weeks, a pantry
// and favourites. Foods are drawn from the first `food_count` codes of a
// cartridge built by build_cartridge.
void build_history(const QString& app_db, const QString& food_db, int food_count, const QDate& last, int days);

// Peak resident memory of this process so far, in megabytes.
double peak_rss_mb();
// Peak resident memory of another running process, in megabytes (0 if gone).
double peak_rss_mb(qint64 pid);

}  // namespace bench_fixture
