<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
</TS>
