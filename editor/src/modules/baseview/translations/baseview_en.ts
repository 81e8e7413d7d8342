<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>EditToolResManageWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource Material</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource Browser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ns_zarn::PendingPanel</name>
    <message>
        <source>This panel is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResourceManageWidget</name>
    <message>
        <source>Static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Particle Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect 2D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Way Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneEntityManagerStackedWidget</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneEntityManagerTreeWidget</name>
    <message>
        <source>TargetName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TargetGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneWayPointTreeWidget</name>
    <message>
        <source>Unclassified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Way Points Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Create Way Points Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Way Points Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BattleEntityManagerTabWidget</name>
    <message>
        <source>Battle Entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntityStaticPropertyEditor</name>
    <message>
        <source>Entity Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surround Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Switch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntityCameraPropertyEditor</name>
    <message>
        <source>Entity Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracked View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fov Parameter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipping Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Far:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Near:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspectivity:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntityLightPropertyEditor</name>
    <message>
        <source>Entity Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffuse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Attenuation :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spotlight Parameter:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditToolResource</name>
    <message>
        <source>Indoor Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdoor Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity Property Editor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
