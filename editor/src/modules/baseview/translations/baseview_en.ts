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
        <translation>Resources</translation>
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
        <translation>Scenes and Entities</translation>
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
    <name>SceneManageWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Scene Manager</source>
        <translation>Common Scenes</translation>
    </message>
    <message>
        <source>Battle Scene Manager</source>
        <translation>Battle Scenes</translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ns_zarn::SceneManageWidget</name>
    <message>
        <source>warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Are you sure to leave Battle Scene?</source>
        <translation>Do you want to leave the battle scenes?</translation>
    </message>
</context>
<context>
    <name>CreateBattleSceneDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Create Battle Scene</translation>
    </message>
    <message>
        <source>Select Scene:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ns_zarn::CreateBattleSceneDialog</name>
    <message>
        <source>Create Battle Scene Dialog</source>
        <translation>Create Battle Scene</translation>
    </message>
    <message>
        <source>Name is Empty, Please input Battle Name.</source>
        <translation>The name is empty: please enter the battle&apos;s name.</translation>
    </message>
    <message>
        <source>There is no Scene now, Please create scene first.</source>
        <translation>There is no scene yet: please create a scene first.</translation>
    </message>
</context>
<context>
    <name>ns_zarn::BattleManagerTreeWidget</name>
    <message>
        <source>Battle Scene Manager</source>
        <translation>Battle Scenes</translation>
    </message>
    <message>
        <source>Battle Classify Name</source>
        <translation>Battle Folder Name</translation>
    </message>
    <message>
        <source>Classify Name:</source>
        <translation>Folder name:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Battle Management</source>
        <translation>Battle Scenes</translation>
    </message>
    <message>
        <source>New Battle Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Battle Classify</source>
        <translation>New Battle Folder</translation>
    </message>
    <message>
        <source>Battle Setting</source>
        <translation>Battle Settings</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Battle Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Way Points Group</source>
        <translation>New Way Point Group</translation>
    </message>
    <message>
        <source>Delete Entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Way Points Group</source>
        <translation>Delete Way Point Group</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IndoorSceneEditorDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Scene Editor</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scenename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lenght of Side:</source>
        <translation>Length of Side:</translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Template:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Light:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terrian Settings</source>
        <translation>Terrain Settings</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>129</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>257</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>513</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1025</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2049</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fog Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneParameterEditorDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Scene Parameters</translation>
    </message>
    <message>
        <source>  Wall  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Number</source>
        <translation>Number of Lights</translation>
    </message>
    <message>
        <source>  Floor  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Terrain  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Advanced Options </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Fog  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  DOF  </source>
        <translation>  Depth of Field  </translation>
    </message>
    <message>
        <source>Near Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Far Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Far Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR/BLOOM CONTROL  </source>
        <translation>HDR and Bloom  </translation>
    </message>
    <message>
        <source>HDR </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSAO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLOOM</source>
        <translation>Bloom</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ns_zarn::IndoorSceneEditorDialog</name>
    <message>
        <source>Grass-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brick-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brick-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brick-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brick-4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grass-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Editor Dialog</source>
        <translation>Scene Editor</translation>
    </message>
    <message>
        <source>Input size range (1 ~ 1000).</source>
        <translation>Enter a size from 1 to 1000.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input size range (1 ~ 100).</source>
        <translation>Enter a size from 1 to 100.</translation>
    </message>
    <message>
        <source>Room Style 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Style 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Style 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Style 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Style 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The terrain precision not larger than the %1</source>
        <translation>The terrain precision cannot be larger than %1.</translation>
    </message>
    <message>
        <source>You don&apos;t input all of the param!</source>
        <translation>Please fill in every field.</translation>
    </message>
    <message>
        <source>The terrain precision must lie between %1 and %2!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ns_zarn::SceneManagerTreeWidget</name>
    <message>
        <source>Scene Management</source>
        <translation>Common Scenes</translation>
    </message>
    <message>
        <source>Common Scene Manager</source>
        <translation>Common Scenes</translation>
    </message>
    <message>
        <source>New Indoor  Scene...</source>
        <translation>New Indoor Scene...</translation>
    </message>
    <message>
        <source>New Outdoor Scene...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indoor  Scene...</source>
        <translation>Indoor Scene...</translation>
    </message>
    <message>
        <source>Outdoor Scene...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Scene...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Parameter Editor...</source>
        <translation>Scene Parameters...</translation>
    </message>
    <message>
        <source>Set As StartScene</source>
        <translation>Set as Start Scene</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Setting...</source>
        <translation>Scene Settings...</translation>
    </message>
    <message>
        <source>New Indoor Scene Editor</source>
        <translation>New Indoor Scene</translation>
    </message>
    <message>
        <source>New Outdoor Scene Editor</source>
        <translation>New Outdoor Scene</translation>
    </message>
    <message>
        <source>INDOOR</source>
        <translation>Indoor</translation>
    </message>
    <message>
        <source>OUTDOOR</source>
        <translation>Outdoor</translation>
    </message>
    <message>
        <source>Edit Outdoor Scene Editor</source>
        <translation>Edit Outdoor Scene</translation>
    </message>
    <message>
        <source>Indoor Scene Parameter Editor</source>
        <translation>Indoor Scene Parameters</translation>
    </message>
    <message>
        <source>Outdoor Scene Parameter Editor</source>
        <translation>Outdoor Scene Parameters</translation>
    </message>
    <message>
        <source>Edit Indoor Scene Editor</source>
        <translation>Edit Indoor Scene</translation>
    </message>
