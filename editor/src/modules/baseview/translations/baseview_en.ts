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
</context>
</TS>
