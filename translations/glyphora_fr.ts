<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>platform::LabelAccessible</name>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
</context>
<context>
    <name>platform::Settings</name>
    <message>
        <source>glyphora: cannot read the settings %1: not a regular file; starting with the defaults</source>
        <translation>glyphora&#xa0;: impossible de lire les paramètres %1&#xa0;: ce n’est pas un fichier ordinaire&#xa0;; démarrage avec les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>rows::Collections</name>
    <message>
        <source>not a regular file</source>
        <comment>why a file was not imported</comment>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <comment>why a file was not imported</comment>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <comment>why a file was not imported</comment>
        <translation>illisible</translation>
    </message>
    <message>
        <source>no such collection</source>
        <comment>why a collection was not exported</comment>
        <translation>cette collection n’existe pas</translation>
    </message>
    <message>
        <source>not a collection saved by Glyphora</source>
        <comment>why a file was not imported</comment>
        <translation>ce n’est pas une collection enregistrée par Glyphora</translation>
    </message>
    <message>
        <source>Imported</source>
        <comment>the name of a collection imported without one</comment>
        <translation>Importée</translation>
    </message>
    <message>
        <source>the collection could not be kept</source>
        <comment>why a file was not imported</comment>
        <translation>la collection n’a pas pu être conservée</translation>
    </message>
    <message>
        <source>it lists no families</source>
        <comment>why a file was not imported</comment>
        <translation>il ne contient aucune famille</translation>
    </message>
