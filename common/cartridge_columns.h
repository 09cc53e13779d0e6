#pragma once
// Column names of the cartridge's food table, exactly as cartridges spell them.
// Both programs check a cartridge against this list before anything reads it.
#include <QString>
#include <QStringList>

namespace col {
inline const QString CODIGO = QStringLiteral("Código");
inline const QString ALIMENTO = QStringLiteral("Alimento");
inline const QString ALIMENTO_CAT = QStringLiteral("alimento_cat");
inline const QString CATEGORIA = QStringLiteral("Categoria");
inline const QString FRECUENCIA = QStringLiteral("Frecuencia recomendada");
inline const QString ENERGIA = QStringLiteral("Energia_kcal");
inline const QString PROTEINAS = QStringLiteral("Proteinas_g");
inline const QString HIDRATOS = QStringLiteral("Hidratos_g");
inline const QString FIBRA = QStringLiteral("Fibra_g");
inline const QString GRASA = QStringLiteral("Grasa_total_g");
inline const QString RACION = QStringLiteral("Racion_habitual");
inline const QString USO_COMIDA = QStringLiteral("Uso_comida");
inline const QString SACIEDAD = QStringLiteral("Saciedad_real");
inline const QString APTO_AUTO = QStringLiteral("apto_auto");
inline const QString GRUPO_AUTO = QStringLiteral("grupo_auto");
inline const QString SUBGRUPO_AUTO = QStringLiteral("subgrupo_auto");
inline const QString COSTE = QStringLiteral("Coste");
inline const QString PRIORIDAD = QStringLiteral("Prioridad_economica");
inline const QString USO_ECONOMICO = QStringLiteral("Uso_automatico_economico");
inline const QString COSTE_AUTO = QStringLiteral("coste_auto");

// The 39 nutrient columns, in the order of the nutrient table and of the keys
// of a stored nutrient snapshot.
inline const QStringList NUTRIENTS = {
    QStringLiteral("Hidratos_g"),
    QStringLiteral("Almidon_g"),
    QStringLiteral("Azucares_sencillos_g"),
    QStringLiteral("Azucares_libres_g"),
    QStringLiteral("Fibra_g"),
    QStringLiteral("Proteinas_g"),
    QStringLiteral("Grasa_total_g"),
    QStringLiteral("AGS_g"),
    QStringLiteral("AGM_g"),
    QStringLiteral("AGP_g"),
    QStringLiteral("Colesterol_mg"),
    QStringLiteral("Agua_g"),
    QStringLiteral("Alcohol_g"),
    QStringLiteral("VitA_ug"),
    QStringLiteral("Retinol_ug"),
    QStringLiteral("Carotenoides_ug"),
    QStringLiteral("VitD_ug"),
    QStringLiteral("VitE_mg"),
    QStringLiteral("VitK_ug"),
    QStringLiteral("VitB1_mg"),
    QStringLiteral("VitB2_mg"),
    QStringLiteral("Niacina_mg"),
    QStringLiteral("VitB6_mg"),
    QStringLiteral("Folato_ug"),
    QStringLiteral("VitB12_ug"),
    QStringLiteral("Pantotenico_mg"),
    QStringLiteral("Biotina_ug"),
    QStringLiteral("VitC_mg"),
    QStringLiteral("Calcio_mg"),
    QStringLiteral("Fosforo_mg"),
    QStringLiteral("Ferro_mg"),
    QStringLiteral("Iodo_ug"),
    QStringLiteral("Zinc_mg"),
    QStringLiteral("Magnesio_mg"),
    QStringLiteral("Sodio_mg"),
    QStringLiteral("Potasio_mg"),
    QStringLiteral("Manganeso_mg"),
    QStringLiteral("Cobre_mg"),
    QStringLiteral("Selenio_ug"),
};

// Every column a cartridge's food table must have besides its diet filter,
// in the order the cartridge builder writes them.
inline QStringList all_food_columns()
{
    QStringList columns = {CODIGO, ALIMENTO, ALIMENTO_CAT, CATEGORIA, FRECUENCIA, ENERGIA};
    columns += NUTRIENTS;
    columns += {RACION, USO_COMIDA, SACIEDAD, APTO_AUTO, GRUPO_AUTO, SUBGRUPO_AUTO,
                COSTE, PRIORIDAD, USO_ECONOMICO, COSTE_AUTO};
    return columns;
}
}  // namespace col
