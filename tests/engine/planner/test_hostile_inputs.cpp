// What comes from outside the program (a cartridge someone passed on, the
// recovery copy of the unsaved day, a name typed by the person) is read as
// hostile: impossible amounts never reach a menu or the store, a tampered
// copy is refused with its reason, and no text is ever rendered as HTML.
#include "common/cartridge_db.h"
#include "common/errors.h"
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/amount_bounds.h"
#include "engine/nutrients/nutrient_snapshot.h"
#include "engine/planner/day_recovery.h"
#include "engine/store/app_repository.h"
#include "tests/support/app_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTableWidget>
#include <QTextDocument>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Infinity for the cartridge and store rows; "1e999" rows below reach the same value as text.
constexpr double INF = std::numeric_limits<double>::infinity();
// Fixed day that fixtures start on. The good draft is the day before, so it is a past, unsaved
// day.
const QDate TODAY(2026, 3, 11);

// Captures every cartridge log message as "kind: message" while in scope. The destructor installs
// an empty logger so no later message reaches this object's list after it is gone.
struct CaughtLog {
    QStringList lines;
    CaughtLog()
    {
        set_cartridge_log([this](const QString& kind, const QString& message) { lines << kind + ": " + message; });
    }
    ~CaughtLog() { set_cartridge_log({}); }
};

// kcal follows grams at 0.52 per gram. The default 150 g gives 78 kcal, the literal "\"kcal\":78"
// that the "infinity written as a number" row searches for.
MenuItem apple(double grams = 150)
{
    MenuItem item;
    item.code = QStringLiteral("20101");
    item.name = QStringLiteral("Poma");
    item.grams = grams;
    item.kcal = grams * 0.52;
    item.category = QStringLiteral("Frutas");
    return item;
}

// A valid day: the shares add up to 100 (20+10+35+10+25), there is one meal per share, and only
// the first meal holds a food. The "as written" row must read it back equal to this record.
DayDraft good_draft()
{
    DayDraft draft;
    draft.day = TODAY.addDays(-1);
    draft.record.target_kcal = 1700;
    draft.record.meal_count = 5;
    draft.record.distribution = {20, 10, 35, 10, 25};
    draft.record.notes = QStringLiteral("sopar fora");
    draft.record.pica_kcal = 40;
    draft.record.items = {{apple()}, {}, {}, {}, {}};
    return draft;
}

// The good draft's JSON with one change made to it.
using Tamper = std::function<void(QJsonObject&)>;
// Builds a fresh good draft on each call, so no row sees another row's change.
QByteArray tampered(const Tamper& change)
{
    QJsonObject o = QJsonDocument::fromJson(draft_to_json(good_draft())).object();
    change(o);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Sets one key of the first food of the first meal.
Tamper item_key(const char* key, const QJsonValue& value)
{
    // QJsonArray and QJsonObject are values, so each level read out is a copy. The food, the meal
    // and the meal list must be written back in this order, or the change is lost.
    return [key, value](QJsonObject& o) {
        QJsonArray meals = o.value("items").toArray();
        QJsonArray first = meals[0].toArray();
        QJsonObject food = first[0].toObject();
        food.insert(QLatin1String(key), value);
        first[0] = food;
        meals[0] = first;
        o.insert("items", meals);
    };
}

// Sets or replaces a top-level key of the copy.
Tamper day_key(const char* key, const QJsonValue& value)
{
    return [key, value](QJsonObject& o) { o.insert(QLatin1String(key), value); };
}

}  // namespace

Q_DECLARE_METATYPE(Tamper)

