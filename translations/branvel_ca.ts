<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES" sourcelanguage="ca">
<context>
    <name>BodyController</name>
    <message>
        <source>PDF de cuina</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BranvelApp</name>
    <message>
        <source>%1%   %2 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No es pot llegir el cartutx.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branvel - Cartutx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Els índexs de la base de dades estaven malmesos i s&apos;han refet; la base tal com era és a backups/%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branvel - Dades personals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut obrir la base de dades personal:
%1

%2

El programa es tancarà sense modificar-la.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observacions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El menú d&apos;avui és d&apos;una altra dieta: no s&apos;ha pogut guardar una còpia i s&apos;ha deixat com estava.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canvi de dieta: el menú d&apos;avui s&apos;ha buidat; el que hi havia és a backups/%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recuperar dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El programa es va tancar sense guardar els canvis del dia %1.

Vols recuperar el que tenies a pantalla? Es guardarà en aquest dia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 marcat a casa.
Prioritat: REBOST → CARTUTX %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 marcats a casa.
Prioritat: REBOST → CARTUTX %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aliment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aliments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INICI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MENÚ
AUTOMÀTIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MENÚ
MANUAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESPENSA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALIMENTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECEPTES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LLISTA
COMPRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HISTORIAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PES I
MESURES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTROL
NUTRICIONAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INFORMES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIGURACIÓ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AJUDA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SORTIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programa compacte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USUARI ACTIU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieta activa: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDITAR DADES USUARI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBJECTIU DIARI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kcal totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objectiu diari, kcal totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editable · recalcul automàtic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ÀPATS AL DIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Àpats al dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISTRIBUCIÓ AUTOMÀTICA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDITAR DISTRIBUCIÓ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSERVACIONS DEL DIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les observacions del dia poden tenir com a màxim %1 caràcters.

