#include "engine/cartridge/food_repository.h"

#include "common/cartridge_db.h"
#include "common/errors.h"
#include "common/sqlite_util.h"
#include "engine/cartridge/cartridge_columns.h"
#include "engine/cartridge/food_error.h"
#include "engine/cartridge/food_ranking.h"
#include "engine/foundation/amount_bounds.h"
#include "engine/cartridge/own_foods.h"
#include "engine/foundation/cartridge_config.h"
#include "engine/foundation/engine_context.h"
#include "engine/foundation/format.h"
#include "engine/foundation/vocabulary.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <array>
#include <deque>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

using sqlite_util::s;

namespace {

QString clean_code(const QVariant& code) { return stored_text(code).trimmed(); }

// Joins the texts a search looks in; a control character no one types.
constexpr char SUBJECT_SEPARATOR = '\x01';

// A column as the bytes SQLite's LIKE compares: its text form, absent for NULL.
QByteArray column_bytes(const SQLite::Column& column)
{
    // SQLite wants the bytes read before their length is asked for.
    const char* bytes = static_cast<const char*>(column.getBlob());
    return QByteArray(bytes, column.getBytes());
}

// LIKE folds only the ASCII letters; every other byte is compared as it is.
QByteArray ascii_lower(QByteArray text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

std::optional<QByteArray> folded_subject(const SQLite::Column& column)
{
    if (column.isNull()) return std::nullopt;
    return ascii_lower(column_bytes(column));
}

// Why a food's energy or macronutrients cannot be used, or empty: each must
// be finite, not negative and within what 100 g can hold.
QString unusable_amounts(const Per100g& food)
{
    const struct {
        const QString& column;
        double value;
        double max;
    } amounts[] = {{col::ENERGIA, food.kcal, MAX_KCAL_PER_100G},
                   {col::PROTEINAS, food.protein, MAX_GRAMS_PER_100G},
                   {col::HIDRATOS, food.carbs, MAX_GRAMS_PER_100G},
                   {col::FIBRA, food.fiber, MAX_GRAMS_PER_100G},
                   {col::GRASA, food.fat, MAX_GRAMS_PER_100G}};
    for (const auto& amount : amounts)
        if (!amount_in_range(amount.value, amount.max))
            return QStringLiteral("%1 val %2 i ha de ser un número entre 0 i %3")
                .arg(amount.column, QString::number(amount.value))
                .arg(amount.max);
    return {};
}

// A cartridge code of the kind the person's own foods and recipes have. Most
// codes are digits: the text is only made for one that starts otherwise.
bool personal_code_bytes(const QByteArray& code)
{
    const QByteArray trimmed = code.trimmed();
    if (trimmed.isEmpty() || std::isdigit(static_cast<unsigned char>(trimmed.front()))) return false;
    return is_personal_code(QString::fromUtf8(trimmed));
}

struct Preference {
    int favorit = 0;
    std::optional<double> racio_habitual_g;
};

// The person's marks, keyed by code as stored (text).
struct PersonalMarks {
    QSet<QByteArray> pantry;
    QHash<QByteArray, Preference> preferences;
};

PersonalMarks read_personal_marks(const QString& app_db)
{
    PersonalMarks marks;
    SQLite::Database db = sqlite_util::open(app_db, /*read_write=*/false, /*foreign_keys=*/false);
    SQLite::Statement pantry(db, "SELECT codigo FROM rebost WHERE codigo IS NOT NULL");
    while (pantry.executeStep()) marks.pantry.insert(column_bytes(pantry.getColumn(0)));
    SQLite::Statement preferences(db, "SELECT codigo, IFNULL(favorit, 0), racio_habitual_g FROM food_preferences "
                                      "WHERE codigo IS NOT NULL");
    while (preferences.executeStep()) {
        Preference preference;
        preference.favorit = preferences.getColumn(1).getInt();
        if (!preferences.getColumn(2).isNull()) preference.racio_habitual_g = preferences.getColumn(2).getDouble();
        marks.preferences.insert(column_bytes(preferences.getColumn(0)), preference);
    }
    return marks;
}

}  // namespace

// The columns of a food that hold one of a few values repeated over thousands
// of foods (category, portion, use, group, cost…), in the order of the query.
enum RepeatedColumn : int {
    CATEGORIA,
    RACION_HABITUAL,
    USO_COMIDA,
    SACIEDAD_REAL,
    FRECUENCIA,
    GRUPO_AUTO,
    SUBGRUPO_AUTO,
    COSTE,
    PRIORIDAD_ECONOMICA,
    USO_AUTOMATICO_ECONOMICO,
    COSTE_AUTO,
    REPEATED_COLUMNS
};

// The four texts a search looks in, in this order: name, Catalan name (absent
// as empty), category and code, ASCII-folded. An absent name, category or
// code matches no text.
constexpr int SUBJECTS = 4;
using Subjects = std::array<std::optional<QByteArray>, SUBJECTS>;

// One admitted food of the cartridge as the catalogue keeps it: what makes
// its row without the person's marks (its repeated values as places in the
// catalogue's `repeated`), its code as text (the key of the personal tables)
// and the sizes of its four search texts, which are kept only in the
// catalogue's `haystacks`. Kept small: a cartridge has tens of thousands.
struct CataloguedFood {
    QVariant codigo;
    QVariant alimento;
    QString alimento_cat;
    Per100g amounts;
    std::array<quint32, REPEATED_COLUMNS> repeated{};
    int uso_automatico = 0;
    bool has_code = false;
    QByteArray code;
    std::array<qint32, SUBJECTS> subject_sizes{};  // -1: absent
};

// The cartridge file as it was when something was read from it: what is kept
// from it is read again once the file is another.
struct FileStamp {
    qint64 size = -1;
    QDateTime modified;