</context>
<context>
    <name>ns_zarn::SceneParameterEditorDialog</name>
    <message>
        <source>Fog Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOF Far Depth is less than DOF Near Depth, please input DOF Far Depth Again!</source>
        <translation>The far depth of field is less than the near one: please enter the far depth again.</translation>
    </message>
    <message>
        <source>Scene Parameter Editor</source>
        <translation>Scene Parameters</translation>
    </message>
    <message>
        <source>A material of the scene could not be saved; its shadow and light number are changed in the view only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResourceManageWidget</name>
    <message>
        <source>资源管理器</source>
        <translation>Scene Entities</translation>
    </message>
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
        <translation>2D Effect</translation>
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
    <name>BattleEntityManagerTabWidget</name>
    <message>
        <source>Battle Entity</source>
        <translation>Battle Entities</translation>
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
<context>
    <name>IndoorEditorAction</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Blueprint  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Wall &amp; Floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to choose a floor texture of the material library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to choose a wall texture of the material library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Floor Setting </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Texture Size：</source>
        <translation>Texture Tile Size:</translation>
    </message>
    <message>
        <source>Number Between 0 And 1000.</source>
        <translation>A number from 0 to 1000.</translation>
    </message>
    <message>
        <source>  Wall Setting </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>  Environment Light  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Red:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Green:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Blue:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ns_zarn::IndoorEditorAction</name>
    <message>
        <source>Indoor Editor</source>
        <translation>Indoor Tools</translation>
    </message>
    <message>
        <source>Set Environment Light: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Wall Material: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Floor Material: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Wall Title Size: %1</source>
        <translation>Set Wall Tile Size: %1</translation>
    </message>
    <message>
        <source>Set Wall Height: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Floor Size: %1</source>
        <translation>Set Floor Tile Size: %1</translation>
    </message>
    <message>
        <source>Set Indoor Environment RGB:(%1,%2,%3)</source>
        <translation>Set Environment Light RGB: (%1, %2, %3)</translation>
    </message>
    <message>
        <source>Show Draw Wall Dialog.</source>
        <translation>Wall design dialog shown.</translation>
    </message>
</context>
<context>
    <name>OutdoorLightSkyBoxWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SkyBox Settings</source>
        <translation>Sky Box Settings</translation>
    </message>
    <message>
        <source>Outer SkyBox</source>
        <translation>Outer Sky Box</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Sky_day</source>
        <translation>Day Sky</translation>
    </message>
    <message>
        <source>Sky_dusk</source>
        <translation>Dusk Sky</translation>
    </message>
    <message>
        <source>Sky_night</source>
        <translation>Night Sky</translation>
    </message>
    <message>
        <source>Add SkyBox</source>
        <translation>Add Sky Box</translation>
    </message>
    <message>
        <source>Edit SkyBox</source>
        <translation>Edit Sky Box</translation>
    </message>
    <message>
        <source>Height：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AntiClockWise</source>
        <translation>Anticlockwise</translation>
    </message>
    <message>
        <source>ClockWise</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner SkyBox</source>
        <translation>Inner Sky Box</translation>
    </message>
    <message>
        <source>Light Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  环境光  </source>
        <translation>  Environment Light  </translation>
    </message>
    <message>
        <source> 红：</source>
        <translation> Red:</translation>
    </message>
    <message>
        <source> 绿：</source>
        <translation> Green:</translation>
    </message>
    <message>
        <source> 蓝：</source>
        <translation> Blue:</translation>
    </message>
    <message>
        <source>  LensFlare  </source>
        <translation>  Lens Flare  </translation>
    </message>
