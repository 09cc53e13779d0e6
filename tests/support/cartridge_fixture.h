#pragma once
// Builds small cartridges in a temporary folder for tests: a table of foods
// given inline (any columns; the rest of a real cartridge's columns are
// created empty) and a `cartutx_meta` table.
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace fixture {

struct CartridgeSpec {
    QString diet_name = QStringLiteral("Dieta Prova");
    QString diet_filter = QStringLiteral("filtro_prova");
    QString version = QStringLiteral("1.0");  // a null QString leaves the key out
    QList<QVariantMap> foods;                  // column name → value (invalid QVariant = NULL)
    QStringList drop_columns;                  // real columns to leave out (broken cartridges)
    bool with_meta = true;
    bool with_filter_column = true;
};

// Writes `file_name` inside `dir` and returns its path. Foods lacking the
// filter column get "SI".
QString build_cartridge(const QString& dir, const CartridgeSpec& recipe,
                        const QString& file_name = QStringLiteral("CARTUTX_PROVA.db"));

// A valid cartridge with a handful of everyday foods, in one call.
QString build_minimal_cartridge(const QString& dir, const QString& file_name = QStringLiteral("CARTUTX_PROVA.db"));

// One food row with its code, Spanish name, category and kcal per 100 g set;
// extra columns can be added by the caller.
QVariantMap food(const QString& code, const QString& name, const QString& category, const QVariant& kcal,
                 const QVariantMap& extra = {});

}  // namespace fixture