    static FileStamp of(const QString& path)
    {
        const QFileInfo file(path);
        return {file.size(), file.lastModified()};
    }
    bool operator==(const FileStamp& other) const { return size == other.size && modified == other.modified; }
};

// The codes of the admitted foods alone, as text.
struct AdmittedCodes {
    FileStamp stamp;
    QSet<QByteArray> codes;
};

// The status bar's counts of one cartridge file as it was when counted.
struct CountedFoods {
    FileStamp stamp;
    CartridgeCounts counts;
};

struct FoodCatalogue {
    FileStamp stamp;
    // In search order. A deque grows by blocks: a vector would hold up to
    // twice the foods' room, and both its old and new blocks while it grows.
    std::deque<CataloguedFood> foods;
    // Each distinct value of the repeated columns once; foods name its place.
    QList<QVariant> repeated;
    // What a keystroke looks at for every food, side by side in memory so
    // that a walk through 50 000 foods reads it in one stream: each food's
    // present subjects joined by SUBJECT_SEPARATOR (its span in `haystacks`),
    // and whether the automatic menu may use it.
    QByteArray haystacks;
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    std::vector<bool> automatic;
    // The first position in `foods` of each code, and for each food the next
    // one of the same code (-1: none), so that the pantry's foods are found
    // from the pantry rather than by asking every food.
    QHash<QByteArray, qint32> first_of_code;
    std::vector<qint32> next_of_code;
    // The codes of the foods left out for impossible amounts: still admitted
    // by the diet, as the status bar counts them.
    QSet<QByteArray> left_out_codes;
    // The foods prepared for ranked searches, made on the first one (or by
    // the preparation): the menu generator's searches never need it.
    mutable std::shared_ptr<const FoodSearchIndex> ranking;

    // The row of the food at `index`, without the person's marks.
    FoodRow row(size_t index) const
    {
        // Made in place, field by field: a search of everything makes
        // thousands of them.
        const CataloguedFood& food = foods[index];
        auto value = [&](RepeatedColumn column) -> const QVariant& { return repeated[food.repeated[column]]; };
        return FoodRow{.codigo = food.codigo,
                       .categoria = value(CATEGORIA),
                       .alimento = food.alimento,
                       .alimento_cat = food.alimento_cat,
                       .energia_kcal = food.amounts.kcal,
                       .proteinas_g = food.amounts.protein,
                       .hidratos_g = food.amounts.carbs,
                       .fibra_g = food.amounts.fiber,
                       .grasa_total_g = food.amounts.fat,
                       .racion_habitual = value(RACION_HABITUAL),
                       .uso_comida = value(USO_COMIDA),
                       .saciedad_real = value(SACIEDAD_REAL),
                       .frecuencia = value(FRECUENCIA),
                       .uso_automatico = food.uso_automatico,
                       .grupo_auto = value(GRUPO_AUTO),
                       .subgrupo_auto = value(SUBGRUPO_AUTO),
                       .coste = value(COSTE),
                       .prioridad_economica = value(PRIORIDAD_ECONOMICA),
                       .uso_automatico_economico = value(USO_AUTOMATICO_ECONOMICO),
                       .coste_auto = value(COSTE_AUTO),
                       .favorit = 0,
                       .racio_habitual_g = std::nullopt,
                       .al_rebost = 0,
                       .origin = FoodOrigin::cartridge,
                       .portion_g = 0.0,
                       .missing_ingredients = 0};
    }

    // The present search texts of the food at `index`, as views into `haystacks`.
    Subjects subjects(size_t index) const
    {
        Subjects found;
        qsizetype at = spans[index].first;
        const std::array<qint32, SUBJECTS>& sizes = foods[index].subject_sizes;
        for (int i = 0; i < SUBJECTS; ++i) {
            if (sizes[size_t(i)] < 0) continue;
            found[size_t(i)] = QByteArray::fromRawData(haystacks.constData() + at, sizes[size_t(i)]);
            at += sizes[size_t(i)] + 1;  // and the separator
        }
        return found;
    }

    // The position of the first food of `code`, or -1.
    qint32 first_position(const QByteArray& code) const { return first_of_code.value(code, -1); }

