<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>VeltaneSandBoxWidget</name>
    <message>
        <source>Lumora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placeholder main window: the panels and the world editor view take their places here when they land.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retracement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurating project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy script file failed: the project keeps its own 0.json and opens with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy script file failed, creating project failed!
 Please edit project properties and ensure no special character exist!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
