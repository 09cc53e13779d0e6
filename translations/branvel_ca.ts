<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES" sourcelanguage="ca">
<context>
    <name>AppRepository</name>
    <message>
        <source>No existeix la base de dades %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no és una base de dades personal del programa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base de dades està malmesa (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut comprovar la base de dades: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El dia d&apos;origen i el de destí són el mateix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La setmana d&apos;origen i la de destí són la mateixa.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoMenuDialog</name>
    <message>
        <source>Menú automàtic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparar menú automàtic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREPARAR MENÚ AUTOMÀTIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pots obligar aliments que VOLS que surtin en aquest menú i, al mateix temps, deixar en pausa els que ara NO vols. El programa completarà tota la resta automàticament. Clic: pots marcar o desmarcar tants aliments com vulguis sense CTRL. Teclat: ↓ des del buscador, ↑/↓ per moure&apos;t, ENTER per obligar i P per posar en pausa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODE ECONÒMIC — prioritzar els aliments més econòmics dins d&apos;aquest cartutx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PODEN SORTIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VULL QUE SURTI  ▶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAUSAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VULL QUE SURTIN EN AQUEST MENÚ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>◀  TORNAR A NORMAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PASSAR A PAUSA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO VULL QUE SURTIN ARA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>◀  PERMETRE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VULL AQUEST MENÚ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aliment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NETEJAR PAUSA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NETEJAR VULL QUE SURTIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GENERAR MENÚ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GENERAR SETMANA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL·LAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 visibles normals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 obligatoris per aquest menú</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 visibles en pausa · %2 en pausa en total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecciona un o més aliments de PODEN SORTIR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecciona un o més aliments obligatoris.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecciona un o més aliments d&apos;EN PAUSA.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hi ha aliments %1 disponibles per al menú automàtic.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BodyController</name>
    <message>
        <source>PDF de cuina</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoundedTextEdit</name>
    <message>
        <source>…

[Text massa llarg per editar-lo aquí: %1 caràcters. Es conserva sencer.]</source>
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
    <name>CartridgeConfig</name>
    <message>
        <source>Cartutx incorrecte: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falta diet_name al cartutx.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El cartutx diu que ha d&apos;usar %1, però aquesta columna no existeix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRANVEL - %1 - Cartutx %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha trobat cap CARTUTX_*.db a la carpeta del programa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi ha més d&apos;un fitxer CARTUTX_*.db a la carpeta del programa. Deixa-hi només el cartutx que vulguis fer servir.</source>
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
    <name>CookingSheet</name>
    <message>
        <source>Branvel - Full de cuina - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branvel %1 - Full de cuina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Data:&lt;/b&gt; %1%2&lt;b&gt;Objectiu:&lt;/b&gt; %3 kcal%2&lt;b&gt;Àpats:&lt;/b&gt; %4</source>
        <extracomment>%2 is the gap of four non-breaking spaces between the figures.</extracomment>
        <translation type="unfinished"></translation>
    </message>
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
        <source>%1 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;i&gt;Sense aliments&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ÀPAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Total del menú:&lt;/b&gt; %1 kcal%2&lt;b&gt;Objectiu:&lt;/b&gt; %3 kcal</source>
        <extracomment>%2 is the gap of four non-breaking spaces between the figures.</extracomment>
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
    <name>EatenDays</name>
    <message>
        <source>Només compten els dies fins avui amb aliments o pica-pica; els dies posteriors a avui són planificats i no compten.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnergyFormulas</name>
    <message>
        <source>Sedentària (poc o gens d&apos;exercici)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>activitat sedentària</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lleugera (exercici 1-3 dies per setmana)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>activitat lleugera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderada (exercici 3-5 dies per setmana)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>activitat moderada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alta (exercici 6-7 dies per setmana)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>activitat alta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molt alta (feina física o entrenament diari)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>activitat molt alta</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnergyPlan</name>
    <message>
        <source>%1 i %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el sexe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la data de naixement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;alçada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un pes registrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La bàscula puja i baixa amb l&apos;aigua i el que has menjat. La tendència ho suavitza: cada pesada nova l&apos;acosta un 10 % al pes de la bàscula, i els dies que no et peses es queda igual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encara no hi ha pesos registrats. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kcal al dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encara no es pot aprendre del teu registre: calen pesades en almenys %1 dies dels últims %2 (n&apos;hi ha %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encara no es pot aprendre del teu registre: calen almenys %1 dies amb menjar registrat dels últims %2 (n&apos;hi ha %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encara no es pot aprendre del teu registre: no hi ha cap dia amb menjar registrat entre la primera pesada (%1) i l&apos;última (%2) dels últims %3 dies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimat amb la fórmula de Mifflin-St Jeor: metabolisme basal de %1 kcal (%2, %3 anys, %4 cm, %5 kg) × %6 per l&apos;%7 = %8 kcal al dia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el pes tendència gairebé no s&apos;ha mogut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el cos ha gastat gairebé el mateix que has menjat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el pes tendència ha baixat %1 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el cos ha gastat unes %1 kcal al dia més del que has menjat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el pes tendència ha pujat %1 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el cos ha gastat unes %1 kcal al dia menys del que has menjat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Après del teu registre: del %1 al %2 has menjat de mitjana %3 kcal al dia (%4 amb menjar registrat) i %5. Cada kg són unes 7.700 kcal: %6, és a dir, el teu manteniment és d&apos;unes %7 kcal al dia.</source>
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
        <source>No es pot calcular: falta %1. Omple les dades a CONFIGURACIÓ i registra el pes a PES I MESURES; amb 4 setmanes de registre el manteniment s&apos;aprèn del que menges i pesa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sense manteniment no hi ha suggeriment: mira MANTENIMENT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El ritme que has posat (%1 kg per setmana) passa de l&apos;1 % del teu pes: es fa servir %2 kg per setmana.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sense pes objectiu i ritme a CONFIGURACIÓ, el suggeriment és el manteniment: menjar el que gastes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja ets a menys de 0,5 kg del pes objectiu (%1 kg): el suggeriment és el manteniment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per perdre %1 kg per setmana es treuen %1 × 7.700 / 7 = %2 kcal al dia del manteniment: %3 − %2 = %4 kcal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per guanyar %1 kg per setmana se sumen %1 × 7.700 / 7 = %2 kcal al dia al manteniment: %3 + %2 = %4 kcal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>per a una dona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>per a un home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(sense sexe indicat, el més alt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mai es suggereix menys del mínim segur de %1 kcal %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;objectiu del dia no pot passar de 4.000 kcal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arribaràs als %1 kg cap al %2 (amb aquest objectiu el ritme real és d&apos;uns %3 kg per setmana).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arribaràs als %1 kg cap al %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amb aquest objectiu no t&apos;acostes al pes objectiu: el mínim segur ja és més del que gastes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>És un suggeriment: pots escriure el teu propi objectiu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El pes objectiu ha de ser un número.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revisa el pes objectiu: ha d&apos;estar entre 30 i 300 kg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El ritme ha de ser un número.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El ritme no pot ser negatiu: indica quants kg per setmana.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revisa el ritme: com a màxim l&apos;1 % del teu pes per setmana (%1 kg).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EngineStart</name>
    <message>
        <source>Branvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRANVEL ja està obert en aquesta carpeta.

Tanca&apos;l abans d&apos;obrir-lo de nou.</source>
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
    <name>FoodDatabaseWindow</name>
    <message>
        <source>TOTES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SÍ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codi</source>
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
        <source>Proteïna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidrats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fibra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freqüència</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automàtic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aliments de la base de dades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALIMENTS ADMESOS · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquesta pantalla és només per consultar. Pots buscar per nom, categoria o codi. No modifica la base ni el menú.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categoria:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aliments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NETEJAR FILTRES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aliments del cartutx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doble clic o Enter per veure la fitxa completa de l&apos;aliment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDITAR PROPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESBORRAR PROPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TANCAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VEURE FITXA</source>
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
        <source>%1 de %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecciona un aliment propi (marcat «propi»). Els aliments del cartutx no es poden canviar, i les receptes es canvien a RECEPTES.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar aliment propi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esborrar aliment propi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vols esborrar «%1»?

Els dies ja guardats el conserven tal com el van guardar; les receptes que el fan servir el mostraran com a absent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aliment propi (les teves dades)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recepta (les teves dades)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartutx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom castellà</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom català</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcal / 100 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proteïnes g / 100 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidrats g / 100 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greix g / 100 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fibra g / 100 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ració de la base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ració personal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ús</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sacietat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menú automàtic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Al rebost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecciona un aliment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitxa de l&apos;aliment</source>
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
    <name>FoodRepository</name>
    <message>
        <source>diet_filter del cartutx no és vàlid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 ració = %1 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aliment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La ració habitual ha de ser un número: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La ració habitual ha de ser un número.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FoodRow</name>
    <message>
        <source>propi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recepta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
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
    <name>MenuGenerator</name>
    <message>
        <source>No s&apos;ha pogut construir l&apos;esmorzar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut construir l&apos;àpat intermedi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El cartutx no té cap família proteica disponible per construir el dinar o el sopar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut construir el dinar o el sopar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre d&apos;àpats no vàlid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La distribució dels àpats ha de sumar 100%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aliment</source>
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
    <name>ModernNavButton</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewFoodDialog</name>
    <message>
        <source>Editar aliment propi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afegir aliment nou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDITAR ALIMENT PROPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AFEGIR ALIMENT PROPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les dades nutricionals són per 100 g de porció comestible. L&apos;aliment es guarda a les teves dades (no al cartutx %1) i surt a les cerques marcat com a «propi».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>es dona en guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom català</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom castellà</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcal / 100 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proteïnes g / 100 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidrats g / 100 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fibra g / 100 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greix g / 100 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opcional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ració habitual (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freqüència</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sense dada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 / 100 g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MÉS NUTRIENTS (OPCIONAL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ara mateix el tinc a casa: afegir-lo també al rebost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El menú automàtic el pot fer servir (com un aliment de la seva categoria)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL·LAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUARDAR ALIMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor incorrecte a %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no pot ser negatiu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proteïnes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hidrats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fibra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>greix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ració</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afegir aliment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NutrientSnapshot</name>
    <message>
        <source>El cartutx no té la columna «%1» a la taula d&apos;aliments.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Nutrients</name>
    <message>
        <source>HIDRATS I SUCRES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MACRONUTRIENTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VITAMINES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MINERALS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidrats de carboni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midó</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sucres senzills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sucres lliures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fibra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proteïnes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greix total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greixos saturats (AGS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greixos monoinsaturats (AGM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greixos poliinsaturats (AGP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colesterol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aigua dels aliments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alcohol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitamina A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retinol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carotenoides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitamina D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitamina E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitamina K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitamina B1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitamina B2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niacina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitamina B6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitamina B12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Àcid pantotènic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biotina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitamina C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fòsfor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ferro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnesi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sodi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potassi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manganès</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleni</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NutritionEditor</name>
    <message>
        <source>CANCEL·LAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUARDAR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NutritionLabDialog</name>
    <message>
        <source>Dada d&apos;analítica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANÀLISI (SANG) · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia el valor i la unitat tal com surten a l&apos;analítica. Aquesta dada es guarda separada del que menges i NO modifica el semàfor dels aliments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VALOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNITAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Última guardada: %1 %2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analítica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La data ha de ser dd/mm/aaaa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriu un valor numèric.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NutritionPeriod</name>
    <message>
        <source>La mitjana es divideix pels dies realment registrats, no pels dies buits. MENJAR / DIA és la referència de la dieta i es pot editar amb doble clic; ANÀLISI (SANG) és un registre separat del laboratori i no modifica el semàfor. Semàfor: VERD = dins la referència; GROC = a prop del límit o dades parcials; VERMELL = fora de manera clara. Quan no hi ha un límit general fiable, es mostra «—» fins que tu n&apos;hi posis un. Quan DADES és inferior al 100%, el total pot ser parcial. El pica-pica només suma kcal si no s&apos;han registrat els aliments. Índex glucèmic i càrrega glucèmica no se sumen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENERGIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energia del menú</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pica-pica registrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energia total (menú + pica-pica)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hi ha cap dia registrat en aquest període.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Període: %1 → %2  ·  %3  ·  %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dia de calendari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dies de calendari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dia amb menú/registre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dies amb menú/registre</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NutritionReferenceDialog</name>
    <message>
        <source>Menjar / dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MENJAR / DIA · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pots posar només MÍNIM, només MÀXIM o tots dos. Aquesta és la referència que farà servir el semàfor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MÍNIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MÀXIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNITAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VALOR ORIGINAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El mínim i el màxim han de ser números.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posa com a mínim un valor: mínim o màxim.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El mínim no pot ser superior al màxim.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NutritionRules</name>
    <message>
        <source>El mínim i el màxim han de ser números.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BÉ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIGILAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REVISAR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NutritionWindow</name>
    <message>
        <source>GRUP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ELEMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL DEL PERÍODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MITJANA / DIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MENJAR / DIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESTAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANÀLISI (SANG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DADES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branvel - Control nutricional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTROL NUTRICIONAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doble clic a MENJAR / DIA o ANÀLISI per editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TANCAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES DE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FINS A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 DIES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 DIES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALCULAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control nutricional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriu les dates com dd/mm/aaaa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La data final no pot ser anterior a la inicial.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OwnFoods</name>
    <message>
        <source>Ja hi ha una recepta que es diu «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquesta recepta ja no existeix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriu el nom de l&apos;aliment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcal no pot ser negatiu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Els nutrients no poden ser negatius.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La ració ha de ser un nombre de grams més gran que 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriu el nom de la recepta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El nombre de racions ha de ser més gran que 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La recepta no té cap aliment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi ha un aliment sense codi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Una recepta no pot tenir una altra recepta com a ingredient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Els grams de «%1» han de ser més grans que 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquest aliment ja no existeix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (còpia)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (còpia %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PantryWindow</name>
    <message>
        <source>Rebost / Despensa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REBOST — QUÈ TINC A CASA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En obrir aquesta pantalla només es mostren els aliments que tens marcats al REBOST. Per afegir-ne de nous, desmarca «Veure només el que tinc» i selecciona&apos;ls de la base.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veure només el que tinc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aliments i rebost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A CASA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>★</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codi</source>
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
        <source>Ració</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freqüència</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TINC A CASA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO EN TINC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>★ FAVORIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RACIÓ HABITUAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AFEGIR ALIMENT NOU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUIDAR REBOST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TANCAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SÍ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 al rebost</source>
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
        <source>Selecciona un o més aliments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecciona un aliment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ració habitual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecciona un sol aliment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ració habitual de %1 (g):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buidar rebost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vols deixar el rebost sense cap aliment marcat?</source>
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
    <name>PeriodExport</name>
    <message>
        <source>No s&apos;ha pogut escriure %1.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut crear la carpeta %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut començar el llibre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut posar el llibre al seu lloc.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>Registra almenys 2 pesos per veure l&apos;evolució</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>● Pes de la bàscula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>— Pes tendència</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressDashboard</name>
    <message>
        <source>%1 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PES ACTUAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canvi total: %1 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sense pesos registrats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ÚLTIMS 7 DIES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calen registres separats almenys 7 dies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIES REGISTRATS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>≤ objectiu: %1  ·  planificats: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>≤ objectiu: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MITJANA KCAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pica-pica acumulat: %1 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🟢 Bé: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🟡 He tingut gana: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔴 M&apos;ha costat: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canvi 30 dies: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branvel - Progrés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUADRE DE PROGRÉS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INFORME TOTAL PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TANCAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EVOLUCIÓ DEL PES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM HAN ANAT ELS DIES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ÚLTIMS DIES GUARDATS</source>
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
        <source>Com ha anat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Últims dies guardats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANTENIMENT I OBJECTIU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pes tendència</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manteniment après</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manteniment estimat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manteniment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objectiu suggerit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progrés</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeDialog</name>
    <message>
        <source>Editar recepta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recepta nova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDITAR RECEPTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECEPTA NOVA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El menú automàtic la pot fer servir (com un aliment de la categoria)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Racions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aliments de la recepta (grams per a totes les racions)</source>
        <translation type="unfinished"></translation>
    </message>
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
        <source>TREURE ALIMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afegir un aliment del cartutx o propi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar aliment…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcal/100 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grams:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AFEGIR ALIMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes (opcional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL·LAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUARDAR RECEPTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecciona un aliment de la llista.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriu una quantitat de grams vàlida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — no és al cartutx actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afegeix aliments per veure les xifres per ració.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriu un nombre de racions més gran que 0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeImport</name>
    <message>
        <source>Línia %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hi ha unes cometes que no es tanquen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s&apos;esperaven 4 camps (recepta;racions;aliment;grams) i n&apos;hi ha %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta el nom de la recepta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les racions «%1» no són un nombre més gran que 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta l&apos;aliment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>els grams «%1» no són un nombre més gran que 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hi ha %1 aliments que es diuen «%2»: escriu-ne el codi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;aliment «%1» no és ni un codi ni el nom català d&apos;un aliment del cartutx o dels teus aliments propis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la recepta «%1» té %2 racions a la línia %3 i aquí en diu %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El fitxer no té cap recepta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No es pot llegir %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recepta nova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>receptes noves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, 1 que ja hi era (no s&apos;ha tornat a afegir).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 que ja hi eren (no s&apos;han tornat a afegir).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recipes</name>
    <message>
        <source>falta 1 aliment al cartutx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falten %1 aliments al cartutx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per ració (%1 g): %2 kcal · proteïnes %3 g · hidrats %4 g · greix %5 g · fibra %6 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Atenció: %2 (no compta a les xifres).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipesWindow</name>
    <message>
        <source>Receptes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECEPTES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les teves receptes: racions i aliments (del cartutx o propis) amb grams. Per posar-ne una en un àpat, fes AFEGIR a l&apos;àpat i busca-la: surt marcada com a «recepta» i s&apos;hi posa per racions o per grams del plat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recepta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Racions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ració (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcal/ració</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proteïnes/ració</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avisos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOVA RECEPTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDITAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COPIAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESBORRAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORTAR CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importar receptes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receptes (*.csv *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TANCAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecciona primer una recepta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar recepta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar recepta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esborrar recepta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vols esborrar la recepta «%1»?

Els dies ja guardats la conserven tal com la van guardar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha importat res.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recepta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>receptes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Replacement</name>
    <message>
        <source>Aliment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReplacementDialog</name>
    <message>
        <source>Canviar: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aliment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANVIAR — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALIMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual: %1 g · %2 kcal. Primer tens les opcions del rebost; després les de la base general.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternatives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternativa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origen</source>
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
        <source>Categoria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REBOST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BASE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alternativa disponible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alternatives disponibles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANVIAR PER AQUEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL·LAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canviar aliment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecciona una alternativa.</source>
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
    <name>ShoppingList</name>
    <message>
        <source>%1 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>producte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>productes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No falta res a la llista.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 a la llista · %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marcat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marcats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 a la llista.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 manualment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut crear el PDF.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Producte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantitat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;i&gt;No falta cap producte per aquest període.&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Període:&lt;/b&gt; %1%2&lt;b&gt;Productes:&lt;/b&gt; %3</source>
        <extracomment>%2 is the gap of four non-breaking spaces between the two figures.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suma dels menús guardats de dilluns a diumenge, descomptant el que tens marcat al rebost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suma dels menús guardats dels set dies de la setmana, descomptant el que tens marcat al rebost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branvel - Llista de la compra setmanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branvel - Llista de la compra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Productes necessaris que no consten al rebost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShoppingWindow</name>
    <message>
        <source>Dia actual: només el que necessita el menú i no tens al rebost. Marca productes per comprar, passar al rebost o treure de la llista.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia actual: només el que necessita el menú i no tens al rebost. Pots treure el que no vulguis comprar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Llista de la compra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LLISTA DE LA COMPRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SETMANA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MARCAR TOT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESMARCAR TOT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECUPERAR TRETS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Producte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantitat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PASSAR MARCATS AL REBOST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TREURE MARCATS DE LA LLISTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF / IMPRIMIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TANCAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setmana: %1 - %2. Suma els menús guardats; pots treure el que no vulguis comprar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marca primer els productes que has comprat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hi ha cap producte marcat en aquesta llista.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treure de la llista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marca primer un o més productes que NO vulguis comprar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vols treure %1 de la llista?

NO es tocarà el menú i NO passaran al rebost.
Quan tornis a obrir aquesta llista continuaran fora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>producte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>productes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recuperar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hi ha cap producte tret manualment en aquesta llista.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recuperar productes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vols recuperar %1 que havies tret manualment?</source>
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
        <source>La base %1 no és correcta: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreRows</name>
    <message>
        <source>La data «%1» no és vàlida: cal escriure-la com AAAA-MM-DD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No es pot guardar una quantitat que no és un número finit (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TargetSuggestion</name>
    <message>
        <source>D&apos;on surt l&apos;objectiu suggerit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ara no s&apos;han pogut llegir les dades per calcular un suggeriment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANTENIMENT APRÈS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANTENIMENT ESTIMAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANTENIMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
%3

OBJECTIU SUGGERIT: %4
%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggerit: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clica per posar %1 kcal a la casella. Pots escriure-hi el teu propi número igualment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggerit: —</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clica ? per saber què falta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objectiu suggerit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TotalReport</name>
    <message>
        <source>Dia planificat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESUM DEL PERÍODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dies registrats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dies &lt;= objectiu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dies planificats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitjana kcal/dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pica-pica total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proteïnes mitjanes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidrats mitjans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greix mitjà</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fibra mitjana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dies: Bé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dies: He tingut gana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dies: M&apos;ha costat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setmanes bones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pes inicial període</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pes final període</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canvi de pes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registres de pes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESUM DIARI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menjar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objectiu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dif.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com ha anat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hi ha dies de menú guardats dins d&apos;aquest període.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hi ha registres de pes dins d&apos;aquest període.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MESURES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cintura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maluc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Braç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hi ha mesures dins d&apos;aquest període.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALIMENTS MÉS UTILITZATS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aliment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grams totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hi ha aliments registrats dins d&apos;aquest període.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DETALL DELS MENÚS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Objectiu:&lt;/b&gt; %1 kcal%6&lt;b&gt;Menjar:&lt;/b&gt; %2 kcal%6&lt;b&gt;Pica-pica:&lt;/b&gt; %3 kcal%6&lt;b&gt;Total:&lt;/b&gt; %4 kcal%6&lt;b&gt;Diferència:&lt;/b&gt; %5 kcal</source>
        <extracomment>%6 is the gap of two non-breaking spaces between the figures.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Com ha anat:&lt;/b&gt; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Observacions:&lt;/b&gt; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Àpat</source>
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
        <source>Sense aliments registrats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branvel - Informe total - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branvel - Informe total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Període:&lt;/b&gt; %1%2&lt;b&gt;Generat:&lt;/b&gt; %3</source>
        <extracomment>%2 is the gap of three non-breaking spaces between the two figures.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inclou els registres guardats de menús, calories, pica-pica, valoracions, pes, mesures i observacions del període seleccionat. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TotalReportDialog</name>
    <message>
        <source>Informe total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branvel - Informe total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INFORME TOTAL DEL PROGRAMA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pots fer l&apos;informe entre dues dates o deixar les dates completes que ja surten posades. Les dates completes van del primer registre fins a avui. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registres disponibles: %1  -  %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES DE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FINS A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOT EL PERÍODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL·LAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPORTAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desa el període a la carpeta exports com a fitxers CSV i un llibre .xlsx per a la dietista o altres programes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CREAR PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriu les dates com dd/mm/aaaa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La data DES DE no pot ser posterior a la data FINS A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut exportar el període.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&apos;ha exportat el període a la carpeta %1:

%2

Els aliments són els dels dies menjats; els dies, pesos i mesures van en fitxers a part.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&apos;està creant l&apos;informe total...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel·la</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut crear el PDF.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hi ha registres guardats dins d&apos;aquest període.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El PDF no s&apos;ha arribat a crear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encara no hi ha dades guardades per poder fer l&apos;informe.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>Dilluns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimarts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimecres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dijous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divendres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dissabte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diumenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gener</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>febrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>març</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abril</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>juny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>juliol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>agost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setembre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>octubre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>novembre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>desembre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperitius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begudes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cereals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condiments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dolços</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edulcorants i productes hipocalòrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fruites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greixos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Llegums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Làctics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peixos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plats preparats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HABITUAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-4 VEGADES/SETMANA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OCASIONAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DE MOLT TANT EN TANT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualsevol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitjana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 d&apos;%3 de %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekPdf</name>
    <message>
        <source>%1&#xa0;—&#xa0;%2&#xa0;g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branvel %1 - Menú de la setmana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del %1 al %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kcal
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sense menú</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branvel - Menú de la setmana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branvel - Menú de la setmana - %1</source>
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
<context>
    <name>WeekWindow</name>
    <message>
        <source>Menú de la setmana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 g · %3 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>= %1 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MENÚ DE LA SETMANA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBRIR DIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANVIAR ALIMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LLISTA DE LA COMPRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF / IMPRIMIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TANCAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLANIFICAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kcal
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sense menú</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del %1 al %2. Doble clic en un dia per obrir-lo; clic dret en un àpat per canviar-ne un aliment. Els dies posteriors a avui són planificats: no compten com a menjats als informes fins que arribin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tria primer un dia de la setmana.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tria primer un àpat amb aliments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canviar %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeightChart</name>
    <message>
        <source>Registra almenys 2 pesos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>— tendència</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeightDialog</name>
    <message>
        <source>Pes i mesures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PES I MESURES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pes (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Últim: %1 kg (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cintura (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maluc (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pit (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuixa (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Braç (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altres / nota</source>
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
        <source>Hi ha algun valor que no és un número correcte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;han pogut guardar el pes i les mesures.

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeightHistory</name>
    <message>
        <source>Encara no hi ha pesos registrats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pes actual:   %1 kg
Primer del gràfic: %2 kg
Canvi:        %3 kg
Registres mostrats: %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