    bool admits(const QByteArray& code) const
    {
        return first_of_code.contains(code) || left_out_codes.contains(code);
    }
};

// What a preparation leaves: the catalogue and its ranking index.
struct PreparedFoods {
    std::shared_ptr<const FoodCatalogue> catalogue;
    std::shared_ptr<const FoodSearchIndex> ranking;
};

void ensure_food_mark_tables(const QString& app_db)
{
    SQLite::Database db = sqlite_util::open(app_db);
    db.exec("CREATE TABLE IF NOT EXISTS rebost (codigo TEXT PRIMARY KEY)");
    db.exec(
        "CREATE TABLE IF NOT EXISTS food_preferences ("
        " codigo TEXT PRIMARY KEY,"
        " favorit INTEGER NOT NULL DEFAULT 0,"
        " racio_habitual_g REAL)");
    ensure_own_food_tables(db);
}

FoodRepository::FoodRepository(QString food_db, QString app_db, QString diet_filter, QString diet_name)
    : food_db_(std::move(food_db)), app_db_(std::move(app_db)), diet_filter_(std::move(diet_filter)),
      diet_name_(std::move(diet_name))
{
    if (!valid_diet_filter(diet_filter_))
        throw FoodError(FoodFailure::InvalidDietFilter, {}, QStringLiteral("ValueError"));
    ensure_food_mark_tables(app_db_);
}

FoodRepository::FoodRepository(const EngineContext& context)
    : FoodRepository(context.food_db, context.app_db, context.diet_filter, context.diet_name)
{
}

bool FoodRepository::available() const { return QFileInfo(food_db_).isFile(); }

namespace {

// The values of the repeated columns while the catalogue is read: each
// distinct one is kept once and a food holds its place (about 40 MB less at
// 50 000 foods than a value in every food). Values keep their stored type.
class RepeatedValues {
public:
    quint32 place_of(const SQLite::Column& column)
    {
        if (column.isNull()) {
            if (null_place_ < 0) null_place_ = _add(QVariant());
            return quint32(null_place_);
        }
        if (column.isInteger()) return _place(integers_, qint64(column.getInt64()), column);
        if (column.isFloat()) {
            // By its bits, so that no two values that differ at all are merged.
            const double value = column.getDouble();
            quint64 bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            return _place(reals_, bits, column);
        }
        if (column.isBlob()) return _add(sqlite_util::value(column));
        return _place(texts_, QString::fromUtf8(column.getText(), column.getBytes()), column);
    }
    QList<QVariant> take() { return std::move(values_); }

private:
    template <typename Key>
    quint32 _place(QHash<Key, quint32>& places, const Key& key, const SQLite::Column& column)
    {
        if (const auto it = places.constFind(key); it != places.cend()) return *it;
        const quint32 place = _add(sqlite_util::value(column));
        places.insert(key, place);
        return place;
    }
    quint32 _add(const QVariant& value)
    {
        values_.append(value);
        return quint32(values_.size() - 1);
    }