</context>
<context>
    <name>ns_zarn::OutdoorLightSkyBoxWidget</name>
    <message>
        <source>NONE</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Sky_day</source>
        <translation>Day Sky</translation>
    </message>
    <message>
        <source>Sky_dusk</source>
        <translation>Dusk Sky</translation>
    </message>
    <message>
        <source>Sky_night</source>
        <translation>Night Sky</translation>
    </message>
    <message>
        <source>AntiClockWise</source>
        <translation>Anticlockwise</translation>
    </message>
    <message>
        <source>ClockWise</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkyBoxSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Sky Box</translation>
    </message>
    <message>
        <source>SkyBox Name:</source>
        <translation>Sky Box Name:</translation>
    </message>
    <message>
        <source>Material Texture Settings</source>
        <translation>Face Pictures</translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ns_zarn::SkyBoxSettingsDialog</name>
    <message>
        <source>The skybox name is can not empty, please input the name.</source>
        <translation>The sky box needs a name: please enter one.</translation>
    </message>
    <message>
        <source>Redefined</source>
        <translation>Name in Use</translation>
    </message>
    <message>
        <source>This name is defined already, please change another.</source>
        <translation>This name is already in use: please choose another one.</translation>
    </message>
    <message>
        <source>The skybox image must not be empty.</source>
        <translation>Every face of the sky box needs a picture.</translation>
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
<context>
    <name>OutdoorEditorWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Texture</source>
        <translation>Terrain Textures</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Terrain Sculpting</translation>
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment LightSkyBox</source>
        <translation>Sky Box and Environment Light</translation>
    </message>
</context>
<context>
    <name>ns_zarn::OutdoorEditorWidget</name>
    <message>
        <source>Outdoor Eidtor</source>
        <translation>Outdoor Tools</translation>
    </message>
</context>
<context>
    <name>OutdoorMaterialEditWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作：</source>
        <translation>Action:</translation>
    </message>
    <message>
        <source>Add Material Texture</source>
        <translation>Add Texture</translation>
    </message>
    <message>
        <source>Remove Material Texture</source>
        <translation>Remove Texture</translation>
    </message>
    <message>
        <source>喷头设置：</source>
        <translation>Brush:</translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>材质纹理选择区：</source>
        <translation>Textures:</translation>
    </message>
    <message>
        <source>Selected Material Texture： </source>
        <translation>Selected Textures:</translation>
    </message>
    <message>
        <source>Spare Material Texture：</source>
        <translation>Spare Textures:</translation>
    </message>
</context>
<context>
    <name>ns_zarn::OutdoorMaterialEditWidget</name>
    <message>
        <source>Update Terrain: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Current Action: Add.</source>
        <translation>Texture action: add.</translation>
    </message>
    <message>
        <source>Material Current Action: Remove.</source>
        <translation>Texture action: remove.</translation>
    </message>
    <message>
        <source>Material Current Selected: %1.</source>
        <translation>Texture chosen: %1.</translation>
    </message>
    <message>
        <source>Material Current Brush: %1</source>
        <translation>Texture brush: %1</translation>
    </message>
    <message>
        <source>Material Brush Size: %1</source>
        <translation>Texture brush size: %1</translation>
    </message>
    <message>
        <source>Material Brush Speed: %1</source>
        <translation>Texture brush speed: %1</translation>
    </message>
