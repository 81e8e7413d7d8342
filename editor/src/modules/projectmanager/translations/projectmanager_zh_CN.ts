<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