    QList<QVariant> values_;
    qint64 null_place_ = -1;
    QHash<qint64, quint32> integers_;
    QHash<quint64, quint32> reals_;
    QHash<QString, quint32> texts_;
};

// Every admitted food of the cartridge, read once. Runs on the engine's
// thread or on the preparing one: it reads only its arguments and the file.
std::shared_ptr<FoodCatalogue> read_catalogue(const QString& food_db, const QString& diet_filter)
{
    const FileStamp stamp = FileStamp::of(food_db);
    auto fresh = std::make_shared<FoodCatalogue>();
    fresh->stamp = stamp;
    const QString a = QStringLiteral("a");
    // Every admitted food in the search's order; equal names keep the
    // table's own order, so a search always returns them the same way.
    const QString sql =
        QStringLiteral(
            "SELECT a.\"Código\", a.\"Categoria\", a.\"Alimento\", a.\"alimento_cat\", %1, %2, %3, %4, %5, "
            "a.\"Racion_habitual\", a.\"Uso_comida\", a.\"Saciedad_real\", a.\"Frecuencia recomendada\", "
            "(%6), a.\"grupo_auto\", a.\"subgrupo_auto\", a.\"Coste\", a.\"Prioridad_economica\", "
            "a.\"Uso_automatico_economico\", a.\"coste_auto\", "
            "CAST(a.\"Código\" AS TEXT), CAST(a.\"Alimento\" AS TEXT), CAST(IFNULL(a.\"alimento_cat\", '') AS TEXT), "
            "CAST(a.\"Categoria\" AS TEXT) "
            "FROM alimentos a WHERE %7 ORDER BY a.\"Alimento\" COLLATE NOCASE, a.rowid")
            .arg(sql_food_number(a, col::ENERGIA), sql_food_number(a, col::PROTEINAS),
                 sql_food_number(a, col::HIDRATOS), sql_food_number(a, col::FIBRA), sql_food_number(a, col::GRASA),
                 sql_says_si(a, col::APTO_AUTO), sql_says_si(a, diet_filter));
    // The query's column of each repeated value.
    constexpr std::array<int, REPEATED_COLUMNS> repeated_columns = {1, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19};
    // Read through SQLite's page cache rather than a memory map: while the
    // foods are read, a mapped cartridge would count as the engine's own
    // memory on top of them (20 MB at 50 000 foods), at no gain in time.
    CartridgeConnection cartridge(food_db);
    // The foods left out are told once a reading, after it: a line per
    // food would write megabytes to the log at every start from a
    // cartridge with thousands of them, slowly enough for the reading to
    // run out of its time.
    int left_out = 0;
    std::pair<QString, QString> first_left_out;  // its code and what is wrong with it
    RepeatedValues repeated;
    // The last food of each code, to chain the next one of the same code to it.
    QHash<QByteArray, qint32> last_of_code;
    cartridge.run([&](SQLite::Database& db) {
        SQLite::Statement query(db, s(sql));
        while (query.executeStep()) {
            const SQLite::Column code_text = query.getColumn(20);
            // A cartridge row with a code of the person's kind would stand
            // for an own food or a recipe: such a row is no food of the diet.
            if (!code_text.isNull() && personal_code_bytes(column_bytes(code_text))) continue;
            CataloguedFood food;
            food.codigo = sqlite_util::value(query.getColumn(0));
            food.amounts = {query.getColumn(4).getDouble(), query.getColumn(5).getDouble(),
                            query.getColumn(6).getDouble(), query.getColumn(8).getDouble(),
                            query.getColumn(7).getDouble()};
            // A food with amounts no food has would spread infinite or
            // negative kcal through every menu, total and save. It stays
            // among the admitted codes, as the status bar counts it.
            if (const QString problem = unusable_amounts(food.amounts); !problem.isEmpty()) {
                if (!code_text.isNull()) fresh->left_out_codes.insert(column_bytes(code_text));
                if (left_out++ == 0) first_left_out = {stored_text(food.codigo), problem};
                continue;
            }
            food.alimento = sqlite_util::value(query.getColumn(2));
            food.alimento_cat = sqlite_util::text(query.getColumn(3)).trimmed();
            if (food.alimento_cat.isEmpty()) food.alimento_cat = stored_text(food.alimento);
            for (int i = 0; i < REPEATED_COLUMNS; ++i)
                food.repeated[size_t(i)] = repeated.place_of(query.getColumn(repeated_columns[size_t(i)]));
            food.uso_automatico = query.getColumn(13).getInt();
            food.has_code = !code_text.isNull();
            food.code = column_bytes(code_text);
            const std::array<std::optional<QByteArray>, SUBJECTS> subjects = {
                folded_subject(query.getColumn(21)), folded_subject(query.getColumn(22)),
                folded_subject(query.getColumn(23)), folded_subject(code_text)};
            const qsizetype start = fresh->haystacks.size();
            for (int i = 0; i < SUBJECTS; ++i) {
                const std::optional<QByteArray>& subject = subjects[size_t(i)];
                food.subject_sizes[size_t(i)] = subject ? qint32(subject->size()) : -1;
                if (!subject) continue;
                if (fresh->haystacks.size() > start) fresh->haystacks += SUBJECT_SEPARATOR;
                fresh->haystacks += *subject;
            }
            fresh->spans.push_back({start, fresh->haystacks.size() - start});
            fresh->automatic.push_back(food.uso_automatico == 1);
            const qint32 position = qint32(fresh->foods.size());
            fresh->next_of_code.push_back(-1);
            if (food.has_code) {
                if (const auto last = last_of_code.find(food.code); last != last_of_code.end()) {
                    fresh->next_of_code[size_t(*last)] = position;
                    *last = position;
                } else {
                    last_of_code.insert(food.code, position);
                    fresh->first_of_code.insert(food.code, position);
                }
            }
            fresh->foods.push_back(std::move(food));
        }
    });
    fresh->repeated = repeated.take();
    // Room asked for as they grew and not needed now.
    fresh->haystacks.squeeze();
    fresh->spans.shrink_to_fit();
    fresh->next_of_code.shrink_to_fit();
    if (left_out == 1)
        log_cartridge_problem(QStringLiteral("ValueError"),
                              QStringLiteral("L'aliment de codi «%1» del cartutx queda fora: %2.")
                                  .arg(first_left_out.first, first_left_out.second));
    else if (left_out > 1)
        log_cartridge_problem(
            QStringLiteral("ValueError"),
            QStringLiteral("%1 aliments del cartutx queden fora per quantitats impossibles. El primer, de codi «%2»: %3.")
                .arg(QString::number(left_out), first_left_out.first, first_left_out.second));
    return fresh;
}

// The foods prepared for ranked searches: the shown name, then the Spanish
// name, the category and the code.
std::shared_ptr<const FoodSearchIndex> make_search_index(const FoodCatalogue& catalogue)
{
    auto index = std::make_shared<FoodSearchIndex>();
    for (const CataloguedFood& food : catalogue.foods)
        index->add(food.alimento_cat, {stored_text(food.alimento), stored_text(catalogue.repeated[food.repeated[CATEGORIA]]),
                                       QString::fromUtf8(food.code)});
    index->finish();
    return index;
}

}  // namespace

const FoodCatalogue& FoodRepository::_catalogue() const
{
    const FileStamp stamp = FileStamp::of(food_db_);
    if (preparing_.valid()) {
        PreparedFoods prepared;
        try {
            prepared = *preparing_.get();
        } catch (const std::exception&) {
            // Read again below, on this thread: the failure then reaches the
            // window that asked, as it would have without the preparation.
        }
        preparing_ = {};
        if (prepared.catalogue && prepared.catalogue->stamp == stamp) {
            catalogue_ = std::move(prepared.catalogue);
            if (!catalogue_->ranking) catalogue_->ranking = std::move(prepared.ranking);
        }
    }
    if (!catalogue_ || catalogue_->stamp != stamp) catalogue_ = read_catalogue(food_db_, diet_filter_);
    // The catalogue answers for the codes from now on.
    admitted_.reset();
    return *catalogue_;
}

void FoodRepository::prepare_in_background() const
{
    if (preparing_.valid() || !available()) return;
    // A catalogue already read (by a search that came first) is kept and
    // only its ranking is prepared: reading it again would hold two.
    std::shared_ptr<const FoodCatalogue> current;
    if (catalogue_ && catalogue_->stamp == FileStamp::of(food_db_)) current = catalogue_;
    if (current && current->ranking) return;
    catalogue_ = current;  // one of a file that changed is let go: it is read again
    preparing_ = std::async(std::launch::async,
                            [food_db = food_db_, filter = diet_filter_,
                             current]() -> std::shared_ptr<const PreparedFoods> {
                                std::shared_ptr<const FoodCatalogue> catalogue =
                                    current ? current : read_catalogue(food_db, filter);
                                return std::make_shared<const PreparedFoods>(
                                    PreparedFoods{catalogue, make_search_index(*catalogue)});
                            })
                     .share();
}

void FoodRepository::wait_until_prepared() const
{
    if (preparing_.valid()) preparing_.wait();
}

namespace {

// One of the person's foods or recipes as the search looks at it.
struct PersonalEntry {
    FoodRow row;
    QByteArray code;
    Subjects subjects;
};

PersonalEntry personal_entry(FoodRow row)
{
    PersonalEntry food;
    food.code = row.code().toUtf8();
    food.subjects[0] = ascii_lower(row.spanish_name().toUtf8());
    food.subjects[1] = ascii_lower(row.alimento_cat.toUtf8());
    food.subjects[2] = ascii_lower(row.category().toUtf8());
    food.subjects[3] = ascii_lower(food.code);
    food.row = std::move(row);
    return food;
}

double amount_of(const NutrientAmounts& amounts, const QString& column)
{
    const qsizetype at = col::NUTRIENTS.indexOf(column);
    return at >= 0 ? amounts[size_t(at)].value_or(0.0) : 0.0;
}

FoodRow own_food_row(const OwnFood& food)
{
    FoodRow row;
    row.codigo = food.code;
    row.categoria = food.category;
    row.alimento = food.name_es.isEmpty() ? food.name_ca : food.name_es;
    row.alimento_cat = food.name_ca;
    row.energia_kcal = food.kcal;
    row.proteinas_g = amount_of(food.nutrients, col::PROTEINAS);
    row.hidratos_g = amount_of(food.nutrients, col::HIDRATOS);
    row.fibra_g = amount_of(food.nutrients, col::FIBRA);
    row.grasa_total_g = amount_of(food.nutrients, col::GRASA);
    if (food.portion_g)
        row.racion_habitual = QCoreApplication::translate("FoodRepository", "%1 g").arg(fmt::general(*food.portion_g));
    row.frecuencia = food.frequency;
    row.uso_automatico = food.automatic ? 1 : 0;
    row.origin = FoodOrigin::own;
    return row;
}

// A recipe as one food: its amounts per 100 g of the whole dish, from the
// foods it is made of. A food the cartridge in place lacks still weighs in
// the dish but adds no amounts; the row counts it as missing.
FoodRow recipe_row(const Recipe& recipe, const std::function<std::optional<Per100g>(const QString&)>& find)
{
    FoodRow row;
    row.codigo = recipe.code;
    row.categoria = recipe.category;
    row.alimento = recipe.name;
    row.alimento_cat = recipe.name;
    row.frecuencia = QStringLiteral("HABITUAL");
    row.uso_automatico = recipe.automatic ? 1 : 0;
    row.origin = FoodOrigin::recipe;
    const double total = recipe.total_grams();
    Per100g sum;
    for (const RecipeIngredient& ingredient : recipe.ingredients) {
        const std::optional<Per100g> food = find(ingredient.code);
        if (!food) {
            ++row.missing_ingredients;
            continue;
        }
        const double factor = ingredient.grams / 100.0;
        sum.kcal += food->kcal * factor;
        sum.protein += food->protein * factor;
        sum.carbs += food->carbs * factor;
        sum.fat += food->fat * factor;
        sum.fiber += food->fiber * factor;
    }
    if (total > 0) {
        row.energia_kcal = sum.kcal * 100.0 / total;
        row.proteinas_g = sum.protein * 100.0 / total;
        row.hidratos_g = sum.carbs * 100.0 / total;
        row.grasa_total_g = sum.fat * 100.0 / total;
        row.fibra_g = sum.fiber * 100.0 / total;
    }
    row.portion_g = recipe.portions > 0 ? total / recipe.portions : total;
    row.racion_habitual = QCoreApplication::translate("FoodRepository", "1 ració = %1 g").arg(fmt::general(row.portion_g));
    return row;
}

// The search's order: the name, ASCII letters folded, compared byte by byte.
QByteArray order_key(const FoodRow& row) { return ascii_lower(row.spanish_name().toUtf8()); }

}  // namespace

QList<FoodRow> FoodRepository::personal_rows() const
{
    QList<OwnFood> own;
    QList<Recipe> recipes;
    {
        SQLite::Database db = sqlite_util::open(app_db_, /*read_write=*/false, /*foreign_keys=*/false);
        own = read_own_foods(db);
        recipes = read_recipes(db);
    }
    return _personal_rows(own, recipes);
}

FoodRow FoodRepository::recipe_food(const Recipe& recipe) const
{
    QList<OwnFood> own;
    {
        SQLite::Database db = sqlite_util::open(app_db_, /*read_write=*/false, /*foreign_keys=*/false);
        own = read_own_foods(db);
    }
    return _personal_rows(own, {recipe}).last();
}

bool FoodRepository::has_food(const QString& code) const
{
    const std::optional<FoodRow> row = food(code);
    return row && row->origin != FoodOrigin::recipe;
}

QList<FoodRow> FoodRepository::_personal_rows(const QList<OwnFood>& own, const QList<Recipe>& recipes) const
{
    QList<FoodRow> rows;
    QHash<QString, qsizetype> own_at;
    for (const OwnFood& food : own) {
        own_at.insert(food.code, rows.size());
        rows << own_food_row(food);
    }
    // The cartridge's foods are read only when a recipe holds one of them:
    // own foods alone never wait for the whole catalogue.
    const FoodCatalogue* catalogue = nullptr;
    bool catalogue_read = false;
    auto find = [&](const QString& code) -> std::optional<Per100g> {
        const QString c = code.trimmed();
        if (const auto at = own_at.constFind(c); at != own_at.cend()) return rows[*at].per100();
        if (!catalogue_read) {
            catalogue_read = true;
            if (available()) catalogue = &_catalogue();
        }
        if (!catalogue) return std::nullopt;
        const qint32 found = catalogue->first_position(c.toUtf8());
        if (found < 0) return std::nullopt;
        return catalogue->foods[size_t(found)].amounts;
    };
    QList<FoodRow> recipe_rows;
    for (const Recipe& recipe : recipes) recipe_rows << recipe_row(recipe, find);
    rows << recipe_rows;
    return rows;
}

std::optional<FoodRow> FoodRepository::food(const QString& code) const
{
    const QString c = code.trimmed();
    if (is_personal_code(c)) {
        for (const FoodRow& row : personal_rows())
            if (row.code() == c) return row;
        return std::nullopt;
    }
    if (!available()) return std::nullopt;
    const FoodCatalogue& catalogue = _catalogue();
    const qint32 found = catalogue.first_position(c.toUtf8());
    if (found < 0) return std::nullopt;
    return catalogue.row(size_t(found));
}

QHash<QString, Recipe> FoodRepository::recipe_book() const
{
    QHash<QString, Recipe> book;
    QList<Recipe> recipes;
    {
        SQLite::Database db = sqlite_util::open(app_db_, /*read_write=*/false, /*foreign_keys=*/false);
        recipes = read_recipes(db);
    }
    if (recipes.isEmpty()) return book;
    QHash<QString, QString> names;
    for (const FoodRow& row : personal_rows())
        if (row.origin == FoodOrigin::own) names.insert(row.code(), row.alimento_cat);
    const FoodCatalogue* catalogue = available() ? &_catalogue() : nullptr;
    for (Recipe recipe : recipes) {
        for (RecipeIngredient& ingredient : recipe.ingredients) {
            const QString code = ingredient.code.trimmed();
            if (const auto own = names.constFind(code); own != names.cend()) {
                ingredient.name = *own;
            } else if (catalogue) {
                if (const qint32 found = catalogue->first_position(code.toUtf8()); found >= 0)
                    ingredient.name = catalogue->foods[size_t(found)].alimento_cat;
            }
            if (ingredient.name.isEmpty()) ingredient.name = QCoreApplication::translate("FoodRepository", "Aliment");
        }
        book.insert(recipe.code, recipe);
    }
    return book;
}

QList<FoodRow> FoodRepository::search(const FoodQuery& query) const
{
    const QString& text = query.text;
    const bool only_auto = query.only_auto;
    const bool only_pantry = query.only_pantry;
    const int limit = query.limit;
    QList<FoodRow> rows;
    if (!available()) return rows;
    const FoodCatalogue& catalogue = _catalogue();
    const PersonalMarks marks = read_personal_marks(app_db_);

    const QByteArray needle = ascii_lower(text.trimmed().left(SEARCH_TEXT_LIMIT).trimmed().toUtf8());
    const bool wildcards = needle.contains('%') || needle.contains('_');
    // A plain text is looked for once in the four texts joined; the separator
    // keeps a match from spanning two of them.
    const bool joined = !wildcards && !needle.contains(SUBJECT_SEPARATOR);
    // Without wildcards the pattern "%text%" is a plain search for the text.
    const QByteArray pattern = QByteArray("%") + needle + QByteArray("%");
    const std::boyer_moore_horspool_searcher finder(needle.cbegin(), needle.cend());
    auto contains = [&](const std::optional<QByteArray>& subject) {
        if (!subject) return false;  // LIKE on an absent value is never true
        if (wildcards) return like_matches(pattern, *subject);
        return std::search(subject->cbegin(), subject->cend(), finder) != subject->cend();
    };

    // SQLite reads a negative limit as no limit at all.
    const qsizetype wanted = limit < 0 ? std::numeric_limits<qsizetype>::max() : qsizetype(limit);
    const char* const haystacks = catalogue.haystacks.constData();
    // Only the pantry: its foods in search order, found from its codes.
    std::vector<qsizetype> at_home_positions;
    if (only_pantry) {
        for (const QByteArray& code : marks.pantry)
            for (qint32 at = catalogue.first_position(code); at >= 0; at = catalogue.next_of_code[size_t(at)])
                at_home_positions.push_back(at);
        std::sort(at_home_positions.begin(), at_home_positions.end());
    }
    auto row_at = [&](size_t index) {
        const CataloguedFood& food = catalogue.foods[index];
        FoodRow row = catalogue.row(index);
        if (const auto preference = marks.preferences.constFind(food.code);
            food.has_code && preference != marks.preferences.cend()) {
            row.favorit = preference->favorit;
            row.racio_habitual_g = preference->racio_habitual_g;
        }
        // A food without a code joins no mark: in SQL it equals nothing.
        row.al_rebost = food.has_code && marks.pantry.contains(food.code) ? 1 : 0;
        return row;
    };
    // The person's foods and recipes that pass the filters (and, when asked,
    // contain the text), with their marks.
    auto personal_found = [&](bool by_text) {
        QList<FoodRow> found_rows;
        for (FoodRow row : personal_rows()) {
            if (only_auto && row.uso_automatico != 1) continue;
            const PersonalEntry food = personal_entry(std::move(row));
            const bool home = marks.pantry.contains(food.code);
            if (only_pantry && !home) continue;
            if (by_text && !needle.isEmpty() && std::none_of(food.subjects.cbegin(), food.subjects.cend(), contains))
                continue;
            FoodRow found = food.row;
            if (const auto preference = marks.preferences.constFind(food.code);
                preference != marks.preferences.cend()) {
                found.favorit = preference->favorit;
                found.racio_habitual_g = preference->racio_habitual_g;
            }
            found.al_rebost = home ? 1 : 0;
            found_rows << found;
        }
        return found_rows;
    };
    if (query.ranked) {
        auto keep = [&](qsizetype index) { return !only_auto || catalogue.automatic[size_t(index)]; };
        const QString typed = text.trimmed().left(SEARCH_TEXT_LIMIT);
        const std::vector<qsizetype> ranked =
            _search_index(catalogue).rank(typed, limit < 0 ? -1 : qsizetype(limit), keep,
                                          only_pantry ? &at_home_positions : nullptr);
        rows.reserve(qsizetype(ranked.size()));
        for (const qsizetype index : ranked) rows.append(row_at(size_t(index)));
        // The person's own foods and recipes are ranked with the cartridge's
        // best: the few of them and the rows kept so far are ranked together.
        const QList<FoodRow> personal = personal_found(false);
        if (personal.isEmpty()) return rows;
        rows << personal;
        QList<std::pair<QString, QStringList>> names;
        names.reserve(rows.size());
        for (const FoodRow& row : std::as_const(rows))
            names.append({row.alimento_cat, {row.spanish_name(), row.category(), row.code()}});
        QList<FoodRow> best;
        for (const qsizetype at : rank_foods(names, typed)) {
            if (best.size() >= wanted) break;
            best << rows[at];
        }
        return best;
    }
    const size_t walk = only_pantry ? at_home_positions.size() : catalogue.foods.size();
    rows.reserve(qsizetype(std::min<size_t>(walk, size_t(std::min<qsizetype>(wanted, 5000)))));
    for (size_t step = 0; step < walk; ++step) {
        const size_t index = only_pantry ? size_t(at_home_positions[step]) : step;
        if (rows.size() >= wanted) break;
        if (only_auto && !catalogue.automatic[index]) continue;
        const CataloguedFood& food = catalogue.foods[index];
        // A food without a code joins no mark: in SQL it equals nothing.
        auto at_home = [&]() { return food.has_code && marks.pantry.contains(food.code); };
        if (only_pantry && !at_home()) continue;
        if (!needle.isEmpty()) {
            const auto [offset, length] = catalogue.spans[index];
            const bool found = joined ? memmem(haystacks + offset, size_t(length), needle.constData(),
                                               size_t(needle.size())) != nullptr
                                      : std::ranges::any_of(catalogue.subjects(index), contains);
            if (!found) continue;
        }
        rows.append(row_at(index));
    }

    // The person's foods and recipes answer the same tests and come in the
    // same order: both lists are in order, so a merge keeps the order and the
    // first `wanted` rows of the merge are the first of the whole.
    QList<FoodRow> personal = personal_found(true);
    if (personal.isEmpty()) return rows;
    std::stable_sort(personal.begin(), personal.end(),
                     [](const FoodRow& a, const FoodRow& b) { return order_key(a) < order_key(b); });
    QList<FoodRow> merged;
    merged.reserve(rows.size() + personal.size());
    qsizetype c = 0, p = 0;
    while (merged.size() < wanted && (c < rows.size() || p < personal.size())) {
        // A cartridge food goes first among equal names.
        if (p >= personal.size() || (c < rows.size() && !(order_key(personal[p]) < order_key(rows[c]))))
            merged << std::move(rows[c++]);
        else
            merged << std::move(personal[p++]);
    }
    return merged;
}

const FoodSearchIndex& FoodRepository::_search_index(const FoodCatalogue& catalogue) const
{
    if (!catalogue.ranking) catalogue.ranking = make_search_index(catalogue);
    return *catalogue.ranking;
}

int FoodRepository::admitted_count() const
{
    if (!available()) return 0;
    return int(_catalogue().foods.size());
}

CartridgeCounts FoodRepository::food_counts() const
{
    if (!available()) return {};
    const FileStamp stamp = FileStamp::of(food_db_);
    if (counted_ && counted_->stamp == stamp) return counted_->counts;
    // Counting in SQL reads two columns; the status bar shows these from the
    // start, long before anything needs the whole catalogue.
    auto fresh = std::make_shared<CountedFoods>();
    fresh->stamp = stamp;
    const QString a = QStringLiteral("a");
    CartridgeConnection cartridge(food_db_);
    cartridge.run([&](SQLite::Database& db) {
        SQLite::Statement query(db, s(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(%1), 0) FROM alimentos a WHERE %2")
                                          .arg(sql_says_si(a, col::APTO_AUTO), sql_says_si(a, diet_filter_))));
        if (query.executeStep()) {
            fresh->counts.diet = query.getColumn(0).getInt();
            fresh->counts.automatic = query.getColumn(1).getInt();
        }
    });
    counted_ = std::move(fresh);
    return counted_->counts;
}