</context>
<context>
    <name>OutdoorPullMountainWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  动作  </source>
        <translation>  Action  </translation>
    </message>
    <message>
        <source>Mountain Rise Action</source>
        <translation>Raise</translation>
    </message>
    <message>
        <source>Mountain Reduce Action</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>Mountain Smooth Action</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Mountain Align Action</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Mountain Dig Action</source>
        <translation>Dig</translation>
    </message>
    <message>
        <source>Mountain Wave Action </source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  动作参数  </source>
        <translation>  Parameters  </translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>挖地高度：</source>
        <translation>Dig depth:</translation>
    </message>
    <message>
        <source>-10</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ns_zarn::OutdoorPullMountainWidget</name>
    <message>
        <source>Select Pull Mountain Operate: Rise</source>
        <translation>Sculpting: raise</translation>
    </message>
    <message>
        <source>Select Pull Mountain Operate: Reduce</source>
        <translation>Sculpting: lower</translation>
    </message>
    <message>
        <source>Select Pull Mountain Operate: Smooth</source>
        <translation>Sculpting: smooth</translation>
    </message>
    <message>
        <source>Select Pull Mountain Operate: Align</source>
        <translation>Sculpting: level</translation>
    </message>
    <message>
        <source>Select Pull Mountain Operate: Wave</source>
        <translation>Sculpting: wave</translation>
    </message>
    <message>
        <source>Set Dig Depth :%1</source>
        <translation>Dig depth: %1</translation>
    </message>
    <message>
        <source>Set Align Height :%1</source>
        <translation>Level height: %1</translation>
    </message>
    <message>
        <source>Brush Speed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush Size: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutdoorPenShapeStyleWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  喷头形状选择区: </source>
        <translation>  Brush shape: </translation>
    </message>
    <message>
        <source>Brush Shape is Ring</source>
        <translation>Ring Brush</translation>
    </message>
    <message>
        <source>Brush Shape is Square</source>
        <translation>Square Brush</translation>
    </message>
    <message>
        <source>Brush Shape is Diamond</source>
        <translation>Diamond Brush</translation>
    </message>
    <message>
        <source>  喷头风格选择区: </source>
        <translation>  Brush style: </translation>
    </message>
    <message>
        <source>Brush Style is Solid</source>
        <translation>Solid Brush</translation>
    </message>
    <message>
        <source>实心</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Brush Style is Paint</source>
        <translation>Hollow Brush</translation>
    </message>
    <message>
        <source>空心</source>
        <translation>Hollow</translation>
    </message>
</context>
<context>
    <name>OutdoorWaterSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水面材质纹理：</source>
        <translation>Water texture:</translation>
    </message>
    <message>
        <source>高度    ：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>水面反射：</source>
        <translation>Reflection:</translation>
    </message>
    <message>
        <source>透明度：</source>
        <translation>Transparency:</translation>
    </message>
    <message>
        <source>UV旋转：</source>
        <translation>UV rotation:</translation>
    </message>
    <message>
        <source>流动速度：</source>
        <translation>Flow speed:</translation>
    </message>
    <message>
        <source>  流动方向： </source>
        <translation>  Flow direction: </translation>
    </message>
    <message>
        <source>U：  </source>
        <translation>U:</translation>
    </message>
    <message>
        <source>V：  </source>
        <translation>V:</translation>
    </message>
    <message>
        <source>  颜色选择区： </source>
        <translation>  Colour: </translation>
    </message>
    <message>
        <source>红：</source>
        <translation>Red:</translation>
    </message>
    <message>
        <source>绿：</source>
        <translation>Green:</translation>
    </message>
    <message>
        <source>蓝： </source>
        <translation>Blue:</translation>
    </message>
</context>
<context>
    <name>ns_zarn::OutdoorWaterSettingsWidget</name>
    <message>
        <source>Create Default Water.</source>
        <translation>Default water added.</translation>
    </message>
    <message>
        <source>Close Water.</source>
        <translation>Water removed.</translation>
    </message>
    <message>
        <source>Water Color &lt;RGB&gt;: &lt;%1,%2,%3&gt;</source>
        <translation>Water colour (RGB): %1, %2, %3</translation>
    </message>
    <message>
        <source>Water Direction: (%1,%2)</source>
        <translation>Water direction: (%1, %2)</translation>
    </message>
    <message>
        <source>Select Water Texture: %1</source>
        <translation>Water texture: %1</translation>
    </message>
    <message>
        <source>Water Current UVRotate: %1</source>
        <translation>Water UV rotation: %1</translation>
    </message>
    <message>
        <source>Water Current Transparency: %1</source>
        <translation>Water transparency: %1</translation>
    </message>
    <message>
        <source>Water Current FlowSpeed: %1</source>
        <translation>Water flow speed: %1</translation>
    </message>
    <message>
        <source>Water Current Height: %1</source>
        <translation>Water height: %1</translation>
    </message>
