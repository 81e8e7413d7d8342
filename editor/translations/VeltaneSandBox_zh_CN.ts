<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VeltaneSandBoxWidget</name>
    <message>
        <source>Lumora</source>
        <translation>Lumora</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Placeholder main window: the panels and the world editor view take their places here when they land.</source>
        <translation>占位主窗口：各面板与世界编辑器视图完成后将在此就位。</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新建工程</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>打开工程</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存工程</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retracement</source>
        <translation>重做</translation>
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
        <translation>新建游戏工程</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Project name settings error, creating project failed!
 Please edit project properties and ensure no special character exist!</source>
        <translation>工程名称设置错误，创建工程失败！
 请修改工程属性，确保不含特殊字符！</translation>
    </message>
    <message>
        <source>Loading project...</source>
        <translation>正在加载工程...</translation>
    </message>
    <message>
        <source>Configurating project...</source>
        <translation>正在配置工程...</translation>
    </message>
    <message>
        <source>Copy script file failed: the project keeps its own 0.json and opens with it.</source>
        <translation>复制脚本文件失败：工程保留自己的 0.json 并以其打开。</translation>
    </message>
    <message>
        <source>Copy script file failed, creating project failed!
 Please edit project properties and ensure no special character exist!</source>
        <translation>复制脚本文件失败，创建工程失败！
 请修改工程属性，确保不含特殊字符！</translation>
    </message>
</context>
</TS>