std::function<bool(const QByteArray&)> FoodRepository::_admission() const
{
    // The status bar asks for the pantry count from the start, before any
    // search: the codes alone are read then, which costs a fraction of
    // reading the foods.
    const FileStamp stamp = FileStamp::of(food_db_);
    if (catalogue_ && catalogue_->stamp == stamp)
        return [catalogue = catalogue_](const QByteArray& code) { return catalogue->admits(code); };
    if (!admitted_ || admitted_->stamp != stamp) {
        auto fresh = std::make_shared<AdmittedCodes>();
        fresh->stamp = stamp;
        CartridgeConnection cartridge(food_db_);
        cartridge.run([&](SQLite::Database& db) {
            SQLite::Statement query(db, s(QStringLiteral("SELECT CAST(a.\"Código\" AS TEXT) FROM alimentos a WHERE %1")
                                              .arg(sql_says_si(QStringLiteral("a"), diet_filter_))));
            while (query.executeStep()) {
                if (query.getColumn(0).isNull()) continue;
                const QByteArray code = column_bytes(query.getColumn(0));
                // As in the catalogue: a code of the person's kind is no food of the diet.
                if (!personal_code_bytes(code)) fresh->codes.insert(code);
            }
        });
        admitted_ = std::move(fresh);
    }
    return [admitted = admitted_](const QByteArray& code) { return admitted->codes.contains(code); };
}