</context>
<context>
    <name>OutdoorBrush</name>
    <message>
        <source>Current Brush Shape: Ring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Brush Shape: Square.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Brush Shape: Diamond.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Brush Style: Solid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Brush Style: Paint.</source>
        <translation>Current Brush Style: Hollow.</translation>
    </message>
</context>
<context>
    <name>ns_zarn::SceneEntityManagerTreeWidget</name>
    <message>
        <source>TargetName</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>TargetGroup</source>
        <translation>Group</translation>
    </message>
</context>
<context>
    <name>ns_zarn::SceneWayPointTreeWidget</name>
    <message>
        <source>Way Points Group</source>
        <translation>Way Point Group</translation>
    </message>
</context>
<context>
    <name>ns_zarn::AnimationSettingsWidget</name>
    <message>
        <source>The Character name can not empty, please input the name.</source>
        <translation>The character needs a name: please enter one.</translation>
    </message>
    <message>
        <source>The animation high frame can not larger than the maximum frame value.</source>
        <translation>The last frame of the clip cannot lie beyond the animation&apos;s last frame.</translation>
    </message>
    <message>
        <source>The animation high frame value can not smaller than the low frame value 
or can not larger than the frane range maximum value.</source>
        <translation>The last frame of the clip cannot lie before its first frame
or beyond the animation&apos;s last frame.</translation>
    </message>
    <message>
        <source>The animation low frame value can not larger than the high frame value.</source>
        <translation>The first frame of the clip cannot lie beyond its last frame.</translation>
    </message>
    <message>
        <source>The animation low frame value can not larger than the maximum frame value.</source>
        <translation>The first frame of the clip cannot lie beyond the animation&apos;s last frame.</translation>
    </message>
    <message>
        <source>The animation name is aready exist, please change another one!</source>
        <translation>This clip name is already in use: please choose another one.</translation>
    </message>
</context>
<context>
    <name>RoleImportEditor</name>
    <message>
        <source>Role Import Editor</source>
        <translation>Character Import</translation>
    </message>
    <message>
        <source>Role Name:</source>
        <translation>Character Name:</translation>
    </message>
    <message>
        <source>Role Part Import</source>
        <translation>Character Parts</translation>
    </message>
    <message>
        <source>Confirm Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Total Number  Frames of Animation:</source>
        <translation>Frames of the animation:</translation>
    </message>
</context>
<context>
    <name>ns_zarn::RoleImportEditor</name>
    <message>
        <source>Confirm Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>The Character name can not empty, please input the name.</source>
        <translation>The character needs a name: please enter one.</translation>
    </message>
    <message>
        <source>The name of character is exist, please input another name.</source>
        <translation>A character of this name already exists: please enter another name.</translation>
    </message>
    <message>
        <source>You must import main component parts before doing this.</source>
        <translation>Import the parts of the main component first.</translation>
    </message>
</context>
<context>
    <name>ns_zarn::PartImportSettingsWidget</name>
    <message>
        <source>Import Part Resource</source>
        <translation>Import Part</translation>
    </message>
    <message>
        <source>The component name can not be empty, please input the name.</source>
        <translation>The component needs a name: please enter one.</translation>
    </message>
    <message>
        <source>The component name is already exist, please input another.</source>
        <translation>This component name is already in use: please enter another one.</translation>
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
<context>
    <name>CreateParticleSystemWizardDialg</name>
    <message>
        <source>Dialog</source>
        <translation>New Particle System</translation>
    </message>
    <message>
        <source>ParticleSystem Name:</source>
        <translation>Particle System Name:</translation>
    </message>
</context>
<context>
    <name>ns_zarn::CreateParticleSystemWizardDialg</name>
    <message>
        <source>The parctilce system name can not empty.</source>
        <translation>The particle system needs a name.</translation>
    </message>
    <message>
        <source>The particle system is already exist, please input another one.</source>
        <translation>A particle system of this name already exists: please enter another name.</translation>
    </message>
