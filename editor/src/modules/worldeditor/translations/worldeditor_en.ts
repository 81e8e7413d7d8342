<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CreateWallDialog</name>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>自由绘制</source>
        <translation>Free Drawing</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Wall Design</translation>
    </message>
</context>
<context>
    <name>TriggerRelatedObjectSelectWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Trigger Related Objects</translation>
    </message>
</context>
<context>
    <name>ns_zarn::CreateWallWidget</name>
    <message>
        <source>Please click the mouse onto the editor to create line,two points decide one line</source>
        <translation>Click in the drawing to add points: two points make a line.</translation>
    </message>
    <message>
        <source>The wall must be a convex polygon, please decide a new point</source>
        <translation>The wall must be a convex polygon: please choose another point.</translation>
    </message>
</context>
<context>
    <name>ns_zarn::EffectSystemPreviewWidget</name>
    <message>
        <source>Remove Effect Object Failed..</source>
        <translation>The effect could not be removed.</translation>
    </message>
</context>
<context>
    <name>ns_zarn::ParticleSystemPreviewWidget</name>
    <message>
        <source>Delete this particle template failed.</source>
        <translation>The particle template could not be deleted.</translation>
    </message>
    <message>
        <source>Remove Particle Object Failed.</source>
        <translation>The particle system could not be removed.</translation>
    </message>
    <message>
        <source>Remove Particle Object Failed..</source>
        <translation>The particle system could not be removed.</translation>
    </message>
    <message>
        <source>Save this particle template failed.</source>
        <translation>The particle template could not be saved.</translation>
    </message>
    <message>
        <source>Set Affector[%1] Property[%2] Failed.</source>
        <translation>The property %2 of the affector %1 could not be set.</translation>
    </message>
    <message>
        <source>Set Basic Property[%1] Failed.</source>
        <translation>The property %1 could not be set.</translation>
    </message>
    <message>
        <source>Set Emitter[%1] Property[%2] Failed.</source>
        <translation>The property %2 of the emitter %1 could not be set.</translation>
    </message>
</context>
<context>
    <name>ns_zarn::GeneralImpliment</name>
    <message>
        <source>2DEffect System  </source>
        <translation>2D Effect  </translation>
    </message>
    <message>
        <source>Npc Setting...</source>
        <translation>NPC Settings...</translation>
    </message>
    <message>
        <source>Particle Entity Emit Switch</source>
        <translation>Particle Emission On or Off</translation>
    </message>
    <message>
        <source>Property...</source>
        <translation>Properties...</translation>
    </message>
    <message>
        <source>Scene Property...</source>
        <translation>Scene Properties...</translation>
    </message>
    <message>
        <source>Set as the Battle Main Camera</source>
        <translation>Set as Main Battle Camera</translation>
    </message>
    <message>
        <source>Start Scene Auto Refresh</source>
        <translation>Refresh the Scene Continuously</translation>
    </message>
    <message>
        <source>Trigger Setting...</source>
        <translation>Trigger Settings...</translation>
    </message>
</context>
<context>
    <name>ns_zarn::SmallEnvironmentEditor</name>
    <message>
        <source>create wall</source>
        <translation>Create Wall</translation>
    </message>
</context>
<context>
    <name>ns_zarn::WorldEditor</name>
    <message>
        <source>Battle editing can not do this operation.</source>
        <translation>This cannot be done while a battle is edited.</translation>
    </message>
    <message>
        <source>Please stop airwall building.</source>
        <translation>Please stop building air walls first.</translation>
    </message>
</context>
</TS>
