// The cartridge builder run as the build runs it: a real process on small CSV
// files. Bad input is refused with the line and column at fault, a non-zero
// exit, and no cartridge written (an older one stays as it was).
#include "common/sqlite_util.h"
#include "engine/cartridge/cartridge_columns.h"
#include "engine/foundation/cartridge_config.h"
#include "tests/support/test_env.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {

// Outcome of one builder run; exit_code stays -1 when the process does not finish within the wait
// or does not exit normally, so such a run never matches the expected codes 0, 1 or 2.
struct Run {
    int exit_code = -1;
    QString out;
    QString err;
};

// Builds the CSV header: every cartridge food column plus ndb_usda, an extra column expected to
// pass through to the cartridge, and filtro_prueba, the source filter column the tests name with
// --filter or --from-column. A fresh list is built on each call.
QStringList header()
{
    QStringList h = col::all_food_columns();
    h << QStringLiteral("ndb_usda") << QStringLiteral("filtro_prueba");
    return h;
}

// One valid food; tests change single cells.
QMap<QString, QString> food(const QString& code, const QString& name, const QString& sodium = QStringLiteral("50"))
{
    QMap<QString, QString> row;
    // Every header column is first given an empty value, so any column a test does not set still
    // comes out as an empty field in the right place.
    for (const QString& c : header()) row.insert(c, QString());
    // Each nutrient defaults to 1.5, which later reads back as the real 1.5 in the Proteinas_g
    // check.
    for (const QString& n : col::NUTRIENTS) row.insert(n, QStringLiteral("1.5"));
    row[col::CODIGO] = code;
    row[col::ALIMENTO] = name;
    row[col::ALIMENTO_CAT] = name + QStringLiteral(" (ca)");
    row[col::CATEGORIA] = QStringLiteral("Verduras");
    row[col::FRECUENCIA] = QStringLiteral("HABITUAL");
    row[col::ENERGIA] = QStringLiteral("25");
    // Written after the nutrient loop, so the sodium argument replaces the 1.5 default if Sodio_mg
    // is one of the NUTRIENTS.
    row[QStringLiteral("Sodio_mg")] = sodium;
    row[col::APTO_AUTO] = QStringLiteral("SI");
    row[QStringLiteral("ndb_usda")] = QStringLiteral("11529");
    row[QStringLiteral("filtro_prueba")] = QStringLiteral("SI");
    return row;
}

