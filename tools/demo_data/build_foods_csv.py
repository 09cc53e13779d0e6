#!/usr/bin/env python3
"""Writes data/foods.csv, the source of the demo cartridges.

It joins our hand-written selection (data/food_selection.csv: our code, the
USDA food it comes from, Spanish and Catalan names, category, label profile and
per-food adjustments) with the USDA SR28 figures per 100 g.

    python3 tools/demo_data/build_foods_csv.py <usda_sr28.csv> [data/food_selection.csv] [data/foods.csv]

Only developers run this, when the selection changes; the build reads the
committed data/foods.csv and never needs Python nor the USDA file.

Conventions kept here (data/README.md explains them to readers):
- a nutrient that USDA does not report stays an empty cell (never 0);
- Hidratos_g is available carbohydrate: USDA carbohydrate by difference minus
  fibre, never below 0, written with the decimals of its inputs; when USDA
  gives no fibre figure the by-difference value is kept as it is;
- every other figure is copied as USDA wrote it.
"""
import csv
import sys
from decimal import Decimal
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

NUTRIENTS = [
    "Hidratos_g", "Almidon_g", "Azucares_sencillos_g", "Azucares_libres_g", "Fibra_g", "Proteinas_g",
    "Grasa_total_g", "AGS_g", "AGM_g", "AGP_g", "Colesterol_mg", "Agua_g", "Alcohol_g", "VitA_ug",
    "Retinol_ug", "Carotenoides_ug", "VitD_ug", "VitE_mg", "VitK_ug", "VitB1_mg", "VitB2_mg",
    "Niacina_mg", "VitB6_mg", "Folato_ug", "VitB12_ug", "Pantotenico_mg", "Biotina_ug", "VitC_mg",
    "Calcio_mg", "Fosforo_mg", "Ferro_mg", "Iodo_ug", "Zinc_mg", "Magnesio_mg", "Sodio_mg",
    "Potasio_mg", "Manganeso_mg", "Cobre_mg", "Selenio_ug",
]

HEADER = (["Código", "ndb_usda", "descripcion_usda", "Alimento", "alimento_cat", "Categoria",
           "Frecuencia recomendada", "Energia_kcal"] + NUTRIENTS +
          ["Racion_habitual", "Uso_comida", "Saciedad_real", "apto_auto", "grupo_auto", "subgrupo_auto",
           "Coste", "Prioridad_economica", "Uso_automatico_economico", "coste_auto", "filtro_equilibrada"])

WEEKLY = "1-2 VEGADES/SETMANA"

