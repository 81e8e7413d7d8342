<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
</TS>
