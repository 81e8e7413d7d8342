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
</TS>
