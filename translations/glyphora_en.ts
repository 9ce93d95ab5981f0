<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>rows::FindField</name>
    <message numerus="yes">
        <source>%Ln matches</source>
        <translation>
            <numerusform>%Ln match</numerusform>
            <numerusform>%Ln matches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hidden by Show only: %Ln matches</source>
        <translation>
            <numerusform>Hidden by Show only: %Ln match</numerusform>
            <numerusform>Hidden by Show only: %Ln matches</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rows::ShowOnlyBar</name>
    <message numerus="yes">
        <source>%1 of %2 fonts</source>
        <extracomment>%1 fonts shown of %2 in all; the plural agrees with %2.</extracomment>
        <translation>
            <numerusform>%1 of %2 font</numerusform>
            <numerusform>%1 of %2 fonts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 fonts have %3</source>
        <extracomment>%1 fonts shown of %2 in all have the characters %3; the plural agrees with %1.</extracomment>
        <translation>
            <numerusform>%1 of %2 fonts has %3</numerusform>
            <numerusform>%1 of %2 fonts have %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 on the shortlist are installed</source>
        <extracomment>%1 installed of %2 on the shortlist; the plural agrees with %1.</extracomment>
        <translation>
            <numerusform>%1 of %2 on the shortlist is installed</numerusform>
            <numerusform>%1 of %2 on the shortlist are installed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rows::TagPainter</name>
    <message numerus="yes">
        <source>%1 · %Ln styles</source>
        <translation>
            <numerusform>%1 · %Ln style</numerusform>
            <numerusform>%1 · %Ln styles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>windows::CharactersWindow</name>
    <message numerus="yes">
        <source>%Ln characters found</source>
        <translation>
            <numerusform>%Ln character found</numerusform>
            <numerusform>%Ln characters found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters found; not in this font (%L1): %2</source>
        <translation>
            <numerusform>%Ln character found; not in this font (%L1): %2</numerusform>
            <numerusform>%Ln characters found; not in this font (%L1): %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln character</numerusform>
            <numerusform>%Ln characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln glyphs</source>
        <translation>
            <numerusform>%Ln glyph</numerusform>
            <numerusform>%Ln glyphs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>windows::FontDetailsWaterfall</name>
    <message numerus="yes">
        <source>Sample at %n sizes</source>
        <translation>
            <numerusform>Sample at %n size</numerusform>
            <numerusform>Sample at %n sizes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>windows::FontFileReader</name>
    <message numerus="yes">
        <source>%Ln files in %1 were not fonts</source>
        <translation>
            <numerusform>%Ln file in %1 was not a font</numerusform>
            <numerusform>%Ln files in %1 were not fonts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files do not exist</source>
        <translation>
            <numerusform>%Ln file does not exist</numerusform>
            <numerusform>%Ln files do not exist</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files cannot be read</source>
        <translation>
            <numerusform>%Ln file cannot be read</numerusform>
            <numerusform>%Ln files cannot be read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not regular files and were not opened</source>
        <translation>
            <numerusform>%Ln file was not a regular file and was not opened</numerusform>
            <numerusform>%Ln files were not regular files and were not opened</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln WOFF files would inflate past %1 and were refused</source>
        <translation>
            <numerusform>%Ln WOFF file would inflate past %1 and was refused</numerusform>
            <numerusform>%Ln WOFF files would inflate past %1 and were refused</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not fonts</source>
        <translation>
            <numerusform>%Ln file was not a font</numerusform>
            <numerusform>%Ln files were not fonts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders held files that were not fonts</source>
        <translation>
            <numerusform>%Ln folder held files that were not fonts</numerusform>
            <numerusform>%Ln folders held files that were not fonts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>windows::NoteStrip</name>
    <message numerus="yes">
        <source>…and %n more</source>
        <translation>
            <numerusform>…and %n more</numerusform>
            <numerusform>…and %n more</numerusform>
        </translation>
    </message>
</context>
</TS>
