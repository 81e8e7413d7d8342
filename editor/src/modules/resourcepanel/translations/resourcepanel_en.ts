<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>MediaPlayer</name>
    <message>
        <source>MediaPlayer</source>
        <translation>Media Player</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
</context>
<context>
    <name>ResourceMaterialWidget</name>
    <message>
        <source>Resource &amp; Material Edit</source>
        <translation>Resource &amp; Material Edit</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>GameUIResource</source>
        <translation>Game UI</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Properties &lt;&lt;</source>
        <translation>Properties &lt;&lt;</translation>
    </message>
    <message>
        <source>Material Properties</source>
        <translation>Material Properties</translation>
    </message>
</context>
<context>
    <name>ns_zarn::MediaPlayer</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
</context>
<context>
    <name>ns_zarn::ResourceMaterialWidget</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>There isn't exist resource tab, please Select the resource tab and try again.</source>
        <translation>There is no resource tab to import into: please choose a resource tab and try again.</translation>
    </message>
    <message>
        <source>New Resource %1</source>
        <translation>New Resource %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Maybe some resource are used, and you confirm to do this?</source>
        <translation>Some of these resources may be in use. Do you want to go on?</translation>
    </message>
    <message>
        <source>Open Material Document</source>
        <translation>Import Models</translation>
    </message>
    <message>
        <source>Resource files(*.fbx)</source>
        <translation>FBX models (*.fbx)</translation>
    </message>
    <message>
        <source>Open Audio Files</source>
        <translation>Open Audio Files</translation>
    </message>
    <message>
        <source>Audio files(*.wav *.mp3);;All files(*.*)</source>
        <translation>Audio files (*.wav *.mp3);;All files (*.*)</translation>
    </message>
    <message>
        <source>Select Game UI Resource</source>
        <translation>Select Game UI Resource</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Properties &lt;&lt;</source>
        <translation>Properties &lt;&lt;</translation>
    </message>
    <message>
        <source>Properties &gt;&gt;</source>
        <translation>Properties &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>ns_zarn::ResourceImportMenu</name>
    <message>
        <source>Import Character</source>
        <translation>Import Character</translation>
    </message>
    <message>
        <source>Import Resource</source>
        <translation>Import Resource</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Import Audio</translation>
    </message>
    <message>
        <source>Import Particle System</source>
        <translation>Import Particle System</translation>
    </message>
    <message>
        <source>Import Effect System</source>
        <translation>Import Effect System</translation>
    </message>
    <message>
        <source>Import Game UI Resource</source>
        <translation>Import Game UI Resource</translation>
    </message>
    <message>
        <source>Actor</source>
        <translation>Actor</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Skill</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Equip</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>ns_zarn::MaterialPropertyTable</name>
    <message>
        <source>   Alpha测试</source>
        <translation>   Alpha Test</translation>
    </message>
    <message>
        <source>   Alpha混合</source>
        <translation>   Alpha Blending</translation>
    </message>
    <message>
        <source>   光线衰减</source>
        <translation>   Light Attenuation</translation>
    </message>
    <message>
        <source>   卡通渲染</source>
        <translation>   Toon Shading</translation>
    </message>
    <message>
        <source>   接受光照数量</source>
        <translation>   Number of Lights</translation>
    </message>
    <message>
        <source>   法线贴图</source>
        <translation>   Normal Map</translation>
    </message>
    <message>
        <source>   漫反射</source>
        <translation>   Diffuse</translation>
    </message>
    <message>
        <source>   环境光</source>
        <translation>   Ambient</translation>
    </message>
    <message>
        <source>   镜面反射</source>
        <translation>   Specular</translation>
    </message>
    <message>
        <source>   阴影</source>
        <translation>   Shadow</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Attribute Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Light number is not larger than 3.</source>
        <translation>A material takes at most 3 lights.</translation>
    </message>
    <message>
        <source>The normalmapping is checked, but the map image is not exist.</source>
        <translation>Normal mapping is on, but the normal map picture does not exist.</translation>
    </message>
</context>
<context>
    <name>InputParamDataDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Conversion Settings</translation>
    </message>
    <message>
        <source>Param </source>
        <translation>Model</translation>
    </message>
    <message>
        <source>  Shared Geo:</source>
        <translation>  Shared Geometry:</translation>
    </message>
    <message>
        <source>  Anim to Bind:</source>
        <translation>  Animation to Bind:</translation>
    </message>
    <message>
        <source>  Build Skel:   </source>
        <translation>  Build Skeleton:   </translation>
    </message>
    <message>
        <source>false</source>
        <translation>No</translation>
    </message>
    <message>
        <source>true</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Param::AnimSection</source>
        <translation>Animation Clip</translation>
    </message>
    <message>
        <source>  Anim Name:   </source>
        <translation>  Clip Name:   </translation>
    </message>
    <message>
        <source>  Anim Type:   </source>
        <translation>  Clip Type:   </translation>
    </message>
    <message>
        <source>INVALID_TYPE</source>
        <translation>None</translation>
    </message>
    <message>
        <source>SKELETON</source>
        <translation>Skeleton</translation>
    </message>
    <message>
        <source>POSE</source>
        <translation>Pose</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>Add</translation>
    </message>
</context>
</TS>
