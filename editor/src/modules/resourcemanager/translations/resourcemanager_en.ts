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
        <translation>Floor Textures</translation>
    </message>
    <message>
        <source>Wall Material Texture Edit</source>
        <translation>Wall Textures</translation>
    </message>
    <message>
        <source>OutdoorTerrian Material Texture Edit</source>
        <translation>Terrain Textures</translation>
    </message>
    <message>
        <source>Water Material Texture Edit</source>
        <translation>Water Textures</translation>
    </message>
    <message>
        <source>2D Effect Material Texture Edit</source>
        <translation>2D Effect Textures</translation>
    </message>
    <message>
        <source>NormalMapping Material Texture Edit</source>
        <translation>Normal Map Textures</translation>
    </message>
    <message>
        <source>SkyBox Material Texture Edit</source>
        <translation>Sky Box Textures</translation>
    </message>
    <message>
        <source>ParticleColor Edit</source>
        <translation>Particle Colour Textures</translation>
    </message>
    <message>
        <source>Particle Material Edit</source>
        <translation>Particle Textures</translation>
    </message>
    <message>
        <source>Lensflare Edit</source>
        <translation>Lens Flare Textures</translation>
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
        <source>The file %1 is not a picture the texture library can take: %2</source>
        <translation>The file %1 is not a picture the texture library can take: %2</translation>
    </message>
    <message>
        <source>Exist the same name material texture</source>
        <translation>A Texture of This Name Exists</translation>
    </message>
    <message>
        <source>There material that name is %1 material texture is exist,be sure to overwrite the previous?</source>
        <translation>A texture named %1 already exists. Do you want to overwrite it?</translation>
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
        <translation>Picture: %1
Depth: %2
Width: %3
Height: %4</translation>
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
        <translation>Edit 2D Effect</translation>
    </message>
    <message>
        <source>Play Audio File</source>
        <translation>Play Audio File</translation>
    </message>
    <message>
        <source>Delete Resource Information</source>
        <translation>Delete Resources</translation>
    </message>
    <message>
        <source>No items selected, please select delete items.</source>
        <translation>Nothing is selected: please select what to delete.</translation>
    </message>
    <message>
        <source>Delete resource will delete all entities used this resource
and clear all the undo redo operation, continue?</source>
        <translation>Deleting a resource deletes every entity made from it
and clears the undo history. Do you want to go on?</translation>
    </message>
    <message>
        <source>Particle System</source>
        <translation>Particle System</translation>
    </message>
    <message>
        <source>2DEffect</source>
        <translation>2D Effect</translation>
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
        <translation>current wall texture</translation>
    </message>
    <message>
        <source>current floor material</source>
        <translation>current floor texture</translation>
    </message>
    <message>
        <source>outdoor editor current terrian material</source>
        <translation>current terrain texture</translation>
    </message>
</context>
</TS>
