<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CreateWallDialog</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>ns_zarn::CreateWallWidget</name>
    <message>
        <source>Please click the mouse onto the editor to create line,two points decide one line</source>
        <translation>请在编辑区点击鼠标画线，两点确定一条线</translation>
    </message>
    <message>
        <source>The wall must be a convex polygon, please decide a new point</source>
        <translation>墙体必须是凸多边形，请重新确定一个点</translation>
    </message>
</context>
</TS>