class TestHostileInputs : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so every test starts with scripted
    // messages.
    void init() { Messages::set_scripted(true); }

    // ---- Recovery copy -------------------------------------------------------

    void recovery_copies_data()
    {
        QTest::addColumn<QByteArray>("json");
        // The reason is matched with contains(), so a short reason such as "kcal d'un aliment"
        // covers both its lower and upper bound.
        QTest::addColumn<QString>("reason");  // empty: read back whole
        QTest::newRow("as written") << tampered([](QJsonObject&) {}) << QString();
        QTest::newRow("-500 g") << tampered(item_key("grams", -500)) << "grams d'un aliment ha de ser un número entre 0 i 10000";
        QTest::newRow("1e308 kcal") << tampered(item_key("kcal", 1e308)) << "kcal d'un aliment ha de ser un número entre 0 i 100000";
        QTest::newRow("-1e308 kcal") << tampered(item_key("kcal", -1e308)) << "kcal d'un aliment";
        QTest::newRow("negative protein") << tampered(item_key("protein", -1)) << "protein d'un aliment";
        // A number written as text is refused by type, not converted.
        QTest::newRow("grams as text") << tampered(item_key("grams", "100")) << "grams d'un aliment";
        QTest::newRow("name as a number") << tampered(item_key("name", 7)) << "name d'un aliment no és un text";
        QTest::newRow("name of 201 characters")
            << tampered(item_key("name", QString(201, QLatin1Char('n')))) << "name d'un aliment passa de 200 caràcters";
        // 1e999 overflows a double. The whole document fails to parse before any field is checked.
        QTest::newRow("infinity written as a number")
            << QByteArray(draft_to_json(good_draft())).replace("\"kcal\":78", "\"kcal\":1e999")
            << "la còpia no és un objecte JSON complet";
        // The lowest 32-bit integer as a double. It must be refused by range rather than wrap.
        QTest::newRow("pica-pica of -2147483648") << tampered(day_key("pica_kcal", -2147483648.0))
                                                  << "pica_kcal ha de ser un nombre enter entre 0 i 5000";
        // A fraction is refused even though 10.5 lies inside 0..5000.
        QTest::newRow("pica-pica with decimals") << tampered(day_key("pica_kcal", 10.5)) << "pica_kcal";
        QTest::newRow("target of a million") << tampered(day_key("target_kcal", 1e6))
                                             << "target_kcal ha de ser un nombre enter entre 800 i 4000";
        QTest::newRow("seven meals") << tampered(day_key("meal_count", 7))
                                     << "meal_count ha de ser un nombre enter entre 3 i 5";
        QTest::newRow("share of 150 %") << tampered(day_key("distribution", QJsonArray{150, 0, 0, 0, 0}))
                                        << "distribution ha de ser un nombre enter entre 0 i 100";
        // About 5 MiB of notes. The reason given is the copy's size, not the length of the notes.
        QTest::newRow("notes of 5 MB") << tampered(day_key("notes", QString(5 * 1024 * 1024, QLatin1Char('x'))))
                                       << "la còpia fa";
        // The loop runs MAX_DRAFT_ITEMS + 1 times into a single meal. With a bound of 300, as the
        // expected reason states, that is 301 foods.
        QTest::newRow("too many foods") << tampered([](QJsonObject& o) {
            QJsonArray meal;
            const QJsonObject food = o.value("items").toArray()[0].toArray()[0].toObject();
            for (int i = 0; i <= MAX_DRAFT_ITEMS; ++i) meal.append(food);
            o.insert("items", QJsonArray{meal});
        }) << "la còpia té més de 300 aliments";
        // The first 40 bytes only, so the JSON is unterminated.
        QTest::newRow("cut short") << draft_to_json(good_draft()).left(40) << "no és un objecte JSON complet";
    }
    void recovery_copies()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, reason);
        QString why;
        // The reason is written to why only when reading fails.
        const std::optional<DayDraft> draft = draft_from_json(json, &why);
        if (reason.isEmpty()) {
            QVERIFY2(draft, qPrintable(why));
            // Compares with the record rather than the draft, so only the day's contents matter.
            QVERIFY(!draft_differs(*draft, good_draft().record));
            return;
        }
        QVERIFY(!draft);
        QVERIFY2(why.contains(reason), qPrintable(why));
    }

    // 64 × 1024 × 1024 = 67108864 spaces. The exact reason names that size and MAX_DRAFT_BYTES, so
    // the file is refused by its size.
    void huge_copy_is_refused_unread()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromUtf8(DAY_RECOVERY_FILE));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(64 * 1024 * 1024, ' '));
        file.close();
        QString why;
        QVERIFY(!read_draft(path, &why));
        QCOMPARE(why, QStringLiteral("la còpia fa %1 bytes i el màxim és %2").arg(64 * 1024 * 1024).arg(MAX_DRAFT_BYTES));
    }

    void tampered_copy_is_not_offered_at_start()
    {
        const QDate day = TODAY.addDays(-1);
        // The setup lambda writes the store and the copy into the fixture's folder before the app
        // starts on TODAY.
        AppFixture f([&](const QString& dir) {
            fixture::build_minimal_cartridge(dir);
            QDir(dir).mkpath("data");
            AppRepository repo(QDir(dir).filePath("data/branvel_nerel.db"));
            repo.save_day(day.toString(Qt::ISODate), 1500, 5, {20, 10, 35, 10, 25}, QString(), 0, {{apple(100)}});
            QFile copy(QDir(dir).filePath(QString("data/") + DAY_RECOVERY_FILE));
            QVERIFY(copy.open(QIODevice::WriteOnly));
            // The copy is for the same day as the stored one but has -500 g, so it must be
            // dropped, not offered.
            copy.write(tampered(item_key("grams", -500)));
        }, TODAY);
        // Gives the start's queued work time to read and discard the copy.
        QTest::qWait(100);
        // Nothing asked, nothing stored: the day keeps its saved food.
        QVERIFY(shown_of(Messages::Kind::Question).isEmpty());
        const auto stored = f.repo().load_day(day.toString(Qt::ISODate));
        QVERIFY(stored);
        // Still the 100 g saved above, not anything from the copy.
        QCOMPARE(stored->items.value(0).value(0).grams, 100.0);
        // The discard is only logged, prefixed with its context and the error kind, and carries
        // the parser's reason.
        QVERIFY2(f.log().contains(QStringLiteral("còpia de recuperació: ValueError: Còpia de recuperació il·legible, "
                                                 "descartada (grams d'un aliment ha de ser un número entre 0 i 10000)")),
                 qPrintable(f.log()));
    }

    // ---- Cartridge amounts -----------------------------------------------------

    void impossible_foods_are_left_out_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        // false means the food must be missing from the search and logged once.
        QTest::addColumn<bool>("kept");
        QTest::newRow("infinite kcal") << "Energia_kcal" << QVariant(INF) << false;
        QTest::newRow("infinite kcal as text") << "Energia_kcal" << QVariant("1e999") << false;
        QTest::newRow("-500 kcal") << "Energia_kcal" << QVariant(-500) << false;
        // 1001 is refused and 902 is kept, so the kcal bound per 100 g lies between them.
        QTest::newRow("1001 kcal") << "Energia_kcal" << QVariant(1001) << false;
        QTest::newRow("902 kcal (lard)") << "Energia_kcal" << QVariant(902) << true;
        QTest::newRow("150 g of protein in 100 g") << "Proteinas_g" << QVariant(150) << false;
        // Comma-decimal text. Unlike "Tr." below, it makes the food drop out.
        QTest::newRow("negative fibre") << "Fibra_g" << QVariant("-0,5") << false;
        // 100 g of fat in 100 g is kept, so that bound is inclusive.
        QTest::newRow("100 g of fat") << "Grasa_total_g" << QVariant(100) << true;
        QTest::newRow("traces") << "Hidratos_g" << QVariant("Tr.") << true;
    }
    void impossible_foods_are_left_out()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(bool, kept);
        CaughtLog log;
        QTemporaryDir dir;
        fixture::CartridgeSpec recipe;
        // Only the food with code "2" gets the odd value; "1" stays as the control, hence 2 rows
        // or 1.
        QVariantMap odd = fixture::food("2", "Rara", "Frutas", 50);
        odd.insert(column, value);
        recipe.foods = {fixture::food("1", "Manzana", "Frutas", 52), odd};
        const QString cartridge = fixture::build_cartridge(dir.path(), recipe);
        // Built after the log is installed, because the check and its log line happen while the
        // cartridge is read.
        const FoodRepository foods(cartridge, dir.filePath("personal.db"), recipe.diet_filter, recipe.diet_name);
        const QList<FoodRow> rows = foods.search();
        QCOMPARE(rows.size(), kept ? 2 : 1);
        for (const FoodRow& row : rows)
            QVERIFY(std::isfinite(row.energia_kcal) && row.energia_kcal >= 0 && row.proteinas_g >= 0);
        if (kept) {
            QVERIFY(log.lines.isEmpty());
        } else {
            QCOMPARE(log.lines.size(), 1);
            QVERIFY2(log.lines[0].startsWith("ValueError: L'aliment de codi «2» del cartutx queda fora: " + column),
                     qPrintable(log.lines[0]));
            // Read once: a second search logs nothing more.
            foods.search({.text = QStringLiteral("a")});
            QCOMPARE(log.lines.size(), 1);
        }
    }

    // Thousands of impossible foods make one line of the log a reading, not a
    // line each: that flood used to make the reading run out of its time.
    void many_impossible_foods_make_one_line()
    {
        CaughtLog log;
        QTemporaryDir dir;
        fixture::CartridgeSpec recipe;
        recipe.foods = {fixture::food("1", "Manzana", "Frutas", 52)};
        // Three foods, codes 2 to 4, with 152 to 154 g of protein each. Every one is over the
        // bound that refused 150 above.
        for (int i = 2; i <= 4; ++i) {
            QVariantMap odd = fixture::food(QString::number(i), "Rara", "Frutas", 50);
            odd.insert("Proteinas_g", 150 + i);
            recipe.foods << odd;
        }
        const QString cartridge = fixture::build_cartridge(dir.path(), recipe);
        const FoodRepository foods(cartridge, dir.filePath("personal.db"), recipe.diet_filter, recipe.diet_name);
        QCOMPARE(foods.search().size(), 1);
        QCOMPARE(log.lines.size(), 1);
        // One summary line counts all three and names only the first code.
        QVERIFY2(log.lines[0].startsWith("ValueError: 3 aliments del cartutx queden fora per quantitats impossibles. "
                                         "El primer, de codi «"),
                 qPrintable(log.lines[0]));
    }

    void impossible_nutrient_amounts_are_absent()
    {
        QTemporaryDir dir;
        fixture::CartridgeSpec recipe;
        recipe.foods = {fixture::food("1", "Naranja", "Frutas", 40,
                                      {{"VitC_mg", "1e999"}, {"Calcio_mg", -5}, {"Sodio_mg", 2000},
                                       {"Hidratos_g", 101}, {"Fibra_g", 2}})};
        const QString cartridge = fixture::build_cartridge(dir.path(), recipe);
        // Snapshot for 200 g of the food, so valid amounts double: 2000 mg sodium becomes 4000 and
        // 2 g fibre becomes 4.
        const NutrientSnapshot snap = nutrient_snapshot(cartridge, QStringLiteral("1"), 200);
        // An impossible amount is absent (nullopt), not zero. That covers infinite vitamin C,
        // negative calcium and 101 g carbohydrate in 100 g.
        QVERIFY(!snap[size_t(nutrient_index("VitC_mg"))]);
        QVERIFY(!snap[size_t(nutrient_index("Calcio_mg"))]);
        QVERIFY(!snap[size_t(nutrient_index("Hidratos_g"))]);
        QCOMPARE(snap[size_t(nutrient_index("Sodio_mg"))], std::optional<double>(4000.0));
        QCOMPARE(snap[size_t(nutrient_index("Fibra_g"))], std::optional<double>(4.0));
    }

    // ---- The store ---------------------------------------------------------------

    void store_refuses_what_is_not_finite_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<double>("value");
        // Seven write paths, each with infinity and NaN: fourteen rows.
        for (const char* what : {"kcal", "grams", "fat", "weight", "lab", "shopping", "target"}) {
            QTest::addRow("%s infinite", what) << QString::fromLatin1(what) << INF;
            QTest::addRow("%s NaN", what) << QString::fromLatin1(what) << std::nan("");
        }
    }
    void store_refuses_what_is_not_finite()
    {
        QFETCH(QString, what);
        QFETCH(double, value);
        QTemporaryDir dir;
        const QString cartridge = fixture::build_minimal_cartridge(dir.path());
        AppRepository repo(dir.filePath("personal.db"), cartridge);
        const QString day = QStringLiteral("2026-03-10");
        // A valid day stored first, so the test can show that a refused write leaves it untouched.
        repo.save_day(day, 1500, 3, {30, 40, 30}, QStringLiteral("bé"), 0, {{apple()}, {}, {}});
        MenuItem bad = apple();
        try {
            // For kcal, grams and fat these lines only change the local item; the save_day below
            // is what must throw.
            if (what == "kcal") bad.kcal = value;
            if (what == "grams") bad.grams = value;
            if (what == "fat") bad.fat = value;
            if (what == "weight") repo.save_weight(day, value);
            if (what == "lab") repo.add_lab_result(QStringLiteral("VitC_mg"), day, value, QStringLiteral("mg"), QString());
            if (what == "shopping") repo.save_shopping_list(day, {ShoppingEntry{"20101", "Poma", value}});
            if (what == "target") repo.save_nutrition_target(QStringLiteral("VitC_mg"), 10.0, value, QStringLiteral("mg"));
            if (what == "kcal" || what == "grams" || what == "fat")
                repo.save_day(day, 1500, 3, {30, 40, 30}, QString(), 0, {{bad}, {}, {}});
            // Reached only if no write above threw.
            QFAIL("the store took a value that is not a number");
        } catch (const AppError& e) {
            // Every write path refuses with the same message prefix.
            QVERIFY2(e.message().startsWith(QStringLiteral("No es pot guardar una quantitat que no és un número finit")),
                     qPrintable(e.message()));
        }
        // What was stored before is all there is.
        const auto stored = repo.load_day(day);
        QVERIFY(stored);
        QCOMPARE(stored->notes, QStringLiteral("bé"));
        QCOMPARE(stored->items.value(0).value(0).kcal, apple().kcal);
        QVERIFY(repo.recent_weights(10).isEmpty());
    }

    // ---- Texts shown as written ------------------------------------------------

    void cartridge_and_person_texts_are_never_rendered()
    {
        // Markup that would restyle the label if rendered. It serves as the diet name.
        const QString html = QStringLiteral("<span style=\"color:red;font-size:40px\">SESSIÓ CADUCADA</span>");
        fixture::CartridgeSpec recipe;
        recipe.diet_name = html;
        recipe.foods = {fixture::food("1", "<b>Poma</b> <img src=x>", "Frutas", 52)};
        AppFixture f(recipe, TODAY);
        QVERIFY(f.app->running());
        // The title shows the uppercased markup with its tags as plain characters.
        QCOMPARE(f.root->windowTitle(), QStringLiteral("BRANVEL - ") + html.toUpper() + QStringLiteral(" - Cartutx 1.0"));
        // Puts the cartridge food in the first meal at 100 g, so its marked-up name reaches the
        // labels and the card.
        f.card(0)->set_items({make_menu_item(f.app->foods()->search().first(), 100)});
        f.app->update_summary();
        int showing_the_name = 0;
        for (QLabel* label : f.root->findChildren<QLabel*>()) {
            // The target's suggestion and its "?" are the labels with links,
            // and the program writes all of them: a number and its actions.
            if (label->text().startsWith(QStringLiteral("<a href="))
                || label->objectName() == QStringLiteral("suggested_target")) {
                // Rich-text link labels are allowed only if they carry neither the diet name nor
                // the food name.
                QVERIFY(!label->text().contains(html.toUpper()) && !label->text().contains(QStringLiteral("Poma")));
                continue;
            }
            // Every other label must show its text literally. Its name and text are printed if
            // not.
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName() + ": " + label->text()));
            if (label->text().contains(html.toUpper())) ++showing_the_name;
        }
        // Counted on plain labels only.
        QVERIFY(showing_the_name >= 2);  // the brand and the sidebar's active diet
        // The food's tooltip in its card reads as the name, not as a picture.
        const QString tip = f.card(0)->table->item(0, 0)->toolTip();
        QTextDocument shown;
        shown.setHtml(tip);
        QCOMPARE(shown.toPlainText(), QStringLiteral("<b>Poma</b> <img src=x>"));
    }
};

// Builds the application object and runs each private slot, with its data rows, in declaration
// order.
QTEST_MAIN(TestHostileInputs)
#include "test_hostile_inputs.moc"
