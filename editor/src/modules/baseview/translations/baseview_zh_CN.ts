<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>EditToolResManageWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Tool</source>
        <translation>编辑工具</translation>
    </message>
    <message>
        <source>Resource Material</source>
        <translation>资源材质</translation>
    </message>
</context>
<context>
    <name>ParticleParameterEmitterWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape/Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width       </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emitter Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emission Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneResManageWidget</name>
    <message>
        <source>DockWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Manager</source>
        <translation>场景管理器</translation>
    </message>
    <message>
        <source>Resource Browser</source>
        <translation>资源浏览器</translation>
    </message>
</context>
<context>
    <name>ns_zarn::PendingPanel</name>
    <message>
        <source>This panel is not available yet.</source>
        <translation>此面板尚不可用。</translation>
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
        <source>Battle</source>
        <translation>战斗</translation>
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
</context>
<context>
    <name>SceneEntityManagerTreeWidget</name>
    <message>
        <source>TargetName</source>
        <translation>目标名称</translation>
    </message>
    <message>
        <source>TargetGroup</source>
        <translation>目标分组</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>属性...</translation>
    </message>
</context>
<context>
    <name>SceneWayPointTreeWidget</name>
    <message>
        <source>Unclassified</source>
        <translation>未分类</translation>
    </message>
    <message>
        <source>Way Points Group</source>
        <translation>路点组</translation>
    </message>
</context>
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
</context>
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
</context>
<context>
    <name>EditToolResource</name>
    <message>
        <source>Indoor Tools</source>
        <translation>室内工具</translation>
    </message>
    <message>
        <source>Outdoor Tools</source>
        <translation>室外工具</translation>
    </message>
    <message>
        <source>Entity Property Editor</source>
        <translation>实体属性编辑器</translation>
    </message>
</context>
</TS>