# Label profiles: frequency, satiety, meal use, usual portion, fit for automatic
# menus, generator group and subgroup, cost level (1 cheapest .. 4, R = price
# varies with the season) and whether the balanced diet admits the food.
PROFILES = {
    "fruta": ("HABITUAL", "Media", "Desayuno, media mañana, merienda o postre", "1 pieza mediana (150 g)", "SI", "fruta", "fresca", "2", "SI"),
    "limon": ("HABITUAL", "Baja", "Cualquiera", "1 unidad (60 g)", "SI", "fruta", "citrico", "2", "SI"),
    "aguacate": (WEEKLY, "Media", "Comida y cena", "1/2 unidad (70 g)", "NO", "fruta", "grasa_vegetal", "3", "SI"),
    "fruta_desecada": ("OCASIONAL", "Media", "Desayuno o merienda", "1 puñado (30 g)", "NO", "fruta", "desecada", "3", "SI"),
    "fruta_conserva": ("OCASIONAL", "Baja", "Postre", "1 ración (120 g)", "NO", "fruta", "conserva", "2", "SI"),
    "nuez": ("HABITUAL", "Alta", "Desayuno o media mañana", "1 puñado (15 g)", "SI", "fruto_seco", "nuez", "3", "SI"),
    "fruto_seco": (WEEKLY, "Alta", "Desayuno o media mañana", "1 puñado (20 g)", "NO", "fruto_seco", "otros", "3", "SI"),
    "verdura": ("HABITUAL", "Alta", "Comida y cena", "1 plato (200 g)", "SI", "verdura", "hortaliza", "1", "SI"),
    "verdura_conserva": ("HABITUAL", "Alta", "Comida y cena", "1 ración (100 g)", "NO", "verdura", "conserva", "1", "SI"),
    "ajo": ("HABITUAL", "Baja", "Cualquiera", "1 diente (5 g)", "SI", "verdura", "condimento", "1", "SI"),
    "patata": ("HABITUAL", "Alta", "Comida y cena", "1 patata mediana (150 g)", "SI", "farinaceo", "tuberculo", "1", "SI"),
    "patata_frita": ("OCASIONAL", "Media", "Comida y cena", "1 ración (100 g)", "NO", "farinaceo", "frito", "2", "NO"),
    "legumbre": ("3-4 SEMANA", "Alta", "Comida y cena", "1 plato (70 g en crudo)", "SI", "proteina", "legumbre", "1", "SI"),
    "legumbre_cocida": ("3-4 SEMANA", "Alta", "Comida y cena", "1 plato (200 g cocida)", "SI", "proteina", "legumbre", "1", "SI"),
    "leche": ("HABITUAL", "Media", "Desayuno o merienda", "1 vaso (200 ml)", "SI", "lacteo", "leche", "1", "SI"),
    "leche_polvo": ("HABITUAL", "Media", "Desayuno", "2 cucharadas (20 g)", "SI", "lacteo", "leche_polvo", "2", "SI"),
    "yogur": ("HABITUAL", "Media", "Desayuno, media mañana o merienda", "1 unidad (125 g)", "SI", "lacteo", "yogur", "1", "SI"),
    "queso_fresco": ("HABITUAL", "Alta", "Desayuno, media mañana o merienda", "1 porción (60 g)", "SI", "lacteo", "queso_fresco", "2", "SI"),
    "queso_curado": ("OCASIONAL", "Media", "Cualquiera", "1 loncha (30 g)", "NO", "lacteo", "queso_curado", "3", "SI"),
    "nata": ("OCASIONAL", "Baja", "Cocina", "1 cucharada (15 g)", "NO", "lacteo", "nata", "2", "SI"),
    "huevo": ("3-4 SEMANA", "Alta", "Cualquiera", "1 huevo (60 g)", "SI", "proteina", "huevo", "1", "SI"),
    "carne_blanca": ("3-4 SEMANA", "Alta", "Comida y cena", "1 filete (120 g)", "SI", "proteina", "carne_blanca", "2", "SI"),
    "carne_roja": (WEEKLY, "Alta", "Comida y cena", "1 filete (120 g)", "SI", "proteina", "carne_roja", "3", "SI"),
    "jamon_cocido": ("HABITUAL", "Media", "Desayuno, media mañana o merienda", "2 lonchas (40 g)", "SI", "fiambre", "jamon_cocido", "2", "SI"),
    "embutido_magro": (WEEKLY, "Media", "Desayuno, media mañana o merienda", "2 lonchas (40 g)", "NO", "fiambre", "magro", "2", "SI"),
    "embutido": ("DE VEZ EN CUANDO", "Baja", "Cualquiera", "3 lonchas (30 g)", "NO", "fiambre", "curado", "3", "NO"),
    "pescado_blanco": ("3-4 SEMANA", "Alta", "Comida y cena", "1 filete (150 g)", "SI", "proteina", "pescado_blanco", "2", "SI"),
    "pescado_azul": ("3-4 SEMANA", "Alta", "Comida y cena", "1 filete (130 g)", "SI", "proteina", "pescado_azul", "2", "SI"),
    "pescado_conserva": (WEEKLY, "Alta", "Comida y cena", "1 lata (60 g escurrido)", "SI", "proteina", "pescado_conserva", "1", "SI"),
    "marisco": (WEEKLY, "Alta", "Comida y cena", "1 ración (150 g)", "SI", "proteina", "marisco", "3", "SI"),
    "pan": ("HABITUAL", "Media", "Cualquiera", "1 rebanada (40 g)", "SI", "cereal", "pan_habitual", "1", "SI"),
    "pan_especial": ("OCASIONAL", "Media", "Cualquiera", "1 ración (30 g)", "NO", "cereal", "pan_especial", "2", "SI"),
    "cereal_desayuno": ("HABITUAL", "Media", "Desayuno", "1 bol (40 g)", "SI", "cereal", "desayuno", "2", "SI"),
    "farinaceo": ("HABITUAL", "Media", "Comida y cena", "1 plato (70 g en crudo)", "SI", "farinaceo", "otro", "1", "SI"),
    "harina": ("DIARIO", "Baja", "Cocina", "1 cucharada (10 g)", "NO", "farinaceo", "harina", "1", "SI"),
    "aceite": ("HABITUAL", "Baja", "Cualquiera", "1 cucharada (10 g)", "SI", "grasa", "aceite_oliva", "2", "SI"),
    "grasa": ("OCASIONAL", "Baja", "Cualquiera", "1 cucharadita (5 g)", "NO", "grasa", "otra", "2", "SI"),
    "aceituna": (WEEKLY, "Baja", "Aperitivo", "5 unidades (15 g)", "NO", "grasa", "aceituna", "2", "SI"),
    "agua": ("DIARIO", "Baja", "Cualquiera", "1 vaso (200 ml)", "NO", "bebida", "agua", "1", "SI"),
    "infusion": ("DIARIO", "Baja", "Cualquiera", "1 taza (150 ml)", "NO", "bebida", "infusion", "1", "SI"),
    "zumo": ("OCASIONAL", "Baja", "Desayuno", "1 vaso (200 ml)", "NO", "bebida", "zumo", "2", "SI"),
    "refresco": ("DE VEZ EN CUANDO", "Baja", "Cualquiera", "1 lata (330 ml)", "NO", "bebida", "refresco", "2", "NO"),
    "alcohol": ("DE VEZ EN CUANDO", "Baja", "Comida y cena", "1 copa (100 ml)", "NO", "bebida", "alcohol", "3", "NO"),
    "cacao": ("OCASIONAL", "Baja", "Desayuno o merienda", "1 cucharada (15 g)", "NO", "bebida", "cacao", "2", "SI"),
    "bebida_vegetal": ("DIARIO", "Media", "Desayuno o merienda", "1 vaso (200 ml)", "NO", "bebida", "vegetal", "2", "SI"),
    "condimento": ("DIARIO", "Baja", "Cocina", "1 pizca (2 g)", "NO", "condimento", "especia", "1", "SI"),
    "salsa": ("OCASIONAL", "Baja", "Cualquiera", "1 cucharada (15 g)", "NO", "condimento", "salsa", "1", "SI"),
    "caldo": ("DIARIO", "Baja", "Comida y cena", "1 taza (250 ml)", "NO", "condimento", "caldo", "1", "SI"),
    "azucar": ("DE VEZ EN CUANDO", "Baja", "Desayuno", "1 cucharadita (8 g)", "NO", "dulce", "azucar", "1", "SI"),
    "dulce": ("DE VEZ EN CUANDO", "Baja", "Postre o merienda", "1 porción (50 g)", "NO", "dulce", "reposteria", "2", "SI"),
    "edulcorante": ("DIARIO", "Baja", "Cualquiera", "1 sobre (1 g)", "NO", "edulcorante", "mesa", "2", "SI"),
    "hipocalorico": ("OCASIONAL", "Baja", "Cualquiera", "1 ración", "NO", "hipocalorico", "bajo_en_azucar", "2", "SI"),
    "aperitivo": ("DE VEZ EN CUANDO", "Baja", "Aperitivo", "1 puñado (30 g)", "NO", "aperitivo", "salado", "2", "NO"),
    "plato": ("OCASIONAL", "Media", "Comida y cena", "1 ración (250 g)", "NO", "plato", "preparado", "3", "SI"),
}

