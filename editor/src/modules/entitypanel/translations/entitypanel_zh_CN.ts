<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Create Way Points Group</source>
        <translation>创建路点组</translation>
    </message>
    <message>
        <source>Delete Entity</source>
        <translation>删除实体</translation>
    </message>
    <message>
        <source>Delete Way Points Group</source>
        <translation>删除路点组</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>属性...</translation>
    </message>
</context>
<context>
    <name>ResourceManageWidget</name>
    <message>
        <source>Static</source>
        <translation>静态</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Particle Effect</source>
        <translation>粒子特效</translation>
    </message>
    <message>
        <source>Effect 2D</source>
        <translation>2D 特效</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>起始点</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发器</translation>
    </message>
    <message>
        <source>Air Wall</source>
        <translation>空气墙</translation>
    </message>
    <message>
        <source>Way Point</source>
        <translation>路点</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>资源管理器</source>
        <translation>资源管理器</translation>
    </message>
</context>
<context>
    <name>SceneEntityManagerStackedWidget</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>StackedWidget</source>
        <translation>StackedWidget</translation>
    </message>
</context>
<context>
    <name>BattleEntityManagerTabWidget</name>
    <message>
        <source>Battle Entity</source>
        <translation>战斗实体</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>TabWidget</source>
        <translation>TabWidget</translation>
    </message>
</context>
<context>
    <name>ns_zarn::ResourceManageWidget</name>
    <message>
        <source>Battle</source>
        <translation>战斗</translation>
    </message>
</context>
<context>
    <name>ns_zarn::SceneEntityManagerTreeWidget</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>属性...</translation>
    </message>
    <message>
        <source>TargetName</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>TargetGroup</source>
        <translation>分组</translation>
    </message>
</context>
<context>
    <name>ns_zarn::SceneWayPointTreeWidget</name>
    <message>
        <source>Unclassified</source>
        <translation>未分类</translation>
    </message>
    <message>
        <source>Way Points Group</source>
        <translation>路点组</translation>
    </message>
</context>
</TS>
