<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