int FoodRepository::pantry_count() const
{
    if (!available()) return 0;
    // The person's own foods are read from their file alone: the status bar
    // asks for this count at start, long before anything needs the foods.
    QSet<QByteArray> own;
    {
        SQLite::Database db = sqlite_util::open(app_db_, /*read_write=*/false, /*foreign_keys=*/false);
        for (const OwnFood& food : read_own_foods(db)) own.insert(own_food_row(food).code().toUtf8());
    }
    // One look at the cartridge file for the whole pantry, not one a code.
    const std::function<bool(const QByteArray&)> admits = _admission();
    int count = 0;
    for (const QByteArray& code : read_personal_marks(app_db_).pantry)
        if (own.contains(code) || admits(code)) ++count;
    return count;
}

void FoodRepository::set_pantry(const QVariant& code, bool present) const
{
    const QString c = clean_code(code);
    if (c.isEmpty()) return;
    if (!present) {
        SQLite::Database db = sqlite_util::open(app_db_);
        SQLite::Statement del(db, "DELETE FROM rebost WHERE codigo = ?");
        del.bind(1, s(c));
        del.exec();
        return;
    }
    if (is_personal_code(c)) {
        // An own food is at home like any other; a recipe is cooked, not kept.
        SQLite::Database db = sqlite_util::open(app_db_);
        SQLite::Statement insert(db, "INSERT OR IGNORE INTO rebost (codigo) "
                                     "SELECT ?1 WHERE EXISTS (SELECT 1 FROM own_foods WHERE codigo = ?1)");
        insert.bind(1, s(c));
        insert.exec();
        return;
    }
    // Only a food the diet admits goes in. The cartridge is asked on its own
    // connection (never attached to the person's database, where its schema
    // would run with the trust the person's own data has).
    if (!available() || !_admission()(c.toUtf8())) return;
    SQLite::Database db = sqlite_util::open(app_db_);
    SQLite::Statement insert(db, "INSERT OR IGNORE INTO rebost (codigo) VALUES (?)");
    insert.bind(1, s(c));
    insert.exec();
}

