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
    <name>CartutxCatalogue</name>
    <message>
        <source>No existeix la carpeta: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No existeix el fitxer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>integrity_check no és OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falten les taules cartutx_meta/alimentos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta diet_name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta diet_filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no existeix la columna %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La còpia del cartutx no coincideix amb l&apos;original.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CartutxScreen</name>
    <message>
        <source>Usuari: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tria la dieta / cartutx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIETA / CARTUTX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALIMENTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERSIÓ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBRIR BRANVEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANVIAR CONTRASENYA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SORTIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TANCAR SESSIÓ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoverScreen</name>
    <message>
        <source>Portada de sortida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portada d&apos;entrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prem Retorn o Escapada per tancar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prem Retorn per entrar o Escapada per sortir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANVIAR D&apos;USUARI</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DovedovaApp</name>
    <message>
        <source>Canviar contrasenya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No he pogut preparar la còpia de les dades antigues:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuari incorrecte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les dades de %1 ara es guarden xifrades: només les obren la seva contrasenya i el codi de recuperació que es mostra a continuació.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut comprovar la contrasenya:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codi de recuperació</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&apos;han recuperat les dades pendents de %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;han pogut guardar les dades de la sessió anterior de %1:

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>He oblidat la contrasenya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecciona un usuari.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrasenya canviada. Ja pots entrar amb la contrasenya nova.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquest disc no guarda permisos (per exemple, un disc exFAT o una carpeta de xarxa): altres comptes d&apos;aquest ordinador poden llegir els fitxers de:

%1

Les dades de cada usuari estan xifrades i sense la seva contrasenya continuen sent illegibles, però mentre BRANVEL és obert les dades de la sessió són sense xifrar a la carpeta MOTOR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nou usuari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuari %1 creat correctament.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donar de baixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut llegir la llista d&apos;usuaris:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donar de baixa usuari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vols donar de baixa l&apos;usuari:

%1

Deixarà de sortir a la pantalla d&apos;entrada.
Les seves dades es guardaran a USUARIS\_BAIXES per seguretat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmar contrasenya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriu la contrasenya de %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La contrasenya no és correcta. No s&apos;ha fet cap canvi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ÚLTIMA CONFIRMACIÓ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmes la BAIXA de %1?

Després ja no podrà entrar amb aquest usuari.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s&apos;ha donat de baixa correctament.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuari donat de baixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Còpia de seguretat:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut donar de baixa l&apos;usuari:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cartutx correcte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cartutxos correctes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 amb error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartutxos amb error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&apos;han trobat cartutxos que no es poden utilitzar:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrasenya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La contrasenya actual no és correcta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrasenya canviada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primer has de sortir de BRANVEL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primer has de sortir de BRANVEL perquè es guardin bé les dades.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecciona primer una dieta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A més, les dades no s&apos;han pogut tornar a la carpeta de l&apos;usuari (%1). Es tornarà a provar en obrir el programa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puc preparar les dades o el cartutx.

Comprova que BRANVEL no estigui ja obert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut engegar el motor:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · BRANVEL obert: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les dades de la carpeta MOTOR no eren les que s&apos;hi havien lliurat: no s&apos;han copiat a la teva carpeta i s&apos;han apartat a %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les dades de %1 queden desades al seu espai privat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les dades de %1 no s&apos;han pogut desar al seu espai privat: revisa-les abans de tornar a obrir BRANVEL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El programa s&apos;ha tancat però hi ha hagut un problema guardant les dades de l&apos;usuari:

%1

Revisa les dades abans de tornar a obrir el programa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&apos;estan desant les dades de %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRANVEL ja està obert.

