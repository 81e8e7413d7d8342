<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ns_zarn::ResourceEditView</name>
    <message>
        <source>Edit Character</source>
        <translation>Edit Character</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Used Entity</source>
        <translation>Used Entity</translation>
    </message>
    <message>
        <source>Edit Particle</source>
        <translation>Edit Particle</translation>
    </message>
    <message>
        <source>Edit 2DEffect</source>
        <translation>Edit 2DEffect</translation>
    </message>
    <message>
        <source>Play Audio File</source>
        <translation>Play Audio File</translation>
    </message>
    <message>
        <source>Delete Resource Information</source>
        <translation>Delete Resource Information</translation>
    </message>
    <message>
        <source>No items selected, please select delete items.</source>
        <translation>No items selected, please select delete items.</translation>
    </message>
    <message>
        <source>Delete resource will delete all entities used this resource
and clear all the undo redo operation, continue?</source>
        <translation>Delete resource will delete all entities used this resource
and clear all the undo redo operation, continue?</translation>
    </message>
    <message>
        <source>Particle System</source>
        <translation>Particle System</translation>
    </message>
    <message>
        <source>2DEffect</source>
        <translation>2DEffect</translation>
    </message>
    <message>
        <source>Dynamic Resource</source>
        <translation>Dynamic Resource</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Game UI Resource</source>
        <translation>Game UI Resource</translation>
    </message>
    <message>
        <source>Static Resource</source>
        <translation>Static Resource</translation>
    </message>
</context>
<context>
    <name>ns_zarn::ResourceModel</name>
    <message>
        <source>current wall material</source>
        <translation>current wall material</translation>
    </message>
    <message>
        <source>current floor material</source>
        <translation>current floor material</translation>
    </message>
    <message>
        <source>outdoor editor current terrian material</source>
        <translation>outdoor editor current terrian material</translation>
    </message>
</context>
</TS>