El text que volies afegir no hi cap i no s&apos;hi ha posat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observacions del dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia anterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia anterior (Alt+Esquerra)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia següent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia següent (Alt+Dreta)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desfer (Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refer (Ctrl+Maj+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desfer: %1 (Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refer: %1 (Ctrl+Maj+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIA COMPLET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KCAL AVUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FALTEN %1 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PICA-PICA AVUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGISTRAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PICA-PICA TOTAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des de l&apos;inici del registre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorda beure aigua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1,5 - 2 litres al dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESUM DEL DIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MACRONUTRIENTS (aprox.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GRUPS D&apos;ALIMENTS — AVUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECORDATORI DESPENSA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACCIÓ RÀPIDA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOU DIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COPIAR DIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COPIAR SETMANA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SETMANA BONA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NETEJAR MENÚ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF DE CUINA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUARDAR DIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HISTÒRIC RÀPID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GRÀFIC PES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gràfic del pes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CartridgeCheck</name>
    <message>
        <source>«%1» és una vista i no una taula.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» és una taula virtual i no una taula normal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la taula «%1» té la columna calculada o oculta «%2».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la taula «%1» té disparadors (triggers), com «%2».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el valor de %1 és massa llarg (%2 caràcters; com a màxim %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a la taula alimentos hi falta la columna %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a la taula alimentos hi falten les columnes %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la taula alimentos no té rowid (és WITHOUT ROWID).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el cartutx té %1 aliments i el màxim és %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un valor de la columna «%1» de la taula alimentos (aliment de codi «%2») passa de %3 caràcters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CartridgeDb</name>
    <message>
        <source>La lectura del cartutx s&apos;ha aturat perquè trigava massa (més de %1 s). El cartutx pot estar malmès o manipulat: torna&apos;l a demanar a qui te l&apos;ha donat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El cartutx té un valor massa llarg (més de %1 bytes). El cartutx pot estar malmès o manipulat: torna&apos;l a demanar a qui te l&apos;ha donat.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayController</name>
    <message>
        <source>Moure aliment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carregar dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut carregar el dia %1.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut guardar el dia %1. El que tens a pantalla no s&apos;ha perdut.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia guardat correctament.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netejar menú</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El menú ja està buit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vols buidar tots els aliments del menú que tens a pantalla?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO es tocaran:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• la data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• l&apos;objectiu de kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• la distribució dels àpats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• el pica-pica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• les observacions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• el rebost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• el pes i les mesures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Després podràs entrar directament a MENÚ MANUAL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afegir aliment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar aliment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nou dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vols buidar els àpats del dia actual?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pica-pica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantes kcal vols registrar avui en pica-pica?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com ha anat el dia?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut guardar la valoració del dia.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data d&apos;origen (dd/mm/aaaa):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriu la data com dd/mm/aaaa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El dia d&apos;origen és el mateix que tens a pantalla. Tria un altre dia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hi ha cap dia guardat en aquesta data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El dia de destí ja té un menú guardat.

Vols substituir-lo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut copiar el dia.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia copiat.

S&apos;han copiat aliments, grams i àpats. No s&apos;ha copiat el pica-pica ni les observacions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar setmana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dilluns de la setmana d&apos;origen (dd/mm/aaaa):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dilluns de la setmana de destí (dd/mm/aaaa):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La setmana d&apos;origen i la de destí són la mateixa. Tria una altra setmana.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi ha %1 a la setmana de destí.

Vols substituir els dies que coincideixin?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dia ja guardat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dies ja guardats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut copiar la setmana.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hi ha cap menú guardat a la setmana d&apos;origen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setmana copiada: %1.

No s&apos;han copiat pesos, mesures, pica-pica ni observacions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setmana bona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nota opcional per recordar aquesta setmana:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setmana que ha anat bé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut guardar la setmana.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardada la setmana del %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut llegir l&apos;historial.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treure aliment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objectiu de kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Àpats al dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribució automàtica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribució</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DaySummary</name>
    <message>
        <source>%1 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kcal menjades:   %1
Pica-pica:          %2
Objectiu:          %3
Diferència:       %4 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXCÉS %1 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FALTEN %1 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBJECTIU ASSOLIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proteïnes:  %1 g
Greixos:      %2 g
Hidrats:      %3 g
Fibra:         %4 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Racions aprox.  Fruita: %1   ·   Verdura: %2
Làctics: %3   ·   Proteïna: %4
Cereals: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartutx %1: %2 · Auto: %3 · Rebost: %4     |     Dia: %5     |     %6 · V%7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aliment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aliments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DistributionDialog</name>
    <message>
        <source>Editar distribució</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentatge de cada àpat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El total ha de sumar exactament 100%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL·LAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUARDAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Els percentatges han de sumar 100%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tots els àpats han de tenir un percentatge superior a 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribució</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Com ha anat el dia?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM HA ANAT AVUI?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Només una dada ràpida. Servirà per veure quins menús et deixen bé i quins no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🟢  BÉ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🟡  HE TINGUT GANA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔴  M&apos;HA COSTAT SEGUIR-LO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valoració actual: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileUtil</name>
    <message>
        <source>No s&apos;han pogut canviar els permisos de %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut crear la carpeta %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut esborrar %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut llegir la carpeta %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut substituir %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 és un enllaç simbòlic: no se&apos;n copia res.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut copiar %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut completar la còpia de %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La carpeta %1 és un enllaç simbòlic: no s&apos;hi copia res.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut escriure %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut llegir %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FoodDialog</name>
    <message>
        <source>Editar aliment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afegir aliment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar aliment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Només rebost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Només habituals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aliments trobats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aliment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcal/100 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freqüència</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grams:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Racions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Només per a receptes: les racions posen els grams.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL·LAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUARDAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base d&apos;aliments no trobada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base d&apos;aliments no trobada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 resultats · El filtre «Només rebost» està actiu. Desmarca&apos;l per veure tot el cartutx.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 resultats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rebost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>habituals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aliment visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aliments visibles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut buscar al cartutx: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut buscar al cartutx.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecciona un aliment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecciona un aliment de la llista.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriu una quantitat de grams vàlida.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>S&apos;ha produït un error inesperat i l&apos;acció no s&apos;ha pogut acabar.

%1

El programa continua obert i el que tens a pantalla no s&apos;ha perdut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnknownError</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error desconegut.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>%1 (planificat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branvel - Historial de dies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HISTORIAL DE DIES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doble clic en un dia per tornar-hi. INFORMES queda separat per veure el progrés. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historial de dies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kcal totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objectiu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pica-pica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com ha anat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observacions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANAR AL DIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TANCAR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryError</name>
    <message>
        <source>El fitxer no és una base de dades que es pugui llegir (potser està a mig copiar o és un altre tipus de fitxer). Torna&apos;l a copiar o treu-lo de la carpeta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El fitxer de dades està malmès. Restaura&apos;n una còpia de seguretat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un altre programa està fent servir el fitxer de dades. Tanca&apos;l i torna-ho a provar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No es pot obrir o escriure el fitxer de dades. Comprova que la carpeta sigui teva i que els permisos deixin escriure-hi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El disc és ple. Allibera espai i torna-ho a provar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut llegir o escriure al disc. Comprova que hi hagi espai lliure i que el disc estigui connectat, i torna-ho a provar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La lectura del fitxer de dades ha trigat massa i s&apos;ha aturat. Torna-ho a provar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El fitxer de dades no s&apos;ha pogut fer servir. Torna-ho a provar; si torna a passar, restaura&apos;n una còpia de seguretat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hi ha prou memòria. Tanca altres programes i torna-ho a provar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi ha hagut un error inesperat. Torna-ho a provar; si torna a passar, reinicia l&apos;ordinador.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MealCard</name>
    <message>
        <source>Aliment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDITAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANVIAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AFEGIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TREURE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moure a…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kcal (%2%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecciona primer un aliment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canviar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecciona primer l&apos;aliment que vols canviar.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuController</name>
    <message>
        <source>Menú automàtic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menú de la setmana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  • %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No queda cap aliment disponible per al menú automàtic.

Torna a permetre algun aliment de la llista EN PAUSA.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>més sacietat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>més prioritat a aliments habituals/favorits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cap adaptació especial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menú creat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objectiu: %1 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menú generat: %1 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Productes que falten del rebost: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aliments que has obligat a sortir: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aliments en pausa: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode econòmic: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACTIVAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESACTIVAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adaptació: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeticions: es mira l&apos;últim %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeticions: es miren els últims %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>També es controla la varietat i la freqüència durant la setmana.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut fer el menú amb la base disponible.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No trobo la base d&apos;aliments del programa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja hi ha aliments en el dia actual.

Vols substituir-los per un menú automàtic nou?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canviar aliment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base d&apos;aliments és buida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No he trobat cap alternativa disponible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquests dies de la setmana ja tenen aliments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vols substituir-los pel menú nou?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sí: es fan de nou (les notes, el pica-pica i la valoració es conserven).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No: es deixen tal com estan i el menú nou els té en compte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut fer el menú de la setmana. Cap dia no ha canviat.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut guardar el canvi. El dia es queda com estava.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF del menú de la setmana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut llegir la setmana.

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>D&apos;acord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriu un número enter entre %1 i %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriu un número entre %1 i %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfOpening</name>
    <message>
        <source>No s&apos;ha pogut crear el PDF.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El PDF no s&apos;ha arribat a crear.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsController</name>
    <message>
        <source>Configuració</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dades de l&apos;usuari i configuració guardades.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. A DESPENSA marca què tens a casa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Tria les kcal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Tria 3, 4 o 5 àpats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. MENÚ AUTOMÀTIC usa primer el REBOST i completa amb la BASE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Pots editar, afegir o treure aliments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. A DESPENSA, AFEGIR ALIMENT NOU guarda un aliment propi a les teves dades (no al cartutx).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Pots guardar RACIONS HABITUALS i FAVORITS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8. CANVIAR mostra fins a %1 alternatives i substitueix només l&apos;aliment seleccionat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9. Pots copiar un DIA o una SETMANA sencera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10. Marca SETMANES BONES per reutilitzar-les.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11. PES I MESURES guarda kg i centímetres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12. LLISTA COMPRA pot mostrar DIA o SETMANA i marcar cada producte comprat un per un.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13. En GUARDAR DIA pots indicar si ha anat bé, si has tingut gana o si t&apos;ha costat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14. HISTORIAL mostra els dies guardats; INFORMES mostra el progrés i pot crear un INFORME TOTAL PDF entre dues dates o de tot el període.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15. Abans del MENÚ AUTOMÀTIC pots posar aliments EN PAUSA o obligar els que VOLS que surtin; amb ↓/↑ i ENTER els pots triar ràpid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16. El menú automàtic recorda repeticions, freqüència i varietat setmanal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>17. Si has tingut gana o t&apos;ha costat, el següent automàtic s&apos;hi adapta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18. PDF DE CUINA crea directament un A4 per imprimir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19. ALIMENTS mostra la base i els teus aliments propis; RECEPTES guarda les teves receptes, que s&apos;afegeixen als àpats per racions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20. Hi ha còpia diària i una còpia ULTIM de l&apos;estat més recent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21. Des del MENÚ AUTOMÀTIC, GENERAR SETMANA fa els set dies a partir del dia en pantalla i obre MENÚ DE LA SETMANA, on pots obrir cada dia, canviar un aliment, fer la LLISTA DE LA COMPRA d&apos;aquells set dies i el PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22. Els dies posteriors a avui són PLANIFICATS: no compten als informes, al quadre de progrés ni al control nutricional fins que arriben. Passar per un dia buit amb les fletxes no el guarda.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>23. A INFORMES, INFORME TOTAL PDF també pot EXPORTAR el període en CSV i .xlsx per a la dietista.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menú manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja el tens actiu a la pantalla principal: pots AFEGIR, EDITAR i TREURE aliments de cada àpat.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Escriu un nom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La data de naixement ha de ser dd/mm/aaaa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;alçada ha de ser un número.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revisa l&apos;alçada: ha d&apos;estar entre 80 i 250 cm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuració i dades de l&apos;usuari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUARDAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL·LAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DADES DE L&apos;USUARI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquestes dades són personals i queden a la base de dades de l&apos;usuari. Canviar de cartutx no les modifica.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No indicat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data de naixement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alçada (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sexe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activitat física</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBJECTIU DE PES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pes objectiu (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ritme (kg per setmana)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amb el sexe, l&apos;edat, l&apos;alçada, el pes i l&apos;activitat es calcula l&apos;objectiu de kcal suggerit (OBJECTIU DIARI i INFORMES). Buit = mantenir el pes. El ritme no pot passar de l&apos;1 % del pes per setmana.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MENÚ AUTOMÀTIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dies per evitar repetir un aliment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 = no controlar repeticions. El programa també controla varietat setmanal i grups proteics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dades de l&apos;usuari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;han pogut guardar les dades.

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShoppingController</name>
    <message>
        <source>Llista de la compra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El PDF no s&apos;ha arribat a crear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Llista setmanal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SqliteCopy</name>
    <message>
        <source>La base %1 està en ús per un altre programa i no s&apos;ha pogut comprovar: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut comprovar la base %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut crear una carpeta temporal a %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No existeix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut copiar la base %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La còpia de %1 no és correcta: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No existeix el fitxer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileNotFoundError</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekView</name>
    <message>
        <source>ÀPAT %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