Tanca l&apos;altra sessió abans d&apos;obrir-ne una de nova.</source>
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
        <source>Error desconegut.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandinIdentity</name>
    <message>
        <source>No s&apos;ha pogut preparar la base de dades per a BRANVEL. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;han pogut preparar les dades de %1 per a BRANVEL. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LauncherDialogs</name>
    <message>
        <source>CANCEL·LAR</source>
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
    <name>LoginScreen</name>
    <message>
        <source>Encara no ha entrat mai.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darrera entrada: avui a les %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darrera entrada: ahir a les %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darrera entrada: %1 a les %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENTRADA D&apos;USUARIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No es pot llegir la llista d&apos;usuaris.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SORTIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encara no hi ha cap usuari.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crea el primer usuari i posa-li una contrasenya.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CREAR PRIMER USUARI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrasenya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENTRAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOU USUARI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONAR DE BAIXA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>He oblidat la contrasenya</source>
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
    <name>Motor</name>
    <message>
        <source>No s&apos;ha trobat MOTOR/%1. Executa FER_EXES_BRANVEL.bat per reconstruir els dos EXE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha trobat MOTOR/%1. Executa ./scripts/run.sh a la carpeta del codi font per reconstruir els dos programes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut engegar %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewUserDialog</name>
    <message>
        <source>Les dades es guardaran xifrades: només les obrirà la teva contrasenya (almenys 8 caràcters). En crear l&apos;usuari rebràs un codi de recuperació, l&apos;única manera d&apos;entrar si l&apos;oblides. Sense la contrasenya ni el codi, les dades no es podran obrir mai més: ningú no les pot recuperar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nou usuari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOU USUARI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cada usuari tindrà les seves dades completament separades.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrasenya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeteix la contrasenya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquest és l&apos;usuari que ha de conservar les dades que ja hi havia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CREAR USUARI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriu el nom de l&apos;usuari.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La contrasenya ha de tenir almenys %1 caràcters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les contrasenyes no coincideixen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Contrasenya actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nova contrasenya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeteix la contrasenya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACCEPTAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrasenya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posa almenys %1 caràcters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les dues contrasenyes no coincideixen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Apunta&apos;l o desa&apos;l ara: no es tornarà a mostrar.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoverPasswordDialog</name>
    <message>
        <source>He oblidat la contrasenya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOVA CONTRASENYA PER A %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriu el codi del teu kit de recuperació. Sense aquest codi les dades no es poden obrir: ningú no pot canviar la contrasenya per tu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codi de recuperació</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nova contrasenya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeteix la contrasenya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACCEPTAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriu el codi de recuperació.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posa almenys %1 caràcters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les dues contrasenyes no coincideixen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryCodeDialog</name>
    <message>
        <source>Codi de recuperació</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CODI DE RECUPERACIÓ DE %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desar el kit de recuperació</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kit de recuperació</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&apos;ha desat el kit de recuperació a:
%1

