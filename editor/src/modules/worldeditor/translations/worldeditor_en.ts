<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CreateWallDialog</name>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>自由绘制</source>
        <translation>Free Drawing</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
</context>
</TS>
