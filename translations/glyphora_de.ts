<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>platform::LabelAccessible</name>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
</context>
<context>
    <name>platform::Settings</name>
    <message>
        <source>glyphora: cannot read the settings %1: not a regular file; starting with the defaults</source>
        <translation>glyphora: Die Einstellungen %1 können nicht gelesen werden: keine reguläre Datei; Glyphora startet mit den Standardeinstellungen</translation>
    </message>
</context>
<context>
    <name>rows::Collections</name>
    <message>
        <source>not a regular file</source>
        <comment>why a file was not imported</comment>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <comment>why a file was not imported</comment>
        <translation>größer als %1 Bytes</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <comment>why a file was not imported</comment>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>no such collection</source>
        <comment>why a collection was not exported</comment>
        <translation>diese Sammlung gibt es nicht</translation>
    </message>
    <message>
        <source>not a collection saved by Glyphora</source>
        <comment>why a file was not imported</comment>
        <translation>keine von Glyphora gespeicherte Sammlung</translation>
    </message>
    <message>
        <source>Imported</source>
        <comment>the name of a collection imported without one</comment>
        <translation>Importiert</translation>
    </message>
    <message>
        <source>the collection could not be kept</source>
        <comment>why a file was not imported</comment>
        <translation>die Sammlung konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>it lists no families</source>
        <comment>why a file was not imported</comment>
        <translation>sie enthält keine Familien</translation>
    </message>
