<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ns_zarn::MaterialEditToolButton</name>
    <message>
        <source>Change Material Texture</source>
        <translation>Change Material Texture</translation>
    </message>
</context>
<context>
    <name>ns_zarn::MaterialManagerDialog</name>
    <message>
        <source>Floor Material Texture Edit</source>
        <translation>Floor Material Texture Edit</translation>
    </message>
    <message>
        <source>Wall Material Texture Edit</source>
        <translation>Wall Material Texture Edit</translation>
    </message>
    <message>
        <source>OutdoorTerrian Material Texture Edit</source>
        <translation>OutdoorTerrian Material Texture Edit</translation>
    </message>
    <message>
        <source>Water Material Texture Edit</source>
        <translation>Water Material Texture Edit</translation>
    </message>
    <message>
        <source>2D Effect Material Texture Edit</source>
        <translation>2D Effect Material Texture Edit</translation>
    </message>
    <message>
        <source>NormalMapping Material Texture Edit</source>
        <translation>NormalMapping Material Texture Edit</translation>
    </message>
    <message>
        <source>SkyBox Material Texture Edit</source>
        <translation>SkyBox Material Texture Edit</translation>
    </message>
    <message>
        <source>ParticleColor Edit</source>
        <translation>ParticleColor Edit</translation>
    </message>
    <message>
        <source>Particle Material Edit</source>
        <translation>Particle Material Edit</translation>
    </message>
    <message>
        <source>Lensflare Edit</source>
        <translation>Lensflare Edit</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>This project has no texture library for this material type, so nothing can be imported.</source>
        <translation>This project has no texture library for this material type, so nothing can be imported.</translation>
    </message>
    <message>
        <source>Select Material Texture</source>
        <translation>Select Material Texture</translation>
    </message>
    <message>
        <source>Exist the same name material texture</source>
        <translation>Exist the same name material texture</translation>
    </message>
    <message>
        <source>There material that name is %1 material texture is exist,be sure to overwrite the previous?</source>
        <translation>There material that name is %1 material texture is exist,be sure to overwrite the previous?</translation>
    </message>
    <message>
        <source>The texture to overwrite is no longer stored.</source>
        <translation>The texture to overwrite is no longer stored.</translation>
    </message>
    <message>
        <source>The texture %1 could not be overwritten.</source>
        <translation>The texture %1 could not be overwritten.</translation>
    </message>
    <message>
        <source>The image path is:%1 
 depth:%2 
 width:%3 
 height:%4</source>
        <translation>The image path is:%1 
 depth:%2 
 width:%3 
 height:%4</translation>
    </message>
</context>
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
