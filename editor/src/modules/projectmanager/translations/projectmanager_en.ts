<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ProjectSaving</name>
    <message>
        <source>the project's documents could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the resource script could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project was not saved completely. These files could not be written:

%1

They keep what they held before; your changes are still in the editor. Save again once what each line names is mended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be saved. These files could not be written:

%1

The changes that are not in them are lost if you go on.
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ns_zarn::ProjectManager</name>
    <message>
        <source>New Game Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project name settings error, creating project failed!
 Please edit project properties and ensure no special character exist!</source>
        <translation>The project could not be created: its name could not be written into its settings.
Please choose a name without special characters.</translation>
    </message>
    <message>
        <source>Loading project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurating project...</source>
        <translation>Configuring project...</translation>
    </message>
    <message>
        <source>Copy script file failed: the project keeps its own 0.json and opens with it.</source>
        <translation>The script file could not be copied: the project keeps its own 0.json and opens with it.</translation>
    </message>
    <message>
        <source>Copy script file failed, creating project failed!
 Please edit project properties and ensure no special character exist!</source>
        <translation>The project could not be created: its script files could not be copied.
Please choose a name without special characters.</translation>
    </message>
    <message>
        <source>New Game Project</source>
        <comment>the caption of the dialog that opens a project</comment>
        <translation>Open Game Project</translation>
    </message>
    <message>
        <source>Close the project without them?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
