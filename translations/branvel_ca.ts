<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES" sourcelanguage="ca">
<context>
    <name>BoundedTextEdit</name>
    <message>
        <source>…

[Text massa llarg per editar-lo aquí: %1 caràcters. Es conserva sencer.]</source>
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
        <source>%1 receptes</source>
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
        <source>FileNotFoundError</source>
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
