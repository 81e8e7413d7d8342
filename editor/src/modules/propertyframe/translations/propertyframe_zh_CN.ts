<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>EntityStaticPropertyEditor</name>
    <message>
        <source>Entity Name:</source>
        <translation>实体名称：</translation>
    </message>
    <message>
        <source>Zoom Scale:</source>
        <translation>缩放比例：</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>旋转：</translation>
    </message>
    <message>
        <source>Surround Switch</source>
        <translation>环绕开关</translation>
    </message>
    <message>
        <source>Shadow Switch</source>
        <translation>阴影开关</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Position：  </source>
        <translation>位置：  </translation>
    </message>
    <message>
        <source>X: </source>
        <translation>X： </translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>Z:</source>
        <translation>Z：</translation>
    </message>
</context>
<context>
    <name>EntityCameraPropertyEditor</name>
    <message>
        <source>Entity Name:</source>
        <translation>实体名称：</translation>
    </message>
    <message>
        <source>Camera Mode:</source>
        <translation>摄像机模式：</translation>
    </message>
    <message>
        <source>Tracked View</source>
        <translation>跟踪视角</translation>
    </message>
    <message>
        <source>Fixed View</source>
        <translation>固定视角</translation>
    </message>
    <message>
        <source>Game Rotate</source>
        <translation>游戏旋转</translation>
    </message>
    <message>
        <source>Fov Parameter:</source>
        <translation>视场角：</translation>
    </message>
    <message>
        <source>Clipping Plane</source>
        <translation>裁剪面</translation>
    </message>
    <message>
        <source>Max Far:</source>
        <translation>远裁剪：</translation>
    </message>
    <message>
        <source>Max Near:</source>
        <translation>近裁剪：</translation>
    </message>
    <message>
        <source>Perspectivity:</source>
        <translation>透视：</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>Z:</source>
        <translation>Z：</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>旋转：</translation>
    </message>
</context>
<context>
    <name>EntityLightPropertyEditor</name>
    <message>
        <source>Entity Name:</source>
        <translation>实体名称：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>强度：</translation>
    </message>
    <message>
        <source>Diffuse:</source>
        <translation>漫反射：</translation>
    </message>
    <message>
        <source>Specular:</source>
        <translation>镜面反射：</translation>
    </message>
    <message>
        <source>Light Attenuation :</source>
        <translation>光照衰减：</translation>
    </message>
    <message>
        <source>Spotlight Parameter:</source>
        <translation>聚光灯参数：</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>Z:</source>
        <translation>Z：</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>旋转：</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>红：</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>绿：</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>蓝：</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alpha：</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>范围：</translation>
    </message>
    <message>
        <source>Constant:</source>
        <translation>常数：</translation>
    </message>
    <message>
        <source>Linear:</source>
        <translation>线性：</translation>
    </message>
    <message>
        <source>Quadric:</source>
        <translation>二次：</translation>
    </message>
    <message>
        <source>Inside:</source>
        <translation>内角：</translation>
    </message>
    <message>
        <source>Outside:</source>
        <translation>外角：</translation>
    </message>
    <message>
        <source>Attenuation:</source>
        <translation>衰减：</translation>
    </message>
</context>
<context>
    <name>EntityPropertyEditor</name>
    <message>
        <source>StackedWidget</source>
        <translation>StackedWidget</translation>
    </message>
</context>
</TS>