void FoodRepository::clear_pantry() const
{
    SQLite::Database db = sqlite_util::open(app_db_);
    db.exec("DELETE FROM rebost");
}

void FoodRepository::set_favorite(const QVariant& code, bool value) const
{
    const QString c = clean_code(code);
    SQLite::Database db = sqlite_util::open(app_db_);
    SQLite::Statement upsert(db,
                             "INSERT INTO food_preferences (codigo, favorit) VALUES (?1, ?2) "
                             "ON CONFLICT(codigo) DO UPDATE SET favorit = excluded.favorit");
    upsert.bind(1, s(c));
    upsert.bind(2, value ? 1 : 0);
    upsert.exec();
}

void FoodRepository::set_habitual_portion(const QVariant& code, const QVariant& grams) const
{
    const QString c = clean_code(code);
    std::optional<double> portion;
    if (grams.isValid() && !grams.isNull()) {
        double value = 0.0;
        if (grams.typeId() == QMetaType::QString || grams.typeId() == QMetaType::QByteArray) {
            const QString text = grams.toString().trimmed();
            bool ok = text.isEmpty();
            if (!ok) value = text.toDouble(&ok);
            if (!ok)
                throw FoodError(FoodFailure::PortionNotNumber, {text}, QStringLiteral("ValueError"));
        } else {
            bool ok = false;
            value = grams.toDouble(&ok);
            if (!ok) throw FoodError(FoodFailure::PortionNotNumber, {}, QStringLiteral("ValueError"));
        }
        if (value != 0.0) portion = value;
    }
    SQLite::Database db = sqlite_util::open(app_db_);
    SQLite::Statement upsert(db,
                             "INSERT INTO food_preferences (codigo, favorit, racio_habitual_g) VALUES (?1, 0, ?2) "
                             "ON CONFLICT(codigo) DO UPDATE SET racio_habitual_g = excluded.racio_habitual_g");
    upsert.bind(1, s(c));
    if (portion)
        upsert.bind(2, *portion);
    else
        upsert.bind(2);
    upsert.exec();
}

QStringList FoodRepository::categories() const
{
    QStringList out;
    CartridgeConnection cartridge(food_db_);
    cartridge.run([&](SQLite::Database& db) {
        SQLite::Statement query(
            db, s(QStringLiteral("SELECT DISTINCT a.\"Categoria\" FROM alimentos a WHERE %1 "
                                 "AND TRIM(IFNULL(a.\"Categoria\", ''), ' ' || char(9, 10, 11, 12, 13)) <> '' "
                                 "ORDER BY a.\"Categoria\" COLLATE NOCASE")
                      .arg(sql_says_si(QStringLiteral("a"), diet_filter_))));
        while (query.executeStep()) out << categoria_visible(sqlite_util::value(query.getColumn(0)));
    });
    return out;
}

QString FoodRepository::normalize_frequency(const QVariant& value) { return frequency_class(value); }
