<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ns_zarn::FbxResourceConvertThread</name>
    <message>
        <source>These files were not imported:</source>
        <translation>These files were not imported:</translation>
    </message>
    <message>
        <source>These files were imported without something they hold:</source>
        <translation>These files were imported without something they hold:</translation>
    </message>
    <message>
        <source>Model Import</source>
        <translation>Model Import</translation>
    </message>
</context>
<context>
    <name>GamePrograms</name>
    <message>
        <source>Game Packer</source>
        <translation>Game Packer</translation>
    </message>
    <message>
        <source>The game packer stopped before it finished (%1). %2 is as it was before, or holds the whole new package.</source>
        <translation>The game packer stopped before it finished (%1). %2 is as it was before, or holds the whole new package.</translation>
    </message>
    <message>
        <source>The game was not packed:
%1</source>
        <translation>The game was not packed:
%1</translation>
    </message>
    <message>
        <source>%1 ended with the code %2</source>
        <translation>%1 ended with the code %2</translation>
    </message>
    <message>
        <source>The game was packed into %1.</source>
        <translation>The game was packed into %1.</translation>
    </message>
    <message>
        <source>Left out of the package:</source>
        <translation>Left out of the package:</translation>
    </message>
    <message>
        <source>the open project's folder</source>
        <translation>the open project's folder</translation>
    </message>
    <message>
        <source>the editor's own folder</source>
        <translation>the editor's own folder</translation>
    </message>
    <message>
        <source>The package %1 would take the place of %2, %3.

Choose another folder for the package.</source>
        <translation>The package %1 would take the place of %2, %3.

Choose another folder for the package.</translation>
    </message>
    <message>
        <source>The package %1 would lie inside %2, %3.

Choose a folder outside it for the package.</source>
        <translation>The package %1 would lie inside %2, %3.

Choose a folder outside it for the package.</translation>
    </message>
    <message>
        <source>The package %1 would take the place of a folder that holds %2, %3.

Choose another folder for the package.</source>
        <translation>The package %1 would take the place of a folder that holds %2, %3.

Choose another folder for the package.</translation>
    </message>
    <message>
        <source>The package %1 would lie inside the game's json folder %2, which the pack copies: the package would be copied into itself.

Choose a folder outside the project for the package.</source>
        <translation>The package %1 would lie inside the game's json folder %2, which the pack copies: the package would be copied into itself.

Choose a folder outside the project for the package.</translation>
    </message>
</context>
<context>
    <name>PropertyValueCheck</name>
    <message>
        <source>%1 is no whole number from %2 to %3.</source>
        <translation>%1 is no whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>%1 is past what a real number holds (from -3.4e38 to 3.4e38).</source>
        <translation>%1 is past what a real number holds (from -3.4e38 to 3.4e38).</translation>
    </message>
    <message>
        <source>A name cannot be empty.</source>
        <translation>A name cannot be empty.</translation>
    </message>
</context>
</TS>
