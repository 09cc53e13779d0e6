<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES" sourcelanguage="ca">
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
</TS>