</context>
<context>
    <name>rows::FindField</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find a font</source>
        <translation>Rechercher une police</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Only names containing the find text</source>
        <translation>Uniquement les noms contenant le texte recherché</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Aucun résultat</translation>
    </message>
    <message numerus="yes">
        <source>%Ln matches</source>
        <translation>
            <numerusform>%Ln résultat</numerusform>
            <numerusform>%Ln résultats</numerusform>
        </translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <translation>%L1 sur %L2</translation>
    </message>
    <message numerus="yes">
        <source>Hidden by Show only: %Ln matches</source>
        <translation>
            <numerusform>Masqué par «&#xa0;Afficher uniquement&#xa0;»&#xa0;: %Ln résultat</numerusform>
            <numerusform>Masqués par «&#xa0;Afficher uniquement&#xa0;»&#xa0;: %Ln résultats</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rows::FontRows</name>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>No font matches</source>
        <translation>Aucune police ne correspond</translation>
    </message>
    <message>
        <source>Sample size %1 pt</source>
        <translation>Taille de l’exemple&#xa0;: %1&#xa0;pt</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1&#xa0;pt</translation>
    </message>
    <message>
        <source>Added to the shortlist</source>
        <translation>Ajoutée à la présélection</translation>
    </message>
    <message>
        <source>Removed from the shortlist</source>
        <translation>Retirée de la présélection</translation>
    </message>
    <message>
        <source>Rename Collection</source>
        <translation>Renommer la collection</translation>
    </message>
    <message>
        <source>A collection cannot be named so.</source>
        <translation>Une collection ne peut pas porter ce nom.</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>Supprimer la collection</translation>
    </message>
    <message>
        <source>Delete the collection “%1”?</source>
        <translation>Supprimer la collection «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Add to &amp;Collection</source>
        <translation>Ajouter à une co&amp;llection</translation>
    </message>
    <message>
        <source>&amp;New Collection…</source>
        <translation>&amp;Nouvelle collection…</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>Nouvelle collection</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Save as Collection</source>
        <translation>Enregistrer comme collection</translation>
    </message>
    <message>
        <source>Tick a condition first: a smart collection keeps the conditions of the bar.</source>
        <translation>Cochez d’abord une condition&#xa0;: une collection intelligente garde les conditions de la barre.</translation>
    </message>
    <message>
        <source>Shortlist</source>
        <translation>Présélection</translation>
    </message>
    <message>
        <source>Export Collection</source>
        <translation>Exporter la collection</translation>
    </message>
    <message>
        <source>Collections (*.json)</source>
        <translation>Collections (*.json)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Import Collection</source>
        <translation>Importer une collection</translation>
    </message>
    <message>
        <source>Collections (*.json);;All files (*)</source>
        <translation>Collections (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 could not be imported: %2</source>
        <translation>Impossible d’importer %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>rows::Narrowing</name>
    <message>
        <source>%1: %2 missing</source>
        <translation>%1&#xa0;: il manque %2</translation>
    </message>
</context>
<context>
    <name>rows::RowActions</name>
    <message>
        <source>This font cannot draw the sample text: it shows its own script, in grey.</source>
        <translation>Cette police ne peut pas dessiner le texte d’exemple&#xa0;: elle montre sa propre écriture, en gris.</translation>
    </message>
    <message>
        <source>This face has no %1</source>
        <translation>Cette fonte ne propose pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation>Copier so&amp;us forme de</translation>
    </message>
    <message>
        <source>&amp;Remove from Shortlist</source>
        <translation>&amp;Retirer de la présélection</translation>
    </message>
    <message>
        <source>Add to &amp;Shortlist</source>
        <translation>Ajouter à la &amp;présélection</translation>
    </message>
    <message>
        <source>Not installed: %1</source>
        <translation>Non installée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>rows::Shortlist</name>
    <message>
        <source>a name longer than %1 characters is not kept</source>
        <translation>un nom de plus de %1 caractères n’est pas conservé</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, and the rest is left out</source>
        <translation>il dépasse %1 octets&#xa0;; le reste est ignoré</translation>
    </message>
    <message>
        <source>line %1 is too long for a name</source>
        <translation>la ligne %1 est trop longue pour un nom</translation>
    </message>
    <message>
        <source>line %1 is not UTF-8</source>
        <translation>la ligne %1 n’est pas en UTF-8</translation>
    </message>
    <message>
        <source>line %1 holds control characters</source>
        <translation>la ligne %1 contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>it is a link to something other than a file, which could not be replaced</source>
        <translation>c’est un lien vers autre chose qu’un fichier, et il n’a pas pu être remplacé</translation>
    </message>
    <message>
        <source>glyphora: cannot read the shortlist %1: %2</source>
        <translation>glyphora&#xa0;: impossible de lire la présélection %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>glyphora: cannot read the collections %1: %2</source>
        <translation>glyphora&#xa0;: impossible de lire les collections %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>glyphora: cannot read the collection %1: %2</source>
        <translation>glyphora&#xa0;: impossible de lire la collection %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>glyphora: cannot write the shortlist %1: %2</source>
        <translation>glyphora&#xa0;: impossible d’écrire la présélection %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>glyphora: cannot write the collections %1: %2</source>
        <translation>glyphora&#xa0;: impossible d’écrire les collections %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>glyphora: cannot write the collection %1: %2</source>
        <translation>glyphora&#xa0;: impossible d’écrire la collection %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>glyphora: cannot add to the shortlist %1: %2</source>
        <translation>glyphora&#xa0;: impossible d’ajouter à la présélection %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>glyphora: cannot add to the collections %1: %2</source>
        <translation>glyphora&#xa0;: impossible d’ajouter aux collections %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>glyphora: cannot add to the collection %1: %2</source>
        <translation>glyphora&#xa0;: impossible d’ajouter à la collection %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>rows::ShowOnlyBar</name>
    <message>
        <source>Show only</source>
        <translation>Afficher uniquement</translation>
    </message>
    <message>
        <source>Draws the sample text</source>
        <translation>Dessine le texte d’exemple</translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation>Chasse fixe</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Real italic</source>
        <translation>Italique véritable</translation>
    </message>
    <message>
        <source>Has the features set</source>
        <translation>Fonctionnalités choisies</translation>
    </message>
    <message>
        <source>On the shortlist</source>
        <translation>Dans la présélection</translation>
    </message>
    <message>
        <source>Has the characters</source>
        <translation>Contient les caractères</translation>
    </message>
    <message>
        <source>Installed more than once</source>
        <translation>Installée plusieurs fois</translation>
    </message>
    <message>
        <source>Opened from files</source>
        <translation>Ouverte depuis des fichiers</translation>
    </message>
    <message>
        <source>Characters the fonts have</source>
        <translation>Caractères que les polices doivent contenir</translation>
    </message>
    <message>
        <source>Script:</source>
        <translation>Écriture&#xa0;:</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Any script</source>
        <translation>Toute écriture</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 fonts</source>
        <extracomment>%1 fonts shown of %2 in all; the plural agrees with %2.</extracomment>
        <translation>
            <numerusform>%1 sur %2 police</numerusform>
            <numerusform>%1 sur %2 polices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 fonts have %3</source>
        <extracomment>%1 fonts shown of %2 in all have the characters %3; the plural agrees with %1.</extracomment>
        <translation>
            <numerusform>%1 police sur %2 contient %3</numerusform>
            <numerusform>%1 polices sur %2 contiennent %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, checking %2 more</source>
        <translation>%1, encore %2 à vérifier</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe&#xa0;:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Any class</source>
        <translation>Toute classe</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>Avec empattements</translation>
    </message>
    <message>
        <source>Sans serif</source>
        <translation>Sans empattements</translation>
    </message>
    <message>
        <source>Slab serif</source>
        <translation>Empattements rectangulaires</translation>
    </message>
    <message>
        <source>Script and handwriting</source>
        <translation>Scriptes et manuscrites</translation>
    </message>
    <message>
        <source>Display and decorative</source>
        <translation>Titrage et fantaisie</translation>
    </message>
    <message>
        <source>Symbols and icons</source>
        <translation>Symboles et icônes</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Non classées</translation>
    </message>
    <message>
        <source>Show each font&apos;s own script where it cannot draw the text</source>
        <translation>Afficher l’écriture propre d’une police qui ne peut pas dessiner le texte</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Any language</source>
        <translation>Toute langue</translation>
    </message>
    <message>
        <source>Show near misses</source>
        <translation>Afficher les polices presque complètes</translation>
    </message>
    <message>
        <source>Also fonts that lack up to %1 characters of the language</source>
        <translation>Affiche aussi les polices auxquelles il manque jusqu’à %1 caractères de la langue</translation>
    </message>
    <message>
        <source>One row per family</source>
        <translation>Une ligne par famille</translation>
    </message>
    <message>
        <source>Lightest weight</source>
        <translation>Graisse minimale</translation>
    </message>
    <message>
        <source>Boldest weight</source>
        <translation>Graisse maximale</translation>
    </message>
    <message>
        <source>Narrowest width</source>
        <translation>Largeur minimale</translation>
    </message>
    <message>
        <source>Widest width</source>
        <translation>Largeur maximale</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Graisse&#xa0;:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Weight and width</source>
        <translation>Graisse et largeur</translation>
    </message>
    <message>
        <source>Weight and width: %1</source>
        <translation>Graisse et largeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>&amp;Save as Collection…</source>
        <translation>&amp;Enregistrer comme collection…</translation>
    </message>
    <message>
        <source>Shortlist</source>
        <translation>Présélection</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>Any collection</source>
        <translation>Toute collection</translation>
    </message>
    <message>
        <source>%1 (smart)</source>
        <translation>%1 (intelligente)</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Collection:</source>
        <translation>Collection&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 on the shortlist are installed</source>
        <extracomment>%1 installed of %2 on the shortlist; the plural agrees with %1.</extracomment>
        <translation>
            <numerusform>%1 sur %2 de la présélection est installée</numerusform>
            <numerusform>%1 sur %2 de la présélection sont installées</numerusform>
        </translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Extra Light</source>
        <translation>Extra-léger</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Léger</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Semi Bold</source>
        <translation>Semi-gras</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Extra Bold</source>
        <translation>Extra-gras</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Ultra Condensed</source>
        <translation>Ultra-condensé</translation>
    </message>
    <message>
        <source>Extra Condensed</source>
        <translation>Extra-condensé</translation>
    </message>
    <message>
        <source>Condensed</source>
        <translation>Condensé</translation>
    </message>
    <message>
        <source>Semi Condensed</source>
        <translation>Semi-condensé</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Semi Expanded</source>
        <translation>Semi-étendu</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Étendu</translation>
    </message>
    <message>
        <source>Extra Expanded</source>
        <translation>Extra-étendu</translation>
    </message>
    <message>
        <source>Ultra Expanded</source>
        <translation>Ultra-étendu</translation>
    </message>
</context>
<context>
    <name>rows::TagPainter</name>
    <message>
        <source>On the shortlist</source>
        <translation>Dans la présélection</translation>
    </message>
    <message>
        <source>In a collection</source>
        <translation>Dans une collection</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln styles</source>
        <translation>
            <numerusform>%1 · %Ln style</numerusform>
            <numerusform>%1 · %Ln styles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>samples::SampleHandlers</name>
    <message>
        <source>Background Colour</source>
        <translation>Couleur du fond</translation>
    </message>
    <message>
        <source>Sample Text Colour</source>
        <translation>Couleur du texte d’exemple</translation>
    </message>
</context>
<context>
    <name>samples::TypePanel</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Type Settings</source>
        <translation>Paramètres typographiques</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source> pt</source>
        <translation>&#xa0;pt</translation>
    </message>
    <message>
        <source>Held at %1</source>
        <translation>Limité à %1</translation>
    </message>
    <message>
        <source>%1, some held</source>
        <translation>%1, en partie limité</translation>
    </message>
    <message>
        <source>%1: Default</source>
        <translation>%1&#xa0;: par défaut</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctionnalités</translation>
    </message>
    <message>
        <source>Stylistic set</source>
        <translation>Jeu stylistique</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Set %1 (%2)</source>
        <translation>Jeu %1 (%2)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>typeset::FontDetails</name>
    <message>
        <source>not a format FreeType knows</source>
        <translation>format inconnu de FreeType</translation>
    </message>
    <message>
        <source>the file ends too soon</source>
        <translation>le fichier se termine trop tôt</translation>
    </message>
    <message>
        <source>a table is broken or missing</source>
        <translation>une table est endommagée ou absente</translation>
    </message>
    <message>
        <source>the file has no face with that number</source>
        <translation>le fichier n’a pas de fonte de ce numéro</translation>
    </message>
    <message>
        <source>FreeType error %1</source>
        <translation>erreur FreeType %1</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Bitmap (%1)</source>
        <translation>Bitmap (%1)</translation>
    </message>
    <message>
        <source>Instance %1</source>
        <translation>Instance %1</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Le fichier n’a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is empty or not a file</source>
        <translation>il est vide ou n’est pas un fichier</translation>
    </message>
    <message>
        <source>The file could not be opened as a font: %1</source>
        <translation>Le fichier n’a pas pu être ouvert comme police&#xa0;: %1</translation>
    </message>
    <message>
        <source>variable</source>
        <translation>variable</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>couleur</translation>
    </message>
    <message>
        <source>The file is cut short: these tables end past its end and could not be read whole: %1</source>
        <translation>Le fichier est tronqué&#xa0;: ces tables dépassent sa fin et n’ont pas pu être lues entièrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>FreeType would not start</source>
        <translation>FreeType n’a pas pu démarrer</translation>
    </message>
</context>
<context>
    <name>typeset::FontFamilies</name>
    <message>
        <source>%1 — file</source>
        <comment>a row of a font read from a file, beside the installed one</comment>
        <translation>%1 — fichier</translation>
    </message>
</context>
<context>
    <name>typeset::TypeSettings</name>
    <message>
        <source>Weight</source>
        <translation>Graisse</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Optical size</source>
        <translation>Taille optique</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>Crénage</translation>
    </message>
    <message>
        <source>Standard ligatures</source>
        <translation>Ligatures standard</translation>
    </message>
    <message>
        <source>Contextual alternates</source>
        <translation>Variantes contextuelles</translation>
    </message>
    <message>
        <source>Discretionary ligatures</source>
        <translation>Ligatures facultatives</translation>
    </message>
    <message>
        <source>Small capitals</source>
        <translation>Petites capitales</translation>
    </message>
    <message>
        <source>Capitals to small capitals</source>
        <translation>Capitales en petites capitales</translation>
    </message>
    <message>
        <source>Old-style figures</source>
        <translation>Chiffres elzéviriens</translation>
    </message>
    <message>
        <source>Lining figures</source>
        <translation>Chiffres alignés</translation>
    </message>
    <message>
        <source>Tabular figures</source>
        <translation>Chiffres tabulaires</translation>
    </message>
    <message>
        <source>Proportional figures</source>
        <translation>Chiffres proportionnels</translation>
    </message>
    <message>
        <source>Slashed zero</source>
        <translation>Zéro barré</translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation>Fractions</translation>
    </message>
    <message>
        <source>Case-sensitive forms</source>
        <translation>Formes sensibles à la casse</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Stylistic set %1 (%2)</source>
        <translation>Jeu stylistique %1 (%2)</translation>
    </message>
</context>
<context>
    <name>windows::CharacterGridModel</name>
    <message>
        <source>, not in this font</source>
        <translation>, absent de cette police</translation>
    </message>
</context>
<context>
    <name>windows::CharacterPreview</name>
    <message>
        <source>Character</source>
        <translation>Caractère</translation>
    </message>
</context>
<context>
    <name>windows::CharactersWindow</name>
    <message>
        <source>Characters</source>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>Find characters</source>
        <translation>Rechercher des caractères</translation>
    </message>
    <message>
        <source>Find by name, U+20AC, U+0600..U+06FF or pasted text</source>
        <translation>Rechercher par nom, U+20AC, U+0600..U+06FF ou texte collé</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Taille des cases</translation>
    </message>
    <message>
        <source> px</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Cell &amp;size:</source>
        <translation>Tai&amp;lle des cases&#xa0;:</translation>
    </message>
    <message>
        <source>Show &amp;whole blocks</source>
        <translation>Afficher les &amp;blocs entiers</translation>
    </message>
    <message>
        <source>Show whole blocks</source>
        <translation>Afficher les blocs entiers</translation>
    </message>
    <message>
        <source>Show every character of each block, what the font lacks as hollow cells</source>
        <translation>Afficher tous les caractères de chaque bloc, ceux qui manquent à la police en cases vides</translation>
    </message>
    <message>
        <source>Copy &amp;Character</source>
        <translation>Copier le &amp;caractère</translation>
    </message>
    <message>
        <source>Copy Code &amp;Point</source>
        <translation>Copier le &amp;point de code</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Copy &amp;HTML Entity</source>
        <translation>Copier l’entité &amp;HTML</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Copy &amp;Name</source>
        <translation>Copier le &amp;nom</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>&amp;Append to Sample</source>
        <translation>&amp;Ajouter au texte d’exemple</translation>
    </message>
    <message>
        <source>Show &amp;Fonts With This Character</source>
        <translation>A&amp;fficher les polices ayant ce caractère</translation>
    </message>
    <message>
        <source>Show Fonts With &amp;All of These</source>
        <translation>Afficher les polices ayant &amp;tous ces caractères</translation>
    </message>
    <message>
        <source>&amp;Larger Cells</source>
        <translation>Cases plus &amp;grandes</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>&amp;Smaller Cells</source>
        <translation>Cases plus &amp;petites</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Show Fonts With All of These</source>
        <translation>Afficher les polices ayant tous ces caractères</translation>
    </message>
    <message>
        <source>Code point:</source>
        <translation>Point de code&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>Bloc&#xa0;:</translation>
    </message>
    <message>
        <source>Script:</source>
        <translation>Écriture&#xa0;:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>Glyph:</source>
        <translation>Glyphe&#xa0;:</translation>
    </message>
    <message>
        <source>Advance:</source>
        <translation>Chasse&#xa0;:</translation>
    </message>
    <message>
        <source>Characters of %1</source>
        <translation>Caractères de %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>No block — %L1</source>
        <translation>Aucun bloc — %L1</translation>
    </message>
    <message>
        <source>%1 — %L2 of %L3</source>
        <translation>%1 — %L2 sur %L3</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>La police %1 n’a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>No block</source>
        <translation>Aucun bloc</translation>
    </message>
    <message>
        <source>Not in this font</source>
        <translation>Absent de cette police</translation>
    </message>
    <message>
        <source>The font&apos;s file can no longer be read</source>
        <translation>Le fichier de la police ne peut plus être lu</translation>
    </message>
    <message>
        <source>%L1</source>
        <translation>%L1</translation>
    </message>
    <message>
        <source>%L1, %2</source>
        <translation>%L1, %2</translation>
    </message>
    <message>
        <source>%L1 px at %2 pt</source>
        <translation>%L1&#xa0;px à %2&#xa0;pt</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters found</source>
        <translation>
            <numerusform>%Ln caractère trouvé</numerusform>
            <numerusform>%Ln caractères trouvés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters found; not in this font (%L1): %2</source>
        <translation>
            <numerusform>%Ln caractère trouvé&#xa0;; pas dans cette police (%L1)&#xa0;: %2</numerusform>
            <numerusform>%Ln caractères trouvés&#xa0;; pas dans cette police (%L1)&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — %L2 of %L3: missing %4</source>
        <translation>%1 — %L2 sur %L3&#xa0;: il manque %4</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <comment>a font, how many characters it has, how many glyphs</comment>
        <translation>%1&#xa0;: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln caractère</numerusform>
            <numerusform>%Ln caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln glyphs</source>
        <translation>
            <numerusform>%Ln glyphe</numerusform>
            <numerusform>%Ln glyphes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>windows::CommandLine</name>
    <message>
        <source>style</source>
        <translation>style</translation>
    </message>
    <message>
        <source>widget style, such as Fusion</source>
        <translation>style des widgets, par exemple Fusion</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>style sheet to apply</source>
        <translation>feuille de style à appliquer</translation>
    </message>
    <message>
        <source>name[:options]</source>
        <translation>nom[:options]</translation>
    </message>
    <message>
        <source>platform plugin, such as xcb, wayland or offscreen</source>
        <translation>greffon de plateforme, par exemple xcb, wayland ou offscreen</translation>
    </message>
    <message>
        <source>path</source>
        <translation>chemin</translation>
    </message>
    <message>
        <source>folder to look for platform plugins in</source>
        <translation>dossier où chercher les greffons de plateforme</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>platform theme</source>
        <translation>thème de la plateforme</translation>
    </message>
    <message>
        <source>further plugin to load, such as evdevmouse</source>
        <translation>greffon supplémentaire à charger, par exemple evdevmouse</translation>
    </message>
    <message>
        <source>X display to use</source>
        <translation>affichage X à utiliser</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>géométrie</translation>
    </message>
    <message>
        <source>geometry of the main window, as in 576x385+0+0</source>
        <translation>géométrie de la fenêtre principale, par exemple 576x385+0+0</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>idem, sous X11</translation>
    </message>
    <message>
        <source>title</source>
        <translation>titre</translation>
    </message>
    <message>
        <source>title of the main window</source>
        <translation>titre de la fenêtre principale</translation>
    </message>
    <message>
        <source>icon of the main window</source>
        <translation>icône de la fenêtre principale</translation>
    </message>
    <message>
        <source>X11 resource name of the windows</source>
        <translation>nom de ressource X11 des fenêtres</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>session to restore</source>
        <translation>session à restaurer</translation>
    </message>
    <message>
        <source>X11 visual to use</source>
        <translation>visuel X11 à utiliser</translation>
    </message>
    <message>
        <source>lays the window out right to left</source>
        <translation>dispose la fenêtre de droite à gauche</translation>
    </message>
    <message>
        <source>prints how many widgets were made, on exit</source>
        <translation>affiche en quittant le nombre de widgets créés</translation>
    </message>
    <message>
        <source>talks to the X server synchronously, for debugging</source>
        <translation>dialogue avec le serveur X de façon synchrone, pour le débogage</translation>
    </message>
    <message>
        <source>never grabs the mouse or keyboard, for debugging</source>
        <translation>ne capture jamais la souris ni le clavier, pour le débogage</translation>
    </message>
    <message>
        <source>grabs them even under a debugger</source>
        <translation>les capture même sous un débogueur</translation>
    </message>
    <message>
        <source>loads the testability plugin</source>
        <translation>charge le greffon de testabilité</translation>
    </message>
    <message>
        <source>port:n</source>
        <translation>port:n</translation>
    </message>
    <message>
        <source>QML debugging</source>
        <translation>débogage QML</translation>
    </message>
    <message>
        <source>Usage: %1 [option...] [FILE...]</source>
        <translation>Utilisation&#xa0;: %1 [option…] [FICHIER…]</translation>
    </message>
    <message>
        <source>Each FILE is a font file, or a folder of them, to show beside the
installed fonts without installing it. While Glyphora runs on the
display, the files open in its window, which comes to the front.</source>
        <translation>Chaque FICHIER est un fichier de police, ou un dossier de polices, à
afficher à côté des polices installées sans l’installer. Si Glyphora
tourne déjà sur l’écran, les fichiers s’ouvrent dans sa fenêtre, qui
passe au premier plan.</translation>
    </message>
    <message>
        <source>  -h, --help                  shows this help
  -v, --version               shows the version
  --new-window                opens the FILEs in a window of their own,
                              not in the one already running
  --                          ends the options: every argument after
                              it is a FILE, even one such as -platform</source>
        <translation>  -h, --help                  affiche cette aide
  -v, --version               affiche la version
  --new-window                ouvre les FICHIERS dans une fenêtre à part,
                              et non dans celle qui est déjà ouverte
  --                          termine les options&#xa0;: chaque argument
                              qui suit est un FICHIER, même -platform</translation>
    </message>
    <message>
        <source>A FILE whose name begins with a dash, such as -platform, is taken
as a file when it exists, so &apos;%1 *&apos; opens every file of a folder.
Where such a file exists, write the option of that name another
way: --reverse for -reverse, --platform=xcb for -platform xcb.</source>
        <translation>Un FICHIER dont le nom commence par un tiret, comme -platform, est pris
pour un fichier s’il existe&#xa0;; ainsi «&#xa0;%1 *&#xa0;» ouvre tous les
fichiers d’un dossier. Si un tel fichier existe, écrivez l’option du
même nom autrement&#xa0;: --reverse pour -reverse, --platform=xcb pour
-platform xcb.</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, with one dash or two:</source>
        <translation>Options standard de Qt, avec un ou deux tirets&#xa0;:</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <translation>option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>%1&#xa0;: %2 Essayez «&#xa0;%1 --help&#xa0;».</translation>
    </message>
</context>
<context>
    <name>windows::FontDetailsWaterfall</name>
    <message numerus="yes">
        <source>Sample at %n sizes</source>
        <translation>
            <numerusform>Exemple en %n taille</numerusform>
            <numerusform>Exemple en %n tailles</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1&#xa0;pt</translation>
    </message>
    <message>
        <source>This face could not be drawn.</source>
        <translation>Cette fonte n’a pas pu être dessinée.</translation>
    </message>
</context>
<context>
    <name>windows::FontDetailsWindow</name>
    <message>
        <source>%1: %2 to %3, default %4</source>
        <translation>%1&#xa0;: %2 à %3, par défaut %4</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Face in file</source>
        <translation>Numéro dans le fichier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fonderie</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>Créateur</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Glyphs</source>
        <translation>Glyphes</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Écritures</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctionnalités</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>Named instances</source>
        <translation>Instances nommées</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Non lu</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Fonte %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Font Details: %1</source>
        <translation>Détails de la police&#xa0;: %1</translation>
    </message>
    <message>
        <source>C&amp;haracters…</source>
        <translation>&amp;Caractères…</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Read from</source>
        <translation>Lue depuis</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installer</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Styles</translation>
    </message>
    <message>
        <source>%L1: %2</source>
        <translation>%L1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Also listed as</source>
        <translation>Aussi répertoriée sous</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Fontes</translation>
    </message>
    <message>
        <source>No face of this family is listed.</source>
        <translation>Aucune fonte de cette famille n’est répertoriée.</translation>
    </message>
    <message>
        <source>Installed more than once</source>
        <translation>Installée plusieurs fois</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>, face %1</source>
        <translation>, fonte %1</translation>
    </message>
    <message>
        <source>, no version</source>
        <translation>, sans version</translation>
    </message>
    <message>
        <source>, version %1</source>
        <translation>, version %1</translation>
    </message>
    <message>
        <source>: the one applications get</source>
        <translation>&#xa0;: celui que reçoivent les applications</translation>
    </message>
    <message>
        <source>%1, file %L2 of %L3</source>
        <translation>%1, fichier %L2 sur %L3</translation>
    </message>
    <message>
        <source>%L1 to %L2 of %L3</source>
        <translation>%L1 à %L2 sur %L3</translation>
    </message>
    <message>
        <source>Faces shown</source>
        <translation>Fontes affichées</translation>
    </message>
    <message>
        <source>Previous Faces</source>
        <translation>Fontes précédentes</translation>
    </message>
    <message>
        <source>Next Faces</source>
        <translation>Fontes suivantes</translation>
    </message>
</context>
<context>
    <name>windows::FontFileReader</name>
    <message>
        <source>%L1 MB</source>
        <translation>%L1&#xa0;Mo</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1&#xa0;: fichier introuvable</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1&#xa0;: illisible</translation>
    </message>
    <message>
        <source>%1: not a regular file; not opened</source>
        <translation>%1&#xa0;: pas un fichier ordinaire&#xa0;; non ouvert</translation>
    </message>
    <message>
        <source>%1: a WOFF whose tables would inflate past %2; refused</source>
        <translation>%1&#xa0;: un WOFF dont les tables dépasseraient %2 une fois décompressées&#xa0;; refusé</translation>
    </message>
    <message>
        <source>%1: not a font file</source>
        <translation>%1&#xa0;: pas un fichier de police</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files in %1 were not fonts</source>
        <translation>
            <numerusform>%Ln fichier dans %1 n’était pas une police</numerusform>
            <numerusform>%Ln fichiers dans %1 n’étaient pas des polices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files do not exist</source>
        <translation>
            <numerusform>%Ln fichier n’existe pas</numerusform>
            <numerusform>%Ln fichiers n’existent pas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files cannot be read</source>
        <translation>
            <numerusform>%Ln fichier est illisible</numerusform>
            <numerusform>%Ln fichiers sont illisibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not regular files and were not opened</source>
        <translation>
            <numerusform>%Ln fichier n’était pas un fichier ordinaire et n’a pas été ouvert</numerusform>
            <numerusform>%Ln fichiers n’étaient pas des fichiers ordinaires et n’ont pas été ouverts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln WOFF files would inflate past %1 and were refused</source>
        <translation>
            <numerusform>%Ln fichier WOFF dépasserait %1 une fois décompressé et a été refusé</numerusform>
            <numerusform>%Ln fichiers WOFF dépasseraient %1 une fois décompressés et ont été refusés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not fonts</source>
        <translation>
            <numerusform>%Ln fichier n’était pas une police</numerusform>
            <numerusform>%Ln fichiers n’étaient pas des polices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders held files that were not fonts</source>
        <translation>
            <numerusform>%Ln dossier contenait des fichiers qui n’étaient pas des polices</numerusform>
            <numerusform>%Ln dossiers contenaient des fichiers qui n’étaient pas des polices</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, the first %2</source>
        <translation>%1, le premier étant %2</translation>
    </message>
    <message>
        <source>Reading the files: %L1 of %L2</source>
        <translation>Lecture des fichiers&#xa0;: %L1 sur %L2</translation>
    </message>
</context>
<context>
    <name>windows::FontInstaller</name>
    <message>
        <source>%1 is installed</source>
        <translation>%1 est installée</translation>
    </message>
    <message>
        <source>Not installed: read from %1</source>
        <translation>Non installée&#xa0;: lue depuis %1</translation>
    </message>
    <message>
        <source>Installed for all users in %1</source>
        <translation>Installée pour tous les utilisateurs dans %1</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, dans %2</translation>
    </message>
    <message>
        <source>Replace the installed files with the new ones, keep both, or cancel?</source>
        <translation>Remplacer les fichiers installés par les nouveaux, garder les deux ou annuler&#xa0;?</translation>
    </message>
    <message>
        <source>Keep both, or cancel?</source>
        <translation>Garder les deux ou annuler&#xa0;?</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Installer %1</translation>
    </message>
    <message>
        <source>These are installed already:

%1

%2</source>
        <translation>Ces fontes sont déjà installées&#xa0;:

%1

%2</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Fonts installed for all users are not replaced from here.</source>
        <translation>Les polices installées pour tous les utilisateurs ne sont pas remplacées ici.</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>&amp;Garder les deux</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Move these files of %1 to the trash?

%2</source>
        <translation>Mettre ces fichiers de %1 à la corbeille&#xa0;?

%2</translation>
    </message>
    <message>
        <source>&amp;Move to Trash</source>
        <translation>&amp;Mettre à la corbeille</translation>
    </message>
</context>
<context>
    <name>windows::FrmGlyphora</name>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Rechercher…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Occurrence &amp;suivante</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Occurrence &amp;précédente</translation>
    </message>
    <message>
        <source>Show &amp;Only…</source>
        <translation>&amp;Afficher uniquement…</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>Plus &amp;grand</translation>
    </message>
    <message>
        <source>&amp;Smaller</source>
        <translation>Plus &amp;petit</translation>
    </message>
    <message>
        <source>&amp;Start-up Size</source>
        <translation>Taille de &amp;départ</translation>
    </message>
    <message>
        <source>&amp;Type Settings…</source>
        <translation>Paramètres &amp;typographiques…</translation>
    </message>
    <message>
        <source>Previous Row</source>
        <translation>Ligne précédente</translation>
    </message>
    <message>
        <source>Next Row</source>
        <translation>Ligne suivante</translation>
    </message>
    <message>
        <source>&amp;Copy Font Name</source>
        <translation>Copier le &amp;nom de la police</translation>
    </message>
    <message>
        <source>&amp;CSS</source>
        <translation>&amp;CSS</translation>
    </message>
    <message>
        <source>&amp;fontconfig Pattern</source>
        <translation>Motif &amp;fontconfig</translation>
    </message>
    <message>
        <source>File &amp;Path</source>
        <translation>C&amp;hemin du fichier</translation>
    </message>
    <message>
        <source>Font &amp;Details…</source>
        <translation>&amp;Détails de la police…</translation>
    </message>
    <message>
        <source>C&amp;haracters…</source>
        <translation>&amp;Caractères…</translation>
    </message>
    <message>
        <source>Add to &amp;Shortlist</source>
        <translation>Ajouter à la &amp;présélection</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installer</translation>
    </message>
    <message>
        <source>Install &amp;All Opened</source>
        <translation>Installer toutes les p&amp;olices ouvertes</translation>
    </message>
    <message>
        <source>&amp;Remove…</source>
        <translation>&amp;Supprimer…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Files are still being read; install once they are.</source>
        <translation>Les fichiers sont encore en cours de lecture&#xa0;; installez-les une fois lus.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>type your sample text here</source>
        <translation>saisissez votre texte d’exemple ici</translation>
    </message>
    <message>
        <source>Sample Text</source>
        <translation>Exemple</translation>
    </message>
</context>
<context>
    <name>windows::FrmGlyphoraSplash</name>
    <message>
        <source>Enumerating Fonts ...</source>
        <translation>Recensement des polices…</translation>
    </message>
</context>
<context>
    <name>windows::NoteStrip</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Close notes</source>
        <translation>Fermer les notes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message numerus="yes">
        <source>…and %n more</source>
        <translation>
            <numerusform>…et %n autre</numerusform>
            <numerusform>…et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>windows::SingleInstance</name>
    <message>
        <source>longer than %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <source>not ended</source>
        <translation>inachevé</translation>
    </message>
    <message>
        <source>not a list of files</source>
        <translation>pas une liste de fichiers</translation>
    </message>
    <message>
        <source>more than %1 files</source>
        <translation>plus de %1 fichiers</translation>
    </message>
    <message>
        <source>a startup id that is not one</source>
        <translation>un identifiant de démarrage invalide</translation>
    </message>
    <message>
        <source>a path that is not absolute</source>
        <translation>un chemin qui n’est pas absolu</translation>
    </message>
    <message>
        <source>the runtime folder&apos;s path is too long for a socket, so each start opens its own window</source>
        <translation>le chemin du dossier d’exécution est trop long pour un socket&#xa0;: chaque lancement ouvre donc sa propre fenêtre</translation>
    </message>
    <message>
        <source>the channel to a running window is locked; going on without</source>
        <translation>le canal vers une fenêtre ouverte est verrouillé&#xa0;; on continue sans lui</translation>
    </message>
    <message>
        <source>too many files, or too long a name, to hand to the running window; they open in a window of their own</source>
        <translation>trop de fichiers, ou un nom trop long, pour les confier à la fenêtre ouverte&#xa0;; ils s’ouvrent dans une fenêtre à part</translation>
    </message>
    <message>
        <source>the running window&apos;s channel is another user&apos;s; not used</source>
        <translation>le canal de la fenêtre ouverte appartient à un autre utilisateur&#xa0;; il n’est pas utilisé</translation>
    </message>
    <message>
        <source>cannot listen for files from other starts: %1</source>
        <translation>impossible d’écouter les fichiers des autres lancements&#xa0;: %1</translation>
    </message>
    <message>
        <source>another user&apos;s process knocked on the channel; ignored</source>
        <translation>un processus d’un autre utilisateur a sollicité le canal&#xa0;; ignoré</translation>
    </message>
    <message>
        <source>a message from another start was ignored: %1</source>
        <translation>un message d’un autre lancement a été ignoré&#xa0;: %1</translation>
    </message>
    <message>
        <source>longer than it says</source>
        <translation>plus long qu’annoncé</translation>
    </message>
    <message>
        <source>a message from another start was ignored: cut short</source>
        <translation>un message d’un autre lancement a été ignoré&#xa0;: tronqué</translation>
    </message>
</context>
<context>
    <name>windows::UnicodeFacts</name>
    <message>
        <source>unassigned</source>
        <translation>non attribué</translation>
    </message>
</context>
<context>
    <name>windows::UserFonts</name>
    <message>
        <source>%1 is gone: it was moved or deleted after it was opened.</source>
        <translation>%1 a disparu&#xa0;: il a été déplacé ou supprimé après son ouverture.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>Impossible de lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a FIFO, socket or device); it was not copied.</source>
        <translation>%1 n’est pas un fichier ordinaire (FIFO, socket ou périphérique)&#xa0;; il n’a pas été copié.</translation>
    </message>
    <message>
        <source>%1 is not a font that can be installed.</source>
        <translation>%1 n’est pas une police installable.</translation>
    </message>
    <message>
        <source>%1 is larger than any font, so it was not copied.</source>
        <translation>%1 est plus gros que n’importe quelle police&#xa0;; il n’a donc pas été copié.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>Impossible de lire le dossier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; Glyphora installs fonts only into a folder, not through a link.</source>
        <translation>%1 est un lien symbolique&#xa0;; Glyphora n’installe les polices que dans un dossier, jamais à travers un lien.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n’est pas un dossier.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Another Glyphora is installing or removing fonts just now; try again in a moment.</source>
        <translation>Un autre Glyphora est en train d’installer ou de supprimer des polices&#xa0;; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The lock %1 cannot be made.</source>
        <translation>Impossible de créer le verrou %1.</translation>
    </message>
    <message>
        <source>%1 is installed already.</source>
        <translation>%1 est déjà installée.</translation>
    </message>
    <message>
        <source>%1 cannot be given a folder of its own.</source>
        <translation>Impossible de donner à %1 un dossier propre.</translation>
    </message>
    <message>
        <source>Only your own fonts can be replaced.</source>
        <translation>Seules vos propres polices peuvent être remplacées.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2. Nothing was installed.</source>
        <translation>Impossible d’écrire %1&#xa0;: %2. Rien n’a été installé.</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash, so it was not replaced. Nothing was installed.</source>
        <translation>Impossible de mettre %1 à la corbeille&#xa0;; il n’a donc pas été remplacé. Rien n’a été installé.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>Impossible d’écrire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is not one of your own fonts, so it was not removed.</source>
        <translation>%1 ne fait pas partie de vos propres polices&#xa0;; il n’a donc pas été supprimé.</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash.</source>
        <translation>Impossible de mettre %1 à la corbeille.</translation>
    </message>
</context>
</TS>