Guarda&apos;l fora de l&apos;ordinador.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryKit</name>
    <message>
        <source>Les teves dades es guarden xifrades. Només les obren la teva contrasenya o aquest codi de recuperació. Si perds tots dos, ningú no les podrà recuperar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kit de recuperació</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut escriure el kit de recuperació a %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuari: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fet el: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codi de recuperació</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si oblides la contrasenya: a la pantalla d&apos;entrada tria el teu nom, prem &quot;He oblidat la contrasenya&quot;, escriu aquest codi i posa una contrasenya nova. El codi continua servint després.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guarda aquest full en un lloc segur, fora de l&apos;ordinador (imprès o en un altre dispositiu). Qui tingui aquest codi pot obrir les teves dades.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SealedFile</name>
    <message>
        <source>No s&apos;ha pogut escriure %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut llegir %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El fitxer xifrat %1 ha estat modificat, està incomplet o no és d&apos;aquest usuari: no se n&apos;ha llegit res.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut iniciar la biblioteca de xifratge.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SealedWorkspace</name>
    <message>
        <source>Les dades de %1 es guarden xifrades: cal que %1 entri amb la seva contrasenya perquè es puguin obrir o guardar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base %1 no és correcta: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionSupervisor</name>
    <message>
        <source>S&apos;estan preparant les dades de %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&apos;estan desant les dades de %1…</source>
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
    <name>UserStore</name>
    <message>
        <source>La baixa de %1 no es va acabar i s&apos;ha desfet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&apos;ha acabat la baixa de %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base de dades d&apos;usuaris (%1) està en ús per un altre programa:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base de dades d&apos;usuaris (%1) està malmesa i no es pot llegir:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No es pot llegir la base de dades d&apos;usuaris (%1):
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut moure %1 a %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identificador d&apos;usuari no vàlid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut calcular la contrasenya.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El nom ha de tenir almenys 2 caràcters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La contrasenya ha de tenir almenys %1 caràcters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja existeix un usuari amb aquest nom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut crear la carpeta %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquest usuari ja no existeix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquest usuari té una sessió pendent. Obre Branvel i deixa que recuperi/guardi les dades abans de donar-lo de baixa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja existeix la carpeta de baixa: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vault</name>
    <message>
        <source>1 segon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 segons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massa intents fallits. Espera %1 abans de tornar-ho a provar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Per seguretat, el pròxim intent haurà d&apos;esperar %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrasenya incorrecta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 encara no té cap codi de recuperació. Entra amb la contrasenya i desa el kit de recuperació quan se&apos;t mostri.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El codi de recuperació no és correcte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hi ha prou memòria per calcular la clau de la contrasenya.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hi ha prou memòria per calcular la contrasenya.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La carpeta de %1 ja conté dades xifrades que aquest compte no pot obrir. No s&apos;hi ha tocat res.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;usuari %1 ha canviat mentre es xifraven les seves dades.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha trobat la clau de %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No es troba la clau de les dades de %1: no es poden obrir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No es troba la clau de les dades de %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cal entrar amb la contrasenya actual per poder-la canviar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cal entrar amb la contrasenya per fer un codi de recuperació.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>Hi ha dades d&apos;una sessió pendent a la carpeta MOTOR, però no s&apos;ha pogut llegir la llista d&apos;usuaris per saber de qui són: %1
Es queden on són fins que es pugui.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&apos;ha trobat una sessió antiga que no es pot identificar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRANVEL encara està obert amb les dades de %1. Es guardaran a la seva carpeta quan es tanqui.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les dades de la sessió anterior de %1 són a la carpeta MOTOR. Es guardaran xifrades a la seva carpeta quan %1 torni a entrar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut recuperar la sessió anterior de %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les dades que hi havia a la carpeta MOTOR no són les que es van lliurar a %1: no s&apos;han copiat a la seva carpeta, que queda com estava. S&apos;han apartat a %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hi havia dades noves de %1 per recuperar: les seves dades es queden com estaven.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&apos;han recuperat les dades pendents de %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRANVEL està obert: la carpeta MOTOR no s&apos;ha netejat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La carpeta MOTOR encara guarda les dades pendents de %1: no s&apos;han esborrat i es guardaran a la seva carpeta tan aviat com es pugui.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La carpeta MOTOR guarda dades d&apos;abans dels usuaris que encara no s&apos;han pogut copiar: no s&apos;han esborrat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRANVEL ja és obert amb la sessió de %1: ara és al davant de tot.

Abans d&apos;obrir-lo per a una altra persona, %1 l&apos;ha de tancar des de la seva finestra (les dades es guarden en tancar-lo).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRANVEL ja és obert en aquest ordinador: ara és al davant de tot.

Tanca&apos;l des de la seva finestra (les dades es guarden en tancar-lo) i torna-ho a provar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No s&apos;ha pogut esborrar %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les dades de la sessió anterior de %1 encara són a la carpeta MOTOR i no s&apos;han pogut guardar a la seva carpeta:
%2

No s&apos;obrirà cap sessió fins que estiguin guardades. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tanca el programa que fa servir aquests fitxers i torna-ho a provar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comprova que hi hagi espai al disc i que la carpeta USUARIS es pugui escriure, i torna-ho a provar.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
