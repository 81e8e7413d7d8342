<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>DataBase Editor</source>
        <translation>数据库编辑器</translation>
    </message>
</context>
<context>
    <name>DataBaseEditor</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>about:blank</source>
        <translation>about:blank</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>DataBaseEditorInterface</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The value was not written into element %1 of property %2 of object %3: the list holds %4 elements, and an element that far past its end is refused.</source>
        <translation>值未写入对象 %3 的属性 %2 的元素 %1：该列表只有 %4 个元素，超出其末尾这么远的元素不被接受。</translation>
    </message>
</context>
<context>
    <name>ns_zarn::DataBaseEditor</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The page script %1 of this window could not be loaded from %2: the window may lack what it adds.</source>
        <translation>此窗口的页面脚本 %1 无法从 %2 加载：窗口可能缺少该脚本提供的功能。</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Delete table</source>
        <translation>删除表</translation>
    </message>
    <message>
        <source>Delete the table &quot;%1&quot;? It holds no rows.</source>
        <translation>删除表“%1”？该表没有行。</translation>
    </message>
    <message>
        <source>Delete the table &quot;%1&quot; and its row?</source>
        <translation>删除表“%1”及其中的一行？</translation>
    </message>
    <message>
        <source>Delete the table &quot;%1&quot; and its %2 rows?</source>
        <translation>删除表“%1”及其中的 %2 行？</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>以及另外 %1 行</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>此操作无法撤销。</translation>
    </message>
    <message>
        <source>These lose their reference to what goes:</source>
        <translation>以下各项将失去对被删除内容的引用：</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>删除行</translation>
    </message>
    <message>
        <source>Delete the row &quot;%1&quot; of the table &quot;%2&quot;?</source>
        <translation>删除表“%2”中的行“%1”？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from %2 of &quot;%3&quot;?</source>
        <translation>从“%3”的%2中删除“%1”？</translation>
    </message>
</context>
</TS>