</context>
<context>
    <name>rows::FindField</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find a font</source>
        <translation>Schrift suchen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Only names containing the find text</source>
        <translation>Nur Namen, die den Suchtext enthalten</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Kein Treffer</translation>
    </message>
    <message numerus="yes">
        <source>%Ln matches</source>
        <translation>
            <numerusform>%Ln Treffer</numerusform>
            <numerusform>%Ln Treffer</numerusform>
        </translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <translation>%L1 von %L2</translation>
    </message>
    <message numerus="yes">
        <source>Hidden by Show only: %Ln matches</source>
        <translation>
            <numerusform>Vom Filter ausgeblendet: %Ln Treffer</numerusform>
            <numerusform>Vom Filter ausgeblendet: %Ln Treffer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rows::FontRows</name>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>No font matches</source>
        <translation>Keine Schrift passt</translation>
    </message>
    <message>
        <source>Sample size %1 pt</source>
        <translation>Schriftgröße %1 pt</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Added to the shortlist</source>
        <translation>Zur Merkliste hinzugefügt</translation>
    </message>
    <message>
        <source>Removed from the shortlist</source>
        <translation>Von der Merkliste entfernt</translation>
    </message>
    <message>
        <source>Rename Collection</source>
        <translation>Sammlung umbenennen</translation>
    </message>
    <message>
        <source>A collection cannot be named so.</source>
        <translation>So kann keine Sammlung heißen.</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>Sammlung löschen</translation>
    </message>
    <message>
        <source>Delete the collection “%1”?</source>
        <translation>Die Sammlung „%1“ löschen?</translation>
    </message>
    <message>
        <source>Add to &amp;Collection</source>
        <translation>Zu einer &amp;Sammlung hinzufügen</translation>
    </message>
    <message>
        <source>&amp;New Collection…</source>
        <translation>&amp;Neue Sammlung…</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>Neue Sammlung</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Save as Collection</source>
        <translation>Als Sammlung speichern</translation>
    </message>
    <message>
        <source>Tick a condition first: a smart collection keeps the conditions of the bar.</source>
        <translation>Zuerst eine Bedingung ankreuzen: Eine intelligente Sammlung speichert die Bedingungen des Filters.</translation>
    </message>
    <message>
        <source>Shortlist</source>
        <translation>Merkliste</translation>
    </message>
    <message>
        <source>Export Collection</source>
        <translation>Sammlung exportieren</translation>
    </message>
    <message>
        <source>Collections (*.json)</source>
        <translation>Sammlungen (*.json)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Import Collection</source>
        <translation>Sammlung importieren</translation>
    </message>
    <message>
        <source>Collections (*.json);;All files (*)</source>
        <translation>Sammlungen (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 could not be imported: %2</source>
        <translation>%1 konnte nicht importiert werden: %2</translation>
    </message>
</context>
<context>
    <name>rows::Narrowing</name>
    <message>
        <source>%1: %2 missing</source>
        <translation>%1: ohne %2</translation>
    </message>
</context>
<context>
    <name>rows::RowActions</name>
    <message>
        <source>This font cannot draw the sample text: it shows its own script, in grey.</source>
        <translation>Diese Schrift kann den Mustertext nicht darstellen: Sie zeigt grau ihr eigenes Schriftsystem.</translation>
    </message>
    <message>
        <source>This face has no %1</source>
        <translation>Diesem Schnitt fehlt: %1</translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation>Kopieren &amp;als</translation>
    </message>
    <message>
        <source>&amp;Remove from Shortlist</source>
        <translation>Von der &amp;Merkliste entfernen</translation>
    </message>
    <message>
        <source>Add to &amp;Shortlist</source>
        <translation>Zur &amp;Merkliste hinzufügen</translation>
    </message>
    <message>
        <source>Not installed: %1</source>
        <translation>Nicht installiert: %1</translation>
    </message>
</context>
<context>
    <name>rows::Shortlist</name>
    <message>
        <source>a name longer than %1 characters is not kept</source>
        <translation>ein Name mit mehr als %1 Zeichen wird nicht gespeichert</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, and the rest is left out</source>
        <translation>sie ist größer als %1 Bytes, der Rest bleibt unberücksichtigt</translation>
    </message>
    <message>
        <source>line %1 is too long for a name</source>
        <translation>Zeile %1 ist für einen Namen zu lang</translation>
    </message>
    <message>
        <source>line %1 is not UTF-8</source>
        <translation>Zeile %1 ist kein UTF-8</translation>
    </message>
    <message>
        <source>line %1 holds control characters</source>
        <translation>Zeile %1 enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>it is a link to something other than a file, which could not be replaced</source>
        <translation>sie ist eine Verknüpfung auf etwas anderes als eine Datei und konnte nicht ersetzt werden</translation>
    </message>
    <message>
        <source>glyphora: cannot read the shortlist %1: %2</source>
        <translation>glyphora: Die Merkliste %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>glyphora: cannot read the collections %1: %2</source>
        <translation>glyphora: Die Sammlungen %1 können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>glyphora: cannot read the collection %1: %2</source>
        <translation>glyphora: Die Sammlung %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>glyphora: cannot write the shortlist %1: %2</source>
        <translation>glyphora: Die Merkliste %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>glyphora: cannot write the collections %1: %2</source>
        <translation>glyphora: Die Sammlungen %1 können nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>glyphora: cannot write the collection %1: %2</source>
        <translation>glyphora: Die Sammlung %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>glyphora: cannot add to the shortlist %1: %2</source>
        <translation>glyphora: Zur Merkliste %1 kann nichts hinzugefügt werden: %2</translation>
    </message>
    <message>
        <source>glyphora: cannot add to the collections %1: %2</source>
        <translation>glyphora: Zu den Sammlungen %1 kann nichts hinzugefügt werden: %2</translation>
    </message>
    <message>
        <source>glyphora: cannot add to the collection %1: %2</source>
        <translation>glyphora: Zur Sammlung %1 kann nichts hinzugefügt werden: %2</translation>
    </message>
</context>
<context>
    <name>rows::ShowOnlyBar</name>
    <message>
        <source>Show only</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Draws the sample text</source>
        <translation>Mustertext darstellbar</translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation>Dicktengleich</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbig</translation>
    </message>
    <message>
        <source>Real italic</source>
        <translation>Echte Kursive</translation>
    </message>
    <message>
        <source>Has the features set</source>
        <translation>Hat die Merkmale</translation>
    </message>
    <message>
        <source>On the shortlist</source>
        <translation>Auf der Merkliste</translation>
    </message>
    <message>
        <source>Has the characters</source>
        <translation>Hat die Zeichen</translation>
    </message>
    <message>
        <source>Installed more than once</source>
        <translation>Mehrfach installiert</translation>
    </message>
    <message>
        <source>Opened from files</source>
        <translation>Aus Dateien geöffnet</translation>
    </message>
    <message>
        <source>Characters the fonts have</source>
        <translation>Gesuchte Zeichen</translation>
    </message>
    <message>
        <source>Script:</source>
        <translation>Schriftsystem:</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Schriftsystem</translation>
    </message>
    <message>
        <source>Any script</source>
        <translation>Alle Schriftsysteme</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 fonts</source>
        <extracomment>%1 fonts shown of %2 in all; the plural agrees with %2.</extracomment>
        <translation>
            <numerusform>%1 von %2 Schrift</numerusform>
            <numerusform>%1 von %2 Schriften</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 fonts have %3</source>
        <extracomment>%1 fonts shown of %2 in all have the characters %3; the plural agrees with %1.</extracomment>
        <translation>
            <numerusform>%1 von %2 Schriften hat %3</numerusform>
            <numerusform>%1 von %2 Schriften haben %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, checking %2 more</source>
        <translation>%1, noch %2 in Prüfung</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Klasse:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Any class</source>
        <translation>Alle Klassen</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>Mit Serifen</translation>
    </message>
    <message>
        <source>Sans serif</source>
        <translation>Serifenlos</translation>
    </message>
    <message>
        <source>Slab serif</source>
        <translation>Serifenbetont</translation>
    </message>
    <message>
        <source>Script and handwriting</source>
        <translation>Schreib- und Handschrift</translation>
    </message>
    <message>
        <source>Display and decorative</source>
        <translation>Schau- und Zierschrift</translation>
    </message>
    <message>
        <source>Symbols and icons</source>
        <translation>Symbole und Piktogramme</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Nicht eingeordnet</translation>
    </message>
    <message>
        <source>Show each font&apos;s own script where it cannot draw the text</source>
        <translation>Nicht darstellbaren Text durch eigenes Muster ersetzen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Any language</source>
        <translation>Alle Sprachen</translation>
    </message>
    <message>
        <source>Show near misses</source>
        <translation>Beinahe-Treffer anzeigen</translation>
    </message>
    <message>
        <source>Also fonts that lack up to %1 characters of the language</source>
        <translation>Auch Schriften, denen bis zu %1 Zeichen der Sprache fehlen</translation>
    </message>
    <message>
        <source>One row per family</source>
        <translation>Eine Zeile pro Familie</translation>
    </message>
    <message>
        <source>Lightest weight</source>
        <translation>Geringste Stärke</translation>
    </message>
    <message>
        <source>Boldest weight</source>
        <translation>Größte Stärke</translation>
    </message>
    <message>
        <source>Narrowest width</source>
        <translation>Geringste Breite</translation>
    </message>
    <message>
        <source>Widest width</source>
        <translation>Größte Breite</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Weight and width</source>
        <translation>Stärke und Breite</translation>
    </message>
    <message>
        <source>Weight and width: %1</source>
        <translation>Stärke und Breite: %1</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Sammlungen</translation>
    </message>
    <message>
        <source>&amp;Save as Collection…</source>
        <translation>Als Sammlung &amp;speichern…</translation>
    </message>
    <message>
        <source>Shortlist</source>
        <translation>Merkliste</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>Any collection</source>
        <translation>Alle Sammlungen</translation>
    </message>
    <message>
        <source>%1 (smart)</source>
        <translation>%1 (intelligent)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 on the shortlist are installed</source>
        <extracomment>%1 installed of %2 on the shortlist; the plural agrees with %1.</extracomment>
        <translation>
            <numerusform>%1 von %2 auf der Merkliste ist installiert</numerusform>
            <numerusform>%1 von %2 auf der Merkliste sind installiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Collection:</source>
        <translation>Sammlung:</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Dünn</translation>
    </message>
    <message>
        <source>Extra Light</source>
        <translation>Extraleicht</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Semi Bold</source>
        <translation>Halbfett</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Extra Bold</source>
        <translation>Extrafett</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Ultrafett</translation>
    </message>
    <message>
        <source>Ultra Condensed</source>
        <translation>Ultraschmal</translation>
    </message>
    <message>
        <source>Extra Condensed</source>
        <translation>Extraschmal</translation>
    </message>
    <message>
        <source>Condensed</source>
        <translation>Schmal</translation>
    </message>
    <message>
        <source>Semi Condensed</source>
        <translation>Halbschmal</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Semi Expanded</source>
        <translation>Halbbreit</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Breit</translation>
    </message>
    <message>
        <source>Extra Expanded</source>
        <translation>Extrabreit</translation>
    </message>
    <message>
        <source>Ultra Expanded</source>
        <translation>Ultrabreit</translation>
    </message>
</context>
<context>
    <name>rows::TagPainter</name>
    <message>
        <source>On the shortlist</source>
        <translation>Auf der Merkliste</translation>
    </message>
    <message>
        <source>In a collection</source>
        <translation>In einer Sammlung</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln styles</source>
        <translation>
            <numerusform>%1 · %Ln Stil</numerusform>
            <numerusform>%1 · %Ln Stile</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>samples::SampleHandlers</name>
    <message>
        <source>Background Colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Sample Text Colour</source>
        <translation>Farbe des Mustertexts</translation>
    </message>
</context>
<context>
    <name>samples::TypePanel</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Type Settings</source>
        <translation>Schrifteinstellungen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Held at %1</source>
        <translation>Begrenzt auf %1</translation>
    </message>
    <message>
        <source>%1, some held</source>
        <translation>%1, teils begrenzt</translation>
    </message>
    <message>
        <source>%1: Default</source>
        <translation>%1: Standard</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Merkmale</translation>
    </message>
    <message>
        <source>Stylistic set</source>
        <translation>Stilsatz</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Set %1 (%2)</source>
        <translation>Satz %1 (%2)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>typeset::FontDetails</name>
    <message>
        <source>not a format FreeType knows</source>
        <translation>kein Format, das FreeType kennt</translation>
    </message>
    <message>
        <source>the file ends too soon</source>
        <translation>die Datei endet zu früh</translation>
    </message>
    <message>
        <source>a table is broken or missing</source>
        <translation>eine Tabelle ist beschädigt oder fehlt</translation>
    </message>
    <message>
        <source>the file has no face with that number</source>
        <translation>die Datei hat keinen Schnitt mit dieser Nummer</translation>
    </message>
    <message>
        <source>FreeType error %1</source>
        <translation>FreeType-Fehler %1</translation>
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
        <translation>Instanz %1</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is empty or not a file</source>
        <translation>sie ist leer oder keine Datei</translation>
    </message>
    <message>
        <source>The file could not be opened as a font: %1</source>
        <translation>Die Datei konnte nicht als Schrift geöffnet werden: %1</translation>
    </message>
    <message>
        <source>variable</source>
        <translation>variabel</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>farbig</translation>
    </message>
    <message>
        <source>The file is cut short: these tables end past its end and could not be read whole: %1</source>
        <translation>Die Datei ist abgeschnitten: Diese Tabellen reichen über ihr Ende hinaus und konnten nicht vollständig gelesen werden: %1</translation>
    </message>
    <message>
        <source>FreeType would not start</source>
        <translation>FreeType ließ sich nicht starten</translation>
    </message>
</context>
<context>
    <name>typeset::FontFamilies</name>
    <message>
        <source>%1 — file</source>
        <comment>a row of a font read from a file, beside the installed one</comment>
        <translation>%1 – Datei</translation>
    </message>
</context>
<context>
    <name>typeset::TypeSettings</name>
    <message>
        <source>Weight</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Optical size</source>
        <translation>Optische Größe</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>Unterschneidung</translation>
    </message>
    <message>
        <source>Standard ligatures</source>
        <translation>Standardligaturen</translation>
    </message>
    <message>
        <source>Contextual alternates</source>
        <translation>Kontextbedingte Varianten</translation>
    </message>
    <message>
        <source>Discretionary ligatures</source>
        <translation>Bedingte Ligaturen</translation>
    </message>
    <message>
        <source>Small capitals</source>
        <translation>Kapitälchen</translation>
    </message>
    <message>
        <source>Capitals to small capitals</source>
        <translation>Versalien als Kapitälchen</translation>
    </message>
    <message>
        <source>Old-style figures</source>
        <translation>Mediävalziffern</translation>
    </message>
    <message>
        <source>Lining figures</source>
        <translation>Versalziffern</translation>
    </message>
    <message>
        <source>Tabular figures</source>
        <translation>Tabellenziffern</translation>
    </message>
    <message>
        <source>Proportional figures</source>
        <translation>Proportionalziffern</translation>
    </message>
    <message>
        <source>Slashed zero</source>
        <translation>Null mit Schrägstrich</translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation>Brüche</translation>
    </message>
    <message>
        <source>Case-sensitive forms</source>
        <translation>Formen für Versalsatz</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Stylistic set %1 (%2)</source>
        <translation>Stilsatz %1 (%2)</translation>
    </message>
</context>
<context>
    <name>windows::CharacterGridModel</name>
    <message>
        <source>, not in this font</source>
        <translation>, nicht in dieser Schrift</translation>
    </message>
</context>
<context>
    <name>windows::CharacterPreview</name>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
</context>
<context>
    <name>windows::CharactersWindow</name>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Find characters</source>
        <translation>Zeichen suchen</translation>
    </message>
    <message>
        <source>Find by name, U+20AC, U+0600..U+06FF or pasted text</source>
        <translation>Nach Name, U+20AC, U+0600..U+06FF oder eingefügtem Text suchen</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Zellengröße</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Cell &amp;size:</source>
        <translation>&amp;Zellengröße:</translation>
    </message>
    <message>
        <source>Show &amp;whole blocks</source>
        <translation>&amp;Ganze Blöcke anzeigen</translation>
    </message>
    <message>
        <source>Show whole blocks</source>
        <translation>Ganze Blöcke anzeigen</translation>
    </message>
    <message>
        <source>Show every character of each block, what the font lacks as hollow cells</source>
        <translation>Alle Zeichen jedes Blocks anzeigen, die der Schrift fehlenden als leere Zellen</translation>
    </message>
    <message>
        <source>Copy &amp;Character</source>
        <translation>&amp;Zeichen kopieren</translation>
    </message>
    <message>
        <source>Copy Code &amp;Point</source>
        <translation>&amp;Codepunkt kopieren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Copy &amp;HTML Entity</source>
        <translation>&amp;HTML-Entität kopieren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Copy &amp;Name</source>
        <translation>&amp;Namen kopieren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>&amp;Append to Sample</source>
        <translation>An Mustertext &amp;anhängen</translation>
    </message>
    <message>
        <source>Show &amp;Fonts With This Character</source>
        <translation>&amp;Schriften mit diesem Zeichen anzeigen</translation>
    </message>
    <message>
        <source>Show Fonts With &amp;All of These</source>
        <translation>Schriften mit all &amp;diesen Zeichen anzeigen</translation>
    </message>
    <message>
        <source>&amp;Larger Cells</source>
        <translation>&amp;Größere Zellen</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>&amp;Smaller Cells</source>
        <translation>&amp;Kleinere Zellen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Show Fonts With All of These</source>
        <translation>Schriften mit all diesen Zeichen anzeigen</translation>
    </message>
    <message>
        <source>Code point:</source>
        <translation>Codepunkt:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>Block:</translation>
    </message>
    <message>
        <source>Script:</source>
        <translation>Schriftsystem:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Glyph:</source>
        <translation>Glyphe:</translation>
    </message>
    <message>
        <source>Advance:</source>
        <translation>Vorschub:</translation>
    </message>
    <message>
        <source>Characters of %1</source>
        <translation>Zeichen von %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source>No block — %L1</source>
        <translation>Kein Block – %L1</translation>
    </message>
    <message>
        <source>%1 — %L2 of %L3</source>
        <translation>%1 – %L2 von %L3</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No block</source>
        <translation>Kein Block</translation>
    </message>
    <message>
        <source>Not in this font</source>
        <translation>Nicht in dieser Schrift</translation>
    </message>
    <message>
        <source>The font&apos;s file can no longer be read</source>
        <translation>Die Datei der Schrift kann nicht mehr gelesen werden</translation>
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
        <translation>%L1 px bei %2 pt</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters found</source>
        <translation>
            <numerusform>%Ln Zeichen gefunden</numerusform>
            <numerusform>%Ln Zeichen gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters found; not in this font (%L1): %2</source>
        <translation>
            <numerusform>%Ln Zeichen gefunden; nicht in dieser Schrift (%L1): %2</numerusform>
            <numerusform>%Ln Zeichen gefunden; nicht in dieser Schrift (%L1): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — %L2 of %L3: missing %4</source>
        <translation>%1 – %L2 von %L3: ohne %4</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <comment>a font, how many characters it has, how many glyphs</comment>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln Zeichen</numerusform>
            <numerusform>%Ln Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln glyphs</source>
        <translation>
            <numerusform>%Ln Glyphe</numerusform>
            <numerusform>%Ln Glyphen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>windows::CommandLine</name>
    <message>
        <source>style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>widget style, such as Fusion</source>
        <translation>Widget-Stil, etwa Fusion</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>style sheet to apply</source>
        <translation>anzuwendendes Stylesheet</translation>
    </message>
    <message>
        <source>name[:options]</source>
        <translation>Name[:Optionen]</translation>
    </message>
    <message>
        <source>platform plugin, such as xcb, wayland or offscreen</source>
        <translation>Plattform-Plugin, etwa xcb, wayland, offscreen</translation>
    </message>
    <message>
        <source>path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>folder to look for platform plugins in</source>
        <translation>Ordner, in dem Plattform-Plugins gesucht werden</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>platform theme</source>
        <translation>Plattform-Thema</translation>
    </message>
    <message>
        <source>further plugin to load, such as evdevmouse</source>
        <translation>weiteres zu ladendes Plugin, etwa evdevmouse</translation>
    </message>
    <message>
        <source>X display to use</source>
        <translation>zu verwendende X-Anzeige</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>geometry of the main window, as in 576x385+0+0</source>
        <translation>Geometrie des Hauptfensters, etwa 576x385+0+0</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>dasselbe, unter X11</translation>
    </message>
    <message>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>title of the main window</source>
        <translation>Titel des Hauptfensters</translation>
    </message>
    <message>
        <source>icon of the main window</source>
        <translation>Symbol des Hauptfensters</translation>
    </message>
    <message>
        <source>X11 resource name of the windows</source>
        <translation>X11-Ressourcenname der Fenster</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>session to restore</source>
        <translation>wiederherzustellende Sitzung</translation>
    </message>
    <message>
        <source>X11 visual to use</source>
        <translation>zu verwendendes X11-Visual</translation>
    </message>
    <message>
        <source>lays the window out right to left</source>
        <translation>ordnet das Fenster von rechts nach links an</translation>
    </message>
    <message>
        <source>prints how many widgets were made, on exit</source>
        <translation>nennt beim Beenden die Zahl erzeugter Widgets</translation>
    </message>
    <message>
        <source>talks to the X server synchronously, for debugging</source>
        <translation>spricht synchron mit dem X-Server (Fehlersuche)</translation>
    </message>
    <message>
        <source>never grabs the mouse or keyboard, for debugging</source>
        <translation>belegt Maus und Tastatur nie (Fehlersuche)</translation>
    </message>
    <message>
        <source>grabs them even under a debugger</source>
        <translation>belegt sie auch unter einem Debugger</translation>
    </message>
    <message>
        <source>loads the testability plugin</source>
        <translation>lädt das Testability-Plugin</translation>
    </message>
    <message>
        <source>port:n</source>
        <translation>port:n</translation>
    </message>
    <message>
        <source>QML debugging</source>
        <translation>QML-Debugging</translation>
    </message>
    <message>
        <source>Usage: %1 [option...] [FILE...]</source>
        <translation>Aufruf: %1 [Option…] [DATEI…]</translation>
    </message>
    <message>
        <source>Each FILE is a font file, or a folder of them, to show beside the
installed fonts without installing it. While Glyphora runs on the
display, the files open in its window, which comes to the front.</source>
        <translation>Jede DATEI, eine Schriftdatei oder ein Ordner davon, wird neben den
installierten Schriften gezeigt, ohne installiert zu werden. Läuft
Glyphora schon, öffnen sich die Dateien in dessen Fenster, das nach vorn kommt.</translation>
    </message>
    <message>
        <source>  -h, --help                  shows this help
  -v, --version               shows the version
  --new-window                opens the FILEs in a window of their own,
                              not in the one already running
  --                          ends the options: every argument after
                              it is a FILE, even one such as -platform</source>
        <translation>  -h, --help                  zeigt diese Hilfe
  -v, --version               zeigt die Version
  --new-window                öffnet die Dateien in einem eigenen Fenster,
                              nicht im bereits laufenden
  --                          beendet die Optionen: Jedes Argument danach
                              ist eine DATEI, auch eines wie -platform</translation>
    </message>
    <message>
        <source>A FILE whose name begins with a dash, such as -platform, is taken
as a file when it exists, so &apos;%1 *&apos; opens every file of a folder.
Where such a file exists, write the option of that name another
way: --reverse for -reverse, --platform=xcb for -platform xcb.</source>
        <translation>Eine DATEI, deren Name mit einem Bindestrich beginnt, etwa -platform,
gilt als Datei, wenn es sie gibt; so öffnet „%1 *“ alle Dateien im Ordner.
Gibt es eine solche Datei, die gleichnamige Option anders schreiben:
--reverse statt -reverse, --platform=xcb statt -platform xcb.</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, with one dash or two:</source>
        <translation>Die Standardoptionen von Qt, mit einem oder zwei Bindestrichen:</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <translation>unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>%1: %2 „%1 --help“ liefert weitere Informationen.</translation>
    </message>
</context>
<context>
    <name>windows::FontDetailsWaterfall</name>
    <message numerus="yes">
        <source>Sample at %n sizes</source>
        <translation>
            <numerusform>Mustertext in %n Größe</numerusform>
            <numerusform>Mustertext in %n Größen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>This face could not be drawn.</source>
        <translation>Dieser Schnitt konnte nicht gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>windows::FontDetailsWindow</name>
    <message>
        <source>%1: %2 to %3, default %4</source>
        <translation>%1: %2 bis %3, Standard %4</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Face in file</source>
        <translation>Schnitt in der Datei</translation>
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
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>Gestalter</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Glyphs</source>
        <translation>Glyphen</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Schriftsysteme</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Merkmale</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Achsen</translation>
    </message>
    <message>
        <source>Named instances</source>
        <translation>Benannte Instanzen</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Nicht gelesen</translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation>Schnitt %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Font Details: %1</source>
        <translation>Schriftdetails: %1</translation>
    </message>
    <message>
        <source>C&amp;haracters…</source>
        <translation>&amp;Zeichen…</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Read from</source>
        <translation>Gelesen aus</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installieren</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>%L1: %2</source>
        <translation>%L1: %2</translation>
    </message>
    <message>
        <source>Also listed as</source>
        <translation>Auch geführt als</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Schnitte</translation>
    </message>
    <message>
        <source>No face of this family is listed.</source>
        <translation>Von dieser Familie ist kein Schnitt verzeichnet.</translation>
    </message>
    <message>
        <source>Installed more than once</source>
        <translation>Mehrfach installiert</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>, face %1</source>
        <translation>, Schnitt %1</translation>
    </message>
    <message>
        <source>, no version</source>
        <translation>, ohne Version</translation>
    </message>
    <message>
        <source>, version %1</source>
        <translation>, Version %1</translation>
    </message>
    <message>
        <source>: the one applications get</source>
        <translation>: die Datei, die Anwendungen erhalten</translation>
    </message>
    <message>
        <source>%1, file %L2 of %L3</source>
        <translation>%1, Datei %L2 von %L3</translation>
    </message>
    <message>
        <source>%L1 to %L2 of %L3</source>
        <translation>%L1 bis %L2 von %L3</translation>
    </message>
    <message>
        <source>Faces shown</source>
        <translation>Angezeigte Schnitte</translation>
    </message>
    <message>
        <source>Previous Faces</source>
        <translation>Vorherige Schnitte</translation>
    </message>
    <message>
        <source>Next Faces</source>
        <translation>Nächste Schnitte</translation>
    </message>
</context>
<context>
    <name>windows::FontFileReader</name>
    <message>
        <source>%L1 MB</source>
        <translation>%L1 MB</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: Datei existiert nicht</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: not a regular file; not opened</source>
        <translation>%1: keine reguläre Datei; nicht geöffnet</translation>
    </message>
    <message>
        <source>%1: a WOFF whose tables would inflate past %2; refused</source>
        <translation>%1: eine WOFF-Datei, deren Tabellen entpackt größer als %2 wären; abgelehnt</translation>
    </message>
    <message>
        <source>%1: not a font file</source>
        <translation>%1: keine Schriftdatei</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files in %1 were not fonts</source>
        <translation>
            <numerusform>%Ln Datei in %1 war keine Schrift</numerusform>
            <numerusform>%Ln Dateien in %1 waren keine Schriften</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files do not exist</source>
        <translation>
            <numerusform>%Ln Datei existiert nicht</numerusform>
            <numerusform>%Ln Dateien existieren nicht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files cannot be read</source>
        <translation>
            <numerusform>%Ln Datei kann nicht gelesen werden</numerusform>
            <numerusform>%Ln Dateien können nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not regular files and were not opened</source>
        <translation>
            <numerusform>%Ln Datei war keine reguläre Datei und wurde nicht geöffnet</numerusform>
            <numerusform>%Ln Dateien waren keine regulären Dateien und wurden nicht geöffnet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln WOFF files would inflate past %1 and were refused</source>
        <translation>
            <numerusform>%Ln WOFF-Datei wäre entpackt größer als %1 und wurde abgelehnt</numerusform>
            <numerusform>%Ln WOFF-Dateien wären entpackt größer als %1 und wurden abgelehnt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not fonts</source>
        <translation>
            <numerusform>%Ln Datei war keine Schrift</numerusform>
            <numerusform>%Ln Dateien waren keine Schriften</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders held files that were not fonts</source>
        <translation>
            <numerusform>%Ln Ordner enthielt Dateien, die keine Schriften waren</numerusform>
            <numerusform>%Ln Ordner enthielten Dateien, die keine Schriften waren</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, the first %2</source>
        <translation>%1, beginnend mit %2</translation>
    </message>
    <message>
        <source>Reading the files: %L1 of %L2</source>
        <translation>Dateien werden gelesen: %L1 von %L2</translation>
    </message>
</context>
<context>
    <name>windows::FontInstaller</name>
    <message>
        <source>%1 is installed</source>
        <translation>%1 ist installiert</translation>
    </message>
    <message>
        <source>Not installed: read from %1</source>
        <translation>Nicht installiert: gelesen aus %1</translation>
    </message>
    <message>
        <source>Installed for all users in %1</source>
        <translation>Für alle Benutzer installiert in %1</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, in %2</translation>
    </message>
    <message>
        <source>Replace the installed files with the new ones, keep both, or cancel?</source>
        <translation>Die installierten Dateien durch die neuen ersetzen, beide behalten oder abbrechen?</translation>
    </message>
    <message>
        <source>Keep both, or cancel?</source>
        <translation>Beide behalten oder abbrechen?</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>%1 installieren</translation>
    </message>
    <message>
        <source>These are installed already:

%1

%2</source>
        <translation>Diese sind bereits installiert:

%1

%2</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Fonts installed for all users are not replaced from here.</source>
        <translation>Für alle Benutzer installierte Schriften werden hier nicht ersetzt.</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>&amp;Beide behalten</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Move these files of %1 to the trash?

%2</source>
        <translation>Diese Dateien von %1 in den Papierkorb verschieben?

%2</translation>
    </message>
    <message>
        <source>&amp;Move to Trash</source>
        <translation>In den &amp;Papierkorb verschieben</translation>
    </message>
</context>
<context>
    <name>windows::FrmGlyphora</name>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Suchen…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Nächstes suchen</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>&amp;Vorheriges suchen</translation>
    </message>
    <message>
        <source>Show &amp;Only…</source>
        <translation>&amp;Filtern…</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>&amp;Größer</translation>
    </message>
    <message>
        <source>&amp;Smaller</source>
        <translation>&amp;Kleiner</translation>
    </message>
    <message>
        <source>&amp;Start-up Size</source>
        <translation>&amp;Normale Größe</translation>
    </message>
    <message>
        <source>&amp;Type Settings…</source>
        <translation>Schrifteins&amp;tellungen…</translation>
    </message>
    <message>
        <source>Previous Row</source>
        <translation>Vorherige Zeile</translation>
    </message>
    <message>
        <source>Next Row</source>
        <translation>Nächste Zeile</translation>
    </message>
    <message>
        <source>&amp;Copy Font Name</source>
        <translation>Schriftnamen &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;CSS</source>
        <translation>&amp;CSS</translation>
    </message>
    <message>
        <source>&amp;fontconfig Pattern</source>
        <translation>&amp;fontconfig-Muster</translation>
    </message>
    <message>
        <source>File &amp;Path</source>
        <translation>&amp;Dateipfad</translation>
    </message>
    <message>
        <source>Font &amp;Details…</source>
        <translation>Schrift&amp;details…</translation>
    </message>
    <message>
        <source>C&amp;haracters…</source>
        <translation>&amp;Zeichen…</translation>
    </message>
    <message>
        <source>Add to &amp;Shortlist</source>
        <translation>Zur &amp;Merkliste hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installieren</translation>
    </message>
    <message>
        <source>Install &amp;All Opened</source>
        <translation>Alle &amp;geöffneten installieren</translation>
    </message>
    <message>
        <source>&amp;Remove…</source>
        <translation>&amp;Entfernen…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Files are still being read; install once they are.</source>
        <translation>Die Dateien werden noch gelesen; bitte danach installieren.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Hintergr.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstr.</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>type your sample text here</source>
        <translation>Mustertext hier eingeben</translation>
    </message>
    <message>
        <source>Sample Text</source>
        <translation>Mustertext</translation>
    </message>
</context>
<context>
    <name>windows::FrmGlyphoraSplash</name>
    <message>
        <source>Enumerating Fonts ...</source>
        <translation>Schriften werden ermittelt…</translation>
    </message>
</context>
<context>
    <name>windows::NoteStrip</name>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Close notes</source>
        <translation>Hinweise schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>…and %n more</source>
        <translation>
            <numerusform>… und %n weiterer</numerusform>
            <numerusform>… und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>windows::SingleInstance</name>
    <message>
        <source>longer than %1 bytes</source>
        <translation>länger als %1 Bytes</translation>
    </message>
    <message>
        <source>not ended</source>
        <translation>nicht abgeschlossen</translation>
    </message>
    <message>
        <source>not a list of files</source>
        <translation>keine Liste von Dateien</translation>
    </message>
    <message>
        <source>more than %1 files</source>
        <translation>mehr als %1 Dateien</translation>
    </message>
    <message>
        <source>a startup id that is not one</source>
        <translation>eine ungültige Start-ID</translation>
    </message>
    <message>
        <source>a path that is not absolute</source>
        <translation>ein Pfad, der nicht absolut ist</translation>
    </message>
    <message>
        <source>the runtime folder&apos;s path is too long for a socket, so each start opens its own window</source>
        <translation>der Pfad des Laufzeitordners ist für einen Socket zu lang, daher öffnet jeder Start ein eigenes Fenster</translation>
    </message>
    <message>
        <source>the channel to a running window is locked; going on without</source>
        <translation>der Kanal zu einem laufenden Fenster ist gesperrt; es geht ohne ihn weiter</translation>
    </message>
    <message>
        <source>too many files, or too long a name, to hand to the running window; they open in a window of their own</source>
        <translation>zu viele Dateien oder ein zu langer Name für das laufende Fenster; sie werden in einem eigenen Fenster geöffnet</translation>
    </message>
    <message>
        <source>the running window&apos;s channel is another user&apos;s; not used</source>
        <translation>der Kanal des laufenden Fensters gehört einem anderen Benutzer; nicht verwendet</translation>
    </message>
    <message>
        <source>cannot listen for files from other starts: %1</source>
        <translation>auf Dateien anderer Starts kann nicht gewartet werden: %1</translation>
    </message>
    <message>
        <source>another user&apos;s process knocked on the channel; ignored</source>
        <translation>ein Prozess eines anderen Benutzers hat sich am Kanal gemeldet; ignoriert</translation>
    </message>
    <message>
        <source>a message from another start was ignored: %1</source>
        <translation>eine Nachricht eines anderen Starts wurde ignoriert: %1</translation>
    </message>
    <message>
        <source>longer than it says</source>
        <translation>länger als angegeben</translation>
    </message>
    <message>
        <source>a message from another start was ignored: cut short</source>
        <translation>eine Nachricht eines anderen Starts wurde ignoriert: vorzeitig abgebrochen</translation>
    </message>
</context>
<context>
    <name>windows::UnicodeFacts</name>
    <message>
        <source>unassigned</source>
        <translation>nicht zugewiesen</translation>
    </message>
</context>
<context>
    <name>windows::UserFonts</name>
    <message>
        <source>%1 is gone: it was moved or deleted after it was opened.</source>
        <translation>%1 ist nicht mehr da: Die Datei wurde nach dem Öffnen verschoben oder gelöscht.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a FIFO, socket or device); it was not copied.</source>
        <translation>%1 ist keine reguläre Datei (sondern ein FIFO, Socket oder Gerät) und wurde nicht kopiert.</translation>
    </message>
    <message>
        <source>%1 is not a font that can be installed.</source>
        <translation>%1 ist keine Schrift, die sich installieren lässt.</translation>
    </message>
    <message>
        <source>%1 is larger than any font, so it was not copied.</source>
        <translation>%1 ist größer als jede Schrift und wurde daher nicht kopiert.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>Der Ordner %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; Glyphora installs fonts only into a folder, not through a link.</source>
        <translation>%1 ist eine symbolische Verknüpfung; Glyphora installiert Schriften nur in einen Ordner, nicht über eine Verknüpfung.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Another Glyphora is installing or removing fonts just now; try again in a moment.</source>
        <translation>Ein anderes Glyphora installiert oder entfernt gerade Schriften; bitte gleich noch einmal versuchen.</translation>
    </message>
    <message>
        <source>The lock %1 cannot be made.</source>
        <translation>Die Sperrdatei %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 is installed already.</source>
        <translation>%1 ist bereits installiert.</translation>
    </message>
    <message>
        <source>%1 cannot be given a folder of its own.</source>
        <translation>Für %1 kann kein eigener Ordner angelegt werden.</translation>
    </message>
    <message>
        <source>Only your own fonts can be replaced.</source>
        <translation>Nur eigene Schriften können ersetzt werden.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2. Nothing was installed.</source>
        <translation>%1 kann nicht geschrieben werden: %2. Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash, so it was not replaced. Nothing was installed.</source>
        <translation>%1 kann nicht in den Papierkorb verschoben werden und wurde daher nicht ersetzt. Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not one of your own fonts, so it was not removed.</source>
        <translation>%1 gehört nicht zu den eigenen Schriften und wurde daher nicht entfernt.</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash.</source>
        <translation>%1 kann nicht in den Papierkorb verschoben werden.</translation>
    </message>
</context>
</TS>
