// The lower layers (the engine's and the shared ones) say what went wrong by
// kind; what the person reads is the sentence installed for it.
#include "common/common_sentences.h"
#include "engine/cartridge/own_foods.h"
#include "engine/sentences/failure_sentences.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// Every kind of one failure enum, told with five values: each must be a
// sentence, with no placeholder left unfilled.
template <typename Failure>
QStringList unsound_sentences(Failure last, QString (*sentence)(Failure, const QStringList&))
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    const QStringList values{QStringLiteral("7"), QStringLiteral("Sopa"), QStringLiteral("2"), QStringLiteral("1"),
                             QStringLiteral("3")};
    QStringList unsound;
    for (int i = 0; i <= int(last); ++i) {
        const QString text = sentence(Failure(i), values);
        if (text.trimmed().isEmpty() || text.contains(placeholder)) unsound << QStringLiteral("#%1: «%2»").arg(i).arg(text);
    }
    return unsound;
}

}  // namespace

class TestFailureSentences : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void every_kind_has_its_sentence()
    {
        const QStringList unsound = unsound_sentences(StoreFailure::NotFinite, &store_sentence) +
                                    unsound_sentences(FoodFailure::ImportUnreadable, &food_sentence) +
                                    unsound_sentences(MenuFailure::NoMainMeal, &menu_sentence) +
                                    unsound_sentences(CartridgeFailure::Refused, &cartridge_sentence) +
                                    unsound_sentences(FileFailure::DestinationIsLink, &file_sentence) +
                                    unsound_sentences(DatabaseCopyFailure::SourceMissing, &database_copy_sentence) +
                                    unsound_sentences(CartridgeCheckFailure::ValueTooBig, &cartridge_check_sentence);
        QVERIFY2(unsound.isEmpty(), qPrintable(unsound.join(QLatin1Char('\n'))));
    }

    // Raised by the layer itself, the error reads as its kind until the
    // sentences are installed, and as the person's sentence from then on.
    void raised_errors_read_as_the_installed_sentence()
    {
        const auto refusal = [] {
            try {
                PersonalFoods::validate(Recipe{});
            } catch (const FoodError& e) {
                return std::make_pair(e.failure(), e.message());
            }
            return std::make_pair(FoodFailure::RecipeGone, QString());
        };
        const auto [kind, before] = refusal();
        QCOMPARE(kind, FoodFailure::RecipeNameMissing);
        QVERIFY2(before.startsWith(QLatin1Char('#')), qPrintable(before));

        install_engine_sentences();
        QCOMPARE(refusal().second, QStringLiteral("Escriu el nom de la recepta."));
        QCOMPARE(StoreError(StoreFailure::InvalidDate, {QStringLiteral("2026-13-01")}).message(),
                 QStringLiteral("La data «2026-13-01» no és vàlida: cal escriure-la com AAAA-MM-DD."));
        QCOMPARE(FoodError(FoodFailure::ImportServingsDiffer,
                           {QStringLiteral("4"), QStringLiteral("Sopa"), QStringLiteral("2"), QStringLiteral("1"),
                            QStringLiteral("3")})
                     .message(),
                 QStringLiteral("Línia 4: la recepta «Sopa» té 2 racions a la línia 1 i aquí en diu 3"));
        QCOMPARE(CartridgeError::told(CartridgeFailure::FilterColumnMissing, {QStringLiteral("filtro_suau")}),
                 QStringLiteral("Cartutx incorrecte: El cartutx diu que ha d'usar filtro_suau, però aquesta columna no existeix."));
    }
};

QTEST_GUILESS_MAIN(TestFailureSentences)
#include "test_failure_sentences.moc"
