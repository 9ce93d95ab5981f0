<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>FontRows</name>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No font matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample size %1 pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to the shortlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed from the shortlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontRows::Parts</name>
    <message>
        <source>%1 pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A collection cannot be named so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the collection “%1”?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to &amp;Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Collection…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick a condition first: a smart collection keeps the conditions of the bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collections (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collections (*.json);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be imported: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::LabelAccessible</name>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rows</name>
    <message>
        <source>Thin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra Condensed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Condensed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condensed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi Condensed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra Expanded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rows::FindField</name>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only names containing the find text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden by Show only: 1 match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden by Show only: %1 matches</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rows::Narrowing</name>
    <message>
        <source>%1: %2 missing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rows::RowActions</name>
    <message>
        <source>This font cannot draw the sample text: it shows its own script, in grey.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This face has no %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove from Shortlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to &amp;Shortlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rows::ShowOnlyBar</name>
    <message>
        <source>Show only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws the sample text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has the features set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the shortlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has the characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened from files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters the fonts have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 fonts has %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 fonts have %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, checking %2 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2 of %3 on the shortlist are installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sans serif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slab serif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script and handwriting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display and decorative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols and icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show each font&apos;s own script where it cannot draw the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show near misses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also fonts that lack up to %1 characters of the language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One row per family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lightest weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boldest weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narrowest width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widest width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight and width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight and width: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as Collection…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (smart)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rows::TagPainter</name>
    <message>
        <source>%1 · 1 style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the shortlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a collection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>samples::SampleHandlers</name>
    <message>
        <source>Background Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Text Colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>samples::TypePanel</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Held at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, some held</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stylistic set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>typeset::FontDetails</name>
    <message>
        <source>not a format FreeType knows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends too soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a table is broken or missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file has no face with that number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeType error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instance %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is empty or not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be opened as a font: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is cut short: these tables end past its end and could not be read whole: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeType would not start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>typeset::TypeSettings</name>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optical size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard ligatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contextual alternates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discretionary ligatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small capitals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capitals to small capitals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old-style figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lining figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabular figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportional figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slashed zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case-sensitive forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stylistic set %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>windows</name>
    <message>
        <source>%1 is gone: it was moved or deleted after it was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file (a FIFO, socket or device); it was not copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a font that can be installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than any font, so it was not copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a symbolic link; Glyphora installs fonts only into a folder, not through a link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Glyphora is installing or removing fonts just now; try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock %1 cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is installed already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be given a folder of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only your own fonts can be replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2. Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash, so it was not replaced. Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not one of your own fonts, so it was not removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>windows::CharacterGridModel</name>
    <message>
        <source>, not in this font</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>windows::CharacterPreview</name>
    <message>
        <source>Character</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>windows::CharactersWindow</name>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find by name, U+20AC, U+0600..U+06FF or pasted text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell &amp;size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;whole blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show whole blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show every character of each block, what the font lacks as hollow cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Code &amp;Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;HTML Entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Append to Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Fonts With This Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Fonts With &amp;All of These</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Larger Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Smaller Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Fonts With All of These</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glyph:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 character found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 characters found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; not in this font (%L1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No block — %L1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %L2 of %L3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: missing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %L2 characters, %L3 glyphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in this font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font&apos;s file can no longer be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 px at %2 pt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>windows::CommandLine</name>
    <message>
        <source>style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>widget style, such as Fusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>style sheet to apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name[:options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>platform plugin, such as xcb, wayland or offscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder to look for platform plugins in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>platform theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>further plugin to load, such as evdevmouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X display to use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geometry of the main window, as in 576x385+0+0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>title of the main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>icon of the main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X11 resource name of the windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>session to restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X11 visual to use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lays the window out right to left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prints how many widgets were made, on exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>talks to the X server synchronously, for debugging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never grabs the mouse or keyboard, for debugging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grabs them even under a debugger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loads the testability plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port:n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QML debugging</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>windows::FontDetailsWaterfall</name>
    <message numerus="yes">
        <source>Sample at %n sizes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This face could not be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>windows::FontDetailsWindow</name>
    <message>
        <source>%1: %2 to %3, default %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face in file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glyphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Named instances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Details: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;haracters…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also listed as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No face of this family is listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, face %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, no version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: the one applications get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, file %L2 of %L3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 to %L2 of %L3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faces shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Faces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Faces</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>windows::FontFileReader</name>
    <message>
        <source>%L1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a regular file; not opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a WOFF whose tables would inflate past %2; refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a font file</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln files in %1 were not fonts</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files do not exist</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files cannot be read</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not regular files and were not opened</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln WOFF files would inflate past %1 and were refused</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not fonts</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders held files that were not fonts</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, the first %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the files: %L1 of %L2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>windows::FontInstaller</name>
    <message>
        <source>%1 is installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not installed: read from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed for all users in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the installed files with the new ones, keep both, or cancel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep both, or cancel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are installed already:

%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts installed for all users are not replaced from here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move these files of %1 to the trash?

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>windows::FrmGlyphora</name>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Only…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start-up Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Font Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;fontconfig Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &amp;Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font &amp;Details…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;haracters…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to &amp;Shortlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install &amp;All Opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files are still being read; install once they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type your sample text here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>windows::FrmGlyphoraSplash</name>
    <message>
        <source>Enumerating Fonts ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>windows::NoteStrip</name>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>…and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>windows::SingleInstance</name>
    <message>
        <source>longer than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a list of files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a startup id that is not one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a path that is not absolute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the runtime folder&apos;s path is too long for a socket, so each start opens its own window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the channel to a running window is locked; going on without</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many files, or too long a name, to hand to the running window; they open in a window of their own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running window&apos;s channel is another user&apos;s; not used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot listen for files from other starts: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another user&apos;s process knocked on the channel; ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a message from another start was ignored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longer than it says</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a message from another start was ignored: cut short</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>windows::UnicodeFacts</name>
    <message>
        <source>unassigned</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
