<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES" sourcelanguage="ca">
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
    <name>LauncherDialogs</name>
    <message>
        <source>CANCEL·LAR</source>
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
</TS>
