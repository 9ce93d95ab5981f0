<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
