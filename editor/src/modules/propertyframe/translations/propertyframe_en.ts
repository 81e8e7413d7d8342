<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>EntityStaticPropertyEditor</name>
    <message>
        <source>Entity Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Scale:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surround Switch</source>
        <translation>Runtime Physics</translation>
    </message>
    <message>
        <source>Shadow Switch</source>
        <translation>Baked into Light Maps</translation>
    </message>
    <message>
        <source>Position：  </source>
        <translation>Position:</translation>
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
        <translation>Rotates in Game</translation>
    </message>
    <message>
        <source>Fov Parameter:</source>
        <translation>Field of View:</translation>
    </message>
    <message>
        <source>Clipping Plane</source>
        <translation>Clipping Planes</translation>
    </message>
    <message>
        <source>Max Far:</source>
        <translation>Far Distance:</translation>
    </message>
    <message>
        <source>Max Near:</source>
        <translation>Near Distance:</translation>
    </message>
    <message>
        <source>Perspectivity:</source>
        <translation>Perspective:</translation>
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
        <translation>Light Attenuation:</translation>
    </message>
    <message>
        <source>Spotlight Parameter:</source>
        <translation>Spotlight Angles:</translation>
    </message>
    <message>
        <source>Quadric:</source>
        <translation>Quadratic:</translation>
    </message>
    <message>
        <source>Inside:</source>
        <translation>Inner:</translation>
    </message>
    <message>
        <source>Outside:</source>
        <translation>Outer:</translation>
    </message>
</context>
</TS>
