<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>DataBase Editor</source>
        <translation>Database Editor</translation>
    </message>
</context>
</TS>