</context>
<context>
    <name>ParticleSystemEditDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Particle System</translation>
    </message>
    <message>
        <source>ADD Emitter</source>
        <translation>Add Emitter</translation>
    </message>
    <message>
        <source>Novisible Update Time</source>
        <translation>Update Time While Hidden</translation>
    </message>
    <message>
        <source>ColourFader</source>
        <translation>Colour Fader</translation>
    </message>
    <message>
        <source>ColourFader2</source>
        <translation>Colour Fader 2</translation>
    </message>
    <message>
        <source>ColourImage</source>
        <translation>Colour Image</translation>
    </message>
    <message>
        <source>ColourInterpolator</source>
        <translation>Colour Interpolator</translation>
    </message>
    <message>
        <source>DeflectorPlane</source>
        <translation>Deflector Plane</translation>
    </message>
    <message>
        <source>DirectionRandomiser</source>
        <translation>Direction Randomiser</translation>
    </message>
    <message>
        <source>LinearForce</source>
        <translation>Linear Force</translation>
    </message>
</context>
<context>
    <name>ns_zarn::ParticleSystemEditDialog</name>
    <message>
        <source>The emitter name is can&apos;t empty, please input it.</source>
        <translation>The emitter needs a name: please enter one.</translation>
    </message>
    <message>
        <source>The count of emitter is not more than three!</source>
        <translation>A particle system has at most three emitters.</translation>
    </message>
    <message>
        <source>The emitter name is already exist, please input another one.</source>
        <translation>This emitter name is already in use: please enter another one.</translation>
    </message>
    <message>
        <source>This type of affector is already added!</source>
        <translation>An affector of this type is already added.</translation>
    </message>
</context>
<context>
    <name>EffectSystemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>2D Effect</translation>
    </message>
    <message>
        <source>BILLBOARD</source>
        <translation>Billboard</translation>
    </message>
    <message>
        <source>BOARD</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>CYLINDER</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Num_Pics:</source>
        <translation>Pictures:</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>Play</translation>
    </message>
</context>
<context>
    <name>ns_zarn::EffectSystemDialog</name>
    <message>
        <source>You don&apos;t input name of 2D_Effect.</source>
        <translation>Please enter a name for the 2D effect.</translation>
    </message>
    <message>
        <source>Data Over the Range, Please Change Extent_U Value Based on Offset_U Value.
Extent_U Value At Range (0 - %1)</source>
        <translation>The value is out of range: change the U extent to suit the U offset.
The U extent lies between 0 and %1.</translation>
    </message>
    <message>
        <source>Data Over the Range, Please Change Extent_V Value Based on Offset_V Value.
Extent_V Value At Range (0 - %1)</source>
        <translation>The value is out of range: change the V extent to suit the V offset.
The V extent lies between 0 and %1.</translation>
    </message>
    <message>
        <source>Data Over the Range, Please Input Div_X Again at Range (0 - %1)</source>
        <translation>The value is out of range: enter an X division between 0 and %1.</translation>
    </message>
    <message>
        <source>Data Over the Range, Please Input Div_Y Again at Range (0 - %1)</source>
        <translation>The value is out of range: enter a Y division between 0 and %1.</translation>
    </message>
    <message>
        <source>Delete Unsaved Resource Failed.</source>
        <translation>The unsaved resource could not be deleted.</translation>
    </message>
    <message>
        <source>Extent_U Value Over the Range, Please Input It At Range (0 - %1 ).</source>
        <translation>The U extent is out of range: enter a value between 0 and %1.</translation>
    </message>
    <message>
        <source>Extent_V Value Over the Range, Please Input It At Range (0 - %1 ).</source>
        <translation>The V extent is out of range: enter a value between 0 and %1.</translation>
    </message>
    <message>
        <source>Save 2DEffect Failed!</source>
        <translation>The 2D effect could not be saved.</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Stop Play</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>This name is redefined, please rename.</source>
        <translation>This name is already in use: please choose another one.</translation>
    </message>
</context>
<context>
    <name>ns_zarn::FbxResourceConvertThread</name>
    <message>
        <source>These files were not imported:</source>
        <translation>These files were not imported:</translation>
    </message>
    <message>
        <source>These files were imported without something they hold:</source>
        <translation>These files were imported without something they hold:</translation>
    </message>
    <message>
        <source>Model Import</source>
        <translation>Model Import</translation>
    </message>
</context>
</TS>
