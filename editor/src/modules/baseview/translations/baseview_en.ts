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
    <name>MediaPlayer</name>
    <message>
        <source>MediaPlayer</source>
        <translation>MediaPlayer</translation>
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
        <translation>GameUIResource</translation>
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
        <translation>Equip</translation>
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
        <translation>There isn't exist resource tab, please Select the resource tab and try again.</translation>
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
        <translation>Maybe some resource are used, and you confirm to do this?</translation>
    </message>
    <message>
        <source>Open Material Document</source>
        <translation>Open Material Document</translation>
    </message>
    <message>
        <source>Resource files(*.fbx)</source>
        <translation>Resource files(*.fbx)</translation>
    </message>
    <message>
        <source>Open Audio Files</source>
        <translation>Open Audio Files</translation>
    </message>
    <message>
        <source>Audio files(*.wav *.mp3);;All files(*.*)</source>
        <translation>Audio files(*.wav *.mp3);;All files(*.*)</translation>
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
    <name>SceneManageWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Scene Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle Scene Manager</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to leave Battle Scene?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreateBattleSceneDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name is Empty, Please input Battle Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no Scene now, Please create scene first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ns_zarn::BattleManagerTreeWidget</name>
    <message>
        <source>Battle Scene Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle Classify Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classify Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Battle Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Battle Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Battle Classify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle Setting</source>
        <translation type="unfinished"></translation>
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
    <name>IndoorSceneEditorDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input size range (1 ~ 1000).</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t input all of the param!</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Scene Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Indoor  Scene...</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set As StartScene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Setting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Indoor Scene Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Outdoor Scene Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INDOOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTDOOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Outdoor Scene Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indoor Scene Parameter Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdoor Scene Parameter Editor</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Parameter Editor</source>
        <translation type="unfinished"></translation>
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
        <translation>Resource Manager</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Between 0 And 1000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Wall Setting </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height：</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Wall Height: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Floor Size: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Indoor Environment RGB:(%1,%2,%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Draw Wall Dialog.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer SkyBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky_day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky_dusk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky_night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add SkyBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit SkyBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height：</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClockWise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner SkyBox</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ns_zarn::OutdoorLightSkyBoxWidget</name>
    <message>
        <source>NONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky_day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky_dusk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky_night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AntiClockWise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClockWise</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SkyBox Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Texture Settings</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This name is defined already, please change another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The skybox image must not be empty.</source>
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
<context>
    <name>OutdoorEditorWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment LightSkyBox</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ns_zarn::OutdoorEditorWidget</name>
    <message>
        <source>Outdoor Eidtor</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Material Texture</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spare Material Texture：</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Current Action: Remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Current Selected: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Current Brush: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Brush Size: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Brush Speed: %1</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain Reduce Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain Smooth Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain Align Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain Dig Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain Wave Action </source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Pull Mountain Operate: Reduce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Pull Mountain Operate: Smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Pull Mountain Operate: Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Pull Mountain Operate: Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Dig Depth :%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Align Height :%1</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush Shape is Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush Shape is Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  喷头风格选择区: </source>
        <translation>  Brush style: </translation>
    </message>
    <message>
        <source>Brush Style is Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实心</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Brush Style is Paint</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Color &lt;RGB&gt;: &lt;%1,%2,%3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Direction: (%1,%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Water Texture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Current UVRotate: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Current Transparency: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Current FlowSpeed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Current Height: %1</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
