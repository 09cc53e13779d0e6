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
        <source>diet_filter del cartutx no és vàlid.</source>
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
    <name>EatenDays</name>
    <message>
        <source>Només compten els dies fins avui amb aliments o pica-pica; els dies posteriors a avui són planificats i no compten.</source>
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
        <source>%1 receptes noves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 receptes noves, %2 que ja hi eren (no s&apos;han tornat a afegir).</source>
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
</TS>
