<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>GamePrograms</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings export did not finish within %1 seconds and was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings export failed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResourceScriptNotice</name>
    <message>
        <source>The resource script, which lists every imported resource, could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not be set aside either, so it stays in %1 as it is and is not saved over. The imported resources are missing until it is mended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is refused (%1), so it stays in %2 as it is and is not saved over. The imported resources are missing until it is mended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The damaged file was set aside as:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of resources was rebuilt from the backup of its last save:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No readable backup was found, so the editor started without the imported resources: models are missing from the scenes. Saving now writes the empty list; the damaged file stays where it was set aside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeltaneSandBoxWidget</name>
    <message>
        <source>Lumora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retracement</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EditorManager(&amp;M)</source>
        <translation>&amp;Manage</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Save As Ctrl+Shift+S</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Selected Entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Camera Reset</source>
        <translation>Reset Game Camera</translation>
    </message>
    <message>
        <source>Material Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logical Editor</source>
        <translation>Logic Editor</translation>
    </message>
    <message>
        <source>Test Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collision Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NewIndoorScene</source>
        <translation>New Indoor Scene</translation>
    </message>
    <message>
        <source>NewOutdoorScene</source>
        <translation>New Outdoor Scene</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Bake Shadows</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air Wall Build</source>
        <translation>Build Air Walls</translation>
    </message>
    <message>
        <source>Role Start</source>
        <translation>Start Point</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All Resource</source>
        <translation>Select All Entities</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About LUMORA</source>
        <translation>About Lumora</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>Status Bar</translation>
    </message>
    <message>
        <source>Game Packer...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ns_zarn::VeltaneSandBoxWidget</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language setting need to reboot the program.</source>
        <translation>The new language takes effect when the program is started again.</translation>
    </message>
    <message>
        <source>Select Game Packer Directory</source>
        <translation>Choose the Folder to Pack the Game Into</translation>
    </message>
    <message>
        <source>Quit without saving them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Packer</source>
        <translation>Game Packer</translation>
    </message>
    <message>
        <source>The package is made from the project as it was last saved: changes made since are not in it.

Save the project before packing? (No packs the last save; Cancel packs nothing.)</source>
        <translation>The package is made from the project as it was last saved: changes made since are not in it.

Save the project before packing? (No packs the last save; Cancel packs nothing.)</translation>
    </message>
    <message>
        <source>The game was not packed: the project could not be saved first.</source>
        <translation>The game was not packed: the project could not be saved first.</translation>
    </message>
    <message>
        <source>The game was not packed.</source>
        <translation>The game was not packed.</translation>
    </message>
</context>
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
        <translation>Resources</translation>
    </message>
</context>
<context>
    <name>SceneResManageWidget</name>
    <message>
        <source>DockWidget</source>
        <translation>Scenes and Entities</translation>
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
</TS>
