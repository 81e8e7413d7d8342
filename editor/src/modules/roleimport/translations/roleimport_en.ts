<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
</TS>