// Quotes a field only when it holds a comma, a double quote or a newline, doubling inner quotes: 1
// ración ("grande") becomes "1 ración (""grande"")". Any other value is written bare.
QString csv_field(const QString& value)
{
    if (value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')) || value.contains(QLatin1Char('\n')))
        return QLatin1Char('"') + QString(value).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
    return value;
}

// Writes the header, then one line per row with fields in header order; a key absent from a row
// becomes an empty field. Lines are joined with \n and the text ends with a newline, so an empty
// list yields only the header line.
QString csv_text(const QList<QMap<QString, QString>>& rows)
{
    QStringList lines{header().join(QLatin1Char(','))};
    for (const auto& row : rows) {
        QStringList fields;
        for (const QString& c : header()) fields << csv_field(row.value(c));
        lines << fields.join(QLatin1Char(','));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void write_file(const QString& path, const QString& text)
{
    QFile f(path);
    // On failure QVERIFY returns from this helper only, not from the calling test. Truncate
    // matters because names such as salt.csv and bad.csv are rewritten by each data row.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

Run run_builder(const QStringList& args)
{
    QProcess p;
    // The builder binary is looked up in the test environment's bin directory and run as a real
    // child process.
    p.start(QDir(test_env::bin_dir()).filePath(QStringLiteral("cartridge_builder")), args);
    Run run;
    // Waits at most 60 seconds; on timeout the Run keeps exit code -1 and empty output.
    if (!p.waitForFinished(60000)) return run;
    // A crash counts as -1 rather than whatever exitCode() reports after an abnormal exit.
    run.exit_code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

// SHA-256 of a file's bytes, or an empty array if it cannot be opened, so a cartridge that
// vanished still compares unequal to its earlier hash.
QByteArray sha(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Common arguments: input CSV, output path, a diet name and filtro_prueba as the filter. No
// --from-column is given, so the cartridge's filter values are expected to come from the CSV
// column of that name.
QStringList diet_args(const QString& csv, const QString& out)
{
    return {csv, out, QStringLiteral("--diet-name"), QStringLiteral("Dieta de prova"), QStringLiteral("--filter"),
            QStringLiteral("filtro_prueba")};
}

}  // namespace

class TestCartridgeBuilder : public QObject {
    Q_OBJECT

    QTemporaryDir tmp_;
    QString path(const QString& name) const { return QDir(tmp_.path()).filePath(name); }

private slots:
    // Every test writes into this one temporary directory, so nothing can run if it was not
    // created.
    void initTestCase() { QVERIFY(tmp_.isValid()); }

    void builds_a_cartridge_the_engine_accepts()
    {
        // First row exercises empty cells: blank fibre, a trace mark "Tr." and an empty Catalan
        // name.
        auto missing = food(QStringLiteral("20005"), QStringLiteral("Tomate"));
        missing[QStringLiteral("Fibra_g")] = QString();  // no figure
        missing[QStringLiteral("Biotina_ug")] = QStringLiteral("Tr.");
        missing[col::ALIMENTO_CAT] = QString();
        // Second row forces CSV quoting, with a comma in the name and double quotes in the
        // portion. Its lower-case filter value "no" is expected to be accepted and stored as "NO".
        auto quoted = food(QStringLiteral("20010"), QStringLiteral("Pimiento rojo, asado"));
        quoted[col::RACION] = QStringLiteral("1 ración (\"grande\")");
        quoted[QStringLiteral("filtro_prueba")] = QStringLiteral("no");
        write_file(path(QStringLiteral("good.csv")), csv_text({missing, quoted}));

        const QString out = path(QStringLiteral("CARTUTX_PROVA.db"));
        const Run run = run_builder(diet_args(path(QStringLiteral("good.csv")), out) +
                                    QStringList{QStringLiteral("--version"), QStringLiteral("2.1")});
        QVERIFY2(run.exit_code == 0, qPrintable(run.err));
        // Two rows are read, and only the first has filtro_prueba SI, hence the counts 2 and 1.
        QVERIFY(run.out.contains(QStringLiteral("2 aliments, 1 admesos")));
        // A leftover .part file after a successful build would mean the temporary output was not
        // moved into place.
        QVERIFY(!QFile::exists(out + QStringLiteral(".part")));

        const CartridgeConfig config = read_cartridge_config(out);
        QVERIFY2(config.ok, qPrintable(config.error()));
        // The diet name given as "Dieta de prova" is expected back upper-cased.
        QCOMPARE(config.diet_name, QStringLiteral("DIETA DE PROVA"));
        QCOMPARE(config.version, QStringLiteral("2.1"));

        SQLite::Database db = sqlite_util::open(out, false, false);
        // Ordering by Código makes 20005 the first row and 20010 the second.
        SQLite::Statement q(db, "SELECT \"Código\", alimento_cat, Fibra_g, Biotina_ug, Proteinas_g, Racion_habitual, "
                                "ndb_usda, filtro_prueba FROM alimentos ORDER BY \"Código\"");
        QVERIFY(q.executeStep());
        QCOMPARE(sqlite_util::value(q.getColumn(0)), QVariant(QStringLiteral("20005")));
        // An empty alimento_cat cell is expected to read back as empty text.
        QCOMPARE(sqlite_util::text(q.getColumn(1)), QString());
        // An empty nutrient cell is stored as the text "n/d", while "Tr." is kept as given and a
        // figure such as 1.5 is stored as a number.
        QCOMPARE(sqlite_util::value(q.getColumn(2)), QVariant(QStringLiteral("n/d")));
        QCOMPARE(sqlite_util::value(q.getColumn(3)), QVariant(QStringLiteral("Tr.")));
        QCOMPARE(sqlite_util::value(q.getColumn(4)), QVariant(1.5));
        QCOMPARE(sqlite_util::text(q.getColumn(6)), QStringLiteral("11529"));
        QCOMPARE(sqlite_util::text(q.getColumn(7)), QStringLiteral("SI"));
        QVERIFY(q.executeStep());
        // The doubled quotes in the CSV must come back as single quotes in the stored text.
        QCOMPARE(sqlite_util::text(q.getColumn(5)), QStringLiteral("1 ración (\"grande\")"));
        QCOMPARE(sqlite_util::text(q.getColumn(7)), QStringLiteral("NO"));
    }

    // Without --version no cartridge_version row is written to cartutx_meta, and the app title is
    // built from the diet name alone.
    void without_version_there_is_no_version_key()
    {
        write_file(path(QStringLiteral("one.csv")), csv_text({food(QStringLiteral("20005"), QStringLiteral("Tomate"))}));
        const QString out = path(QStringLiteral("CARTUTX_SENSE_VERSIO.db"));
        const Run run = run_builder(diet_args(path(QStringLiteral("one.csv")), out));
        QVERIFY2(run.exit_code == 0, qPrintable(run.err));
        SQLite::Database db = sqlite_util::open(out, false, false);
        SQLite::Statement q(db, "SELECT COUNT(*) FROM cartutx_meta WHERE key = 'cartutx_version'");
        QVERIFY(q.executeStep());
        QCOMPARE(q.getColumn(0).getInt(), 0);
        QCOMPARE(app_title(read_cartridge_config(out)), QStringLiteral("BRANVEL - DIETA DE PROVA - Cartutx"));
    }

    // The new column filtro_baja_sal is derived from filtro_prueba with a 300 mg limit: SI only
    // when the base value is SI and sodium is at most 300. So 300 passes, 300.1 fails, and an
    // empty sodium figure fails.
    void sodium_rule_data()
    {
        QTest::addColumn<QString>("sodium");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        QTest::newRow("at the limit") << "300" << "SI" << "SI";
        QTest::newRow("just above") << "300.1" << "SI" << "NO";
        QTest::newRow("low") << "12" << "SI" << "SI";
        QTest::newRow("no sodium figure") << "" << "SI" << "NO";
        QTest::newRow("base diet refuses it") << "12" << "NO" << "NO";
    }

    void sodium_rule()
    {
        QFETCH(QString, sodium);
        QFETCH(QString, base);
        QFETCH(QString, expected);
        auto row = food(QStringLiteral("20005"), QStringLiteral("Tomate"), sodium);
        row[QStringLiteral("filtro_prueba")] = base;
        write_file(path(QStringLiteral("salt.csv")), csv_text({row}));
        const QString out = path(QStringLiteral("CARTUTX_SAL.db"));
        // --filter names the column to create and --from-column the CSV column it starts from.
        const Run run = run_builder({path(QStringLiteral("salt.csv")), out, QStringLiteral("--diet-name"),
                                     QStringLiteral("Baixa en sal"), QStringLiteral("--filter"),
                                     QStringLiteral("filtro_baja_sal"), QStringLiteral("--from-column"),
                                     QStringLiteral("filtro_prueba"), QStringLiteral("--max-sodium-mg"),
                                     QStringLiteral("300")});
        QVERIFY2(run.exit_code == 0, qPrintable(run.err));
        QVERIFY(read_cartridge_config(out).ok);
        SQLite::Database db = sqlite_util::open(out, false, false);
        SQLite::Statement q(db, "SELECT filtro_baja_sal FROM alimentos");
        QVERIFY(q.executeStep());
        QCOMPARE(sqlite_util::text(q.getColumn(0)), expected);
    }

    void bad_csv_is_refused_data()
    {
        QTest::addColumn<QString>("csv");
        QTest::addColumn<QString>("message");

        const QString good = csv_text({food(QStringLiteral("20005"), QStringLiteral("Tomate"))});
        const QString head = header().join(QLatin1Char(','));
        auto with = [](QMap<QString, QString> row, const QString& column, const QString& value) {
            row[column] = value;
            return row;
        };
        const auto tomato = food(QStringLiteral("20005"), QStringLiteral("Tomate"));

        // No trailing newline, so the quote opened in column 2 is still open at end of file.
        QTest::newRow("quote never closed") << good + QStringLiteral("20010,\"Pera,Pera") << "línia 3, columna 2: les cometes";
        QTest::newRow("text after a closing quote") << good + QStringLiteral("20010,\"Pera\"x,a\n")
                                                    << "línia 3, columna 2: hi ha text després de les cometes";
        // Only two fields on the line, far fewer than the header has.
        QTest::newRow("a field missing") << good + QStringLiteral("20010,Pera\n") << "línia 3: s'esperaven";
        // csv_field quotes "1,5", so the CSV splits correctly and the refusal is about the number
        // itself.
        QTest::newRow("decimal comma")
            << csv_text({tomato, with(food(QStringLiteral("20010"), QStringLiteral("Pera")), QStringLiteral("Proteinas_g"), QStringLiteral("1,5"))})
                                       << "línia 3, columna \"Proteinas_g\": \"1,5\" no és un nombre";
        QTest::newRow("unit in a figure") << csv_text({with(tomato, QStringLiteral("Sodio_mg"), QStringLiteral("12 mg"))})
                                          << "línia 2, columna \"Sodio_mg\"";
        QTest::newRow("negative figure") << csv_text({with(tomato, QStringLiteral("Grasa_total_g"), QStringLiteral("-1"))})
                                         << "línia 2, columna \"Grasa_total_g\": \"-1\" no pot ser negatiu";
        QTest::newRow("no energy") << csv_text({with(tomato, col::ENERGIA, QString())})
                                   << "línia 2, columna \"Energia_kcal\": falta l'energia";
        QTest::newRow("duplicate code")
            << csv_text({tomato, food(QStringLiteral("20010"), QStringLiteral("Pera")), food(QStringLiteral("20005"), QStringLiteral("Poma"))})
            << "línia 4, columna \"Código\": el codi 20005 ja és el de l'aliment de la línia 2";
        QTest::newRow("no code") << csv_text({with(tomato, col::CODIGO, QString())}) << "línia 2, columna \"Código\"";
        // Accented "SÍ" is refused even though unaccented "SI" is accepted.
        QTest::newRow("filter value not SI or NO") << csv_text({with(tomato, QStringLiteral("filtro_prueba"), QStringLiteral("SÍ"))})
                                                   << "línia 2, columna \"filtro_prueba\": s'esperava SI o NO";
        // A header whose Fibra_g column is renamed, with no data rows, must be refused for the
        // missing column.
        QTest::newRow("missing cartridge column") << QString(head).replace(QStringLiteral("Fibra_g"), QStringLiteral("Fibra")) +
                                                         QStringLiteral("\n")
                                                  << "al CSV li falta la columna \"Fibra_g\"";
        QTest::newRow("empty file") << QString() << "el fitxer CSV és buit";
    }

    void bad_csv_is_refused()
    {
        QFETCH(QString, csv);
        QFETCH(QString, message);

        // A previous good cartridge at the target must survive a failed build.
        write_file(path(QStringLiteral("prev.csv")), csv_text({food(QStringLiteral("20005"), QStringLiteral("Tomate"))}));
        const QString out = path(QStringLiteral("CARTUTX_MALA.db"));
        QCOMPARE(run_builder(diet_args(path(QStringLiteral("prev.csv")), out)).exit_code, 0);
        const QByteArray before = sha(out);

        write_file(path(QStringLiteral("bad.csv")), csv);
        const Run run = run_builder(diet_args(path(QStringLiteral("bad.csv")), out));
        // Exit code 1 marks bad input data, as opposed to 2 for bad arguments.
        QCOMPARE(run.exit_code, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // Error messages start with the input file's base name, not its full path.
        QVERIFY(run.err.startsWith(QStringLiteral("bad.csv: ")));
        // An unchanged hash shows the failed build left the earlier cartridge byte for byte as it
        // was.
        QCOMPARE(sha(out), before);
        QVERIFY(!QFile::exists(out + QStringLiteral(".part")));
    }

    // Each row breaks the naming rule one way: a hyphen, a different prefix, the prefix alone, a
    // non-ASCII letter, and quotes with SQL text.
    void invalid_filter_name_is_refused_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::newRow("hyphen") << "filtro-prueba";
        QTest::newRow("wrong prefix") << "dieta_prueba";
        QTest::newRow("prefix only") << "filtro_";
        QTest::newRow("letter outside ASCII") << "filtro_baixa_sàl";
        QTest::newRow("SQL in the name") << "filtro_x\" OR 1=1 --";
    }

    void invalid_filter_name_is_refused()
    {
        QFETCH(QString, filter);
        write_file(path(QStringLiteral("f.csv")), csv_text({food(QStringLiteral("20005"), QStringLiteral("Tomate"))}));
        const QString out = path(QStringLiteral("CARTUTX_FILTRE.db"));
        // Removing the output first makes the final check prove the refused run wrote nothing.
        QFile::remove(out);
        // --from-column is given so that the only fault in the call is the filter name.
        const Run run = run_builder({path(QStringLiteral("f.csv")), out, QStringLiteral("--diet-name"), QStringLiteral("X"),
                                     QStringLiteral("--filter"), filter, QStringLiteral("--from-column"),
                                     QStringLiteral("filtro_prueba")});
        QCOMPARE(run.exit_code, 1);
        QVERIFY2(run.err.contains(QStringLiteral("el filtre \"%1\" no és vàlid").arg(filter)), qPrintable(run.err));
        QVERIFY(!QFile::exists(out));
    }

    // Argument errors must exit with 2; the input paths are never created, so each row expects the
    // argument error rather than a file error.
    void bad_command_line_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("no filter") << QStringList{QStringLiteral("a.csv"), QStringLiteral("CARTUTX_A.db"),
                                                  QStringLiteral("--diet-name"), QStringLiteral("A")}
                                   << "cal el CSV";
        QTest::newRow("sodium not a number") << QStringList{QStringLiteral("a.csv"), QStringLiteral("CARTUTX_A.db"),
                                                            QStringLiteral("--diet-name"), QStringLiteral("A"),
                                                            QStringLiteral("--filter"), QStringLiteral("filtro_a"),
                                                            QStringLiteral("--max-sodium-mg"), QStringLiteral("poc")}
                                             << "--max-sodium-mg";
    }

    void bad_command_line()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Run run = run_builder(args);
        QCOMPARE(run.exit_code, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    }
};

// The tests run without a GUI application object.
QTEST_GUILESS_MAIN(TestCartridgeBuilder)
#include "test_cartridge_builder.moc"