# Cost level → Coste, Prioridad_economica, Uso_automatico_economico, coste_auto.
COST = {
    "1": ("Muy bajo", "Alta", "sí", "muy_bajo"),
    "2": ("Bajo", "Alta", "sí", "bajo"),
    "3": ("Medio", "Media", "revisar", "medio"),
    "4": ("Alto", "Baja", "no", "medio"),
    "R": ("Variable", "Media", "revisar", "revisar"),
}

ADJUSTABLE = {"frec": 0, "sac": 1, "uso": 2, "racion": 3, "auto": 4, "grupo": 5, "sub": 6, "cost": 7, "equil": 8}


def decimals(text):
    return len(text.split(".", 1)[1]) if "." in text else 0


def available_carbohydrate(by_difference, fibre):
    if by_difference == "" or fibre == "":
        return by_difference
    places = max(decimals(by_difference), decimals(fibre))
    value = max(Decimal(by_difference) - Decimal(fibre), Decimal(0))
    return f"{value:.{places}f}"


def labels(profile, adjustments, where):
    if profile not in PROFILES:
        sys.exit(f"{where}: unknown profile {profile!r}")
    values = list(PROFILES[profile])
    for item in filter(None, (a.strip() for a in adjustments.split(";"))):
        key, sep, value = item.partition("=")
        if not sep or key not in ADJUSTABLE:
            sys.exit(f"{where}: bad adjustment {item!r}")
        values[ADJUSTABLE[key]] = value
    if values[7] not in COST:
        sys.exit(f"{where}: bad cost level {values[7]!r}")
    return values


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    usda_path = Path(argv[1])
    selection_path = Path(argv[2]) if len(argv) > 2 else ROOT / "data" / "food_selection.csv"
    out_path = Path(argv[3]) if len(argv) > 3 else ROOT / "data" / "foods.csv"

    with usda_path.open(encoding="utf-8", newline="") as f:
        usda = {row["ndb_no"]: row for row in csv.DictReader(f)}

    rows = []
    codes = set()
    with selection_path.open(encoding="utf-8", newline="") as f:
        for line, sel in enumerate(csv.DictReader(f), start=2):
            where = f"{selection_path.name}:{line}"
            code = sel["codigo"]
            if len(code) != 5 or not code.isdigit() or code in codes:
                sys.exit(f"{where}: bad or repeated code {code!r}")
            codes.add(code)
            food = usda.get(sel["ndb_usda"])
            if food is None:
                sys.exit(f"{where}: USDA food {sel['ndb_usda']} not found")
            frec, sac, uso, racion, auto, grupo, sub, cost, equil = labels(sel["perfil"], sel["ajustes"], where)
            nutrients = {name: food[name] for name in NUTRIENTS}
            nutrients["Hidratos_g"] = available_carbohydrate(food["Hidratos_g"], food["Fibra_g"])
            rows.append([code, sel["ndb_usda"], food["description"], sel["alimento"], sel["alimento_cat"],
                         sel["categoria"], frec, food["Energia_kcal"]] + [nutrients[n] for n in NUTRIENTS] +
                        [racion, uso, sac, auto, grupo, sub, *COST[cost], equil])

    with out_path.open("w", encoding="utf-8", newline="") as f:
        writer = csv.writer(f, lineterminator="\n")
        writer.writerow(HEADER)
        writer.writerows(rows)
    print(f"{out_path}: {len(rows)} foods")


if __name__ == "__main__":
    main(sys.argv)
