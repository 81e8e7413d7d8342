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
    <name>ns_zarn::PendingPanel</name>
    <message>
        <source>This panel is not available yet.</source>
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
</TS>
