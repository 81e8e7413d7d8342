<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>Create Way Points Group</source>
        <translation>New Way Point Group</translation>
    </message>
    <message>
        <source>Delete Entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Way Points Group</source>
        <translation>Delete Way Point Group</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResourceManageWidget</name>
    <message>
        <source>资源管理器</source>
        <translation>Scene Entities</translation>
    </message>
    <message>
        <source>Static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Particle Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect 2D</source>
        <translation>2D Effect</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Way Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneEntityManagerStackedWidget</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneEntityManagerTreeWidget</name>
    <message>
        <source>TargetName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TargetGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneWayPointTreeWidget</name>
    <message>
        <source>Unclassified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Way Points Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BattleEntityManagerTabWidget</name>
    <message>
        <source>Battle Entity</source>
        <translation>Battle Entities</translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ns_zarn::SceneEntityManagerTreeWidget</name>
    <message>
        <source>TargetName</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>TargetGroup</source>
        <translation>Group</translation>
    </message>
</context>
<context>
    <name>ns_zarn::SceneWayPointTreeWidget</name>
    <message>
        <source>Way Points Group</source>
        <translation>Way Point Group</translation>
    </message>
</context>
</TS>
