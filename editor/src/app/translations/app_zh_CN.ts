<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ResourceScriptNotice</name>
    <message>
        <source>The resource script, which lists every imported resource, could not be read.</source>
        <translation>无法读取资源脚本（它列出了所有导入的资源）。</translation>
    </message>
    <message>
        <source>It could not be set aside either, so it stays in %1 as it is and is not saved over. The imported resources are missing until it is mended.</source>
        <translation>它也无法被移到一旁，因此原样留在 %1 中，且不会被保存覆盖。修复之前，导入的资源都将缺失。</translation>
    </message>
    <message>
        <source>It is refused (%1), so it stays in %2 as it is and is not saved over. The imported resources are missing until it is mended.</source>
        <translation>它被拒绝（%1），因此原样留在 %2 中，且不会被保存覆盖。修复之前，导入的资源都将缺失。</translation>
    </message>
    <message>
        <source>The damaged file was set aside as:
%1</source>
        <translation>损坏的文件已移到一旁，保存为：
%1</translation>
    </message>
    <message>
        <source>The list of resources was rebuilt from the backup of its last save:
%1</source>
        <translation>资源列表已根据上次保存时的备份重建：
%1</translation>
    </message>
    <message>
        <source>No readable backup was found, so the editor started without the imported resources: models are missing from the scenes. Saving now writes the empty list; the damaged file stays where it was set aside.</source>
        <translation>未找到可读取的备份，因此编辑器在没有导入资源的情况下启动：场景中的模型将缺失。现在保存会写入空列表；损坏的文件仍留在移到一旁的位置。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>VeltaneSandBoxWidget</name>
    <message>
        <source>Lumora</source>
        <translation>Lumora</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新建工程</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>打开工程</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存工程</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Retracement</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>EditorManager(&amp;M)</source>
        <translation>编辑器管理(&amp;M)</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Save As Ctrl+Shift+S</source>
        <translation>另存为 Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Move Entity</source>
        <translation>移动实体</translation>
    </message>
    <message>
        <source>Rotate Entity</source>
        <translation>旋转实体</translation>
    </message>
    <message>
        <source>Scale Entity</source>
        <translation>缩放实体</translation>
    </message>
    <message>
        <source>Focus Selected Entity</source>
        <translation>聚焦所选实体</translation>
    </message>
    <message>
        <source>Game Camera Reset</source>
        <translation>重置游戏摄像机</translation>
    </message>
    <message>
        <source>Material Database</source>
        <translation>材质库</translation>
    </message>
    <message>
        <source>Database...</source>
        <translation>数据库...</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Logical Editor</source>
        <translation>逻辑编辑器</translation>
    </message>
    <message>
        <source>Test Play</source>
        <translation>测试运行</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Collision Control</source>
        <translation>碰撞控制</translation>
    </message>
    <message>
        <source>NewIndoorScene</source>
        <translation>新建室内场景</translation>
    </message>
    <message>
        <source>NewOutdoorScene</source>
        <translation>新建室外场景</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Air Wall Build</source>
        <translation>建造空气墙</translation>
    </message>
    <message>
        <source>Role Start</source>
        <translation>角色起点</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发器</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>首选项...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Select All Resource</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>About LUMORA</source>
        <translation>关于 LUMORA</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Game Packer...</source>
        <translation>游戏打包...</translation>
    </message>
    <message>
        <source>Scenes and Entities</source>
        <translation>场景与实体</translation>
    </message>
    <message>
        <source>Edit Tools and Resources</source>
        <translation>编辑工具与资源</translation>
    </message>
</context>
<context>
    <name>ns_zarn::VeltaneSandBoxWidget</name>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Language setting need to reboot the program.</source>
        <translation>语言设置需要重新启动程序。</translation>
    </message>
    <message>
        <source>Select Game Packer Directory</source>
        <translation>选择游戏打包目录</translation>
    </message>
    <message>
        <source>Quit without saving them?</source>
        <translation>不保存它们就退出吗？</translation>
    </message>
    <message>
        <source>Game Packer</source>
        <translation>游戏打包</translation>
    </message>
    <message>
        <source>The package is made from the project as it was last saved: changes made since are not in it.

Save the project before packing? (No packs the last save; Cancel packs nothing.)</source>
        <translation>游戏包由工程最后一次保存的内容生成：此后的修改不在其中。

打包前先保存工程吗？（选“否”则打包最后一次保存的内容；选“取消”则不打包。）</translation>
    </message>
    <message>
        <source>The game was not packed: the project could not be saved first.</source>
        <translation>游戏未打包：未能先保存工程。</translation>
    </message>
    <message>
        <source>The game was not packed.</source>
        <translation>游戏未打包。</translation>
    </message>
</context>
<context>
    <name>EditToolResManageWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Edit Tool</source>
        <translation>编辑工具</translation>
    </message>
    <message>
        <source>Resource Material</source>
        <translation>资源材质</translation>
    </message>
</context>
<context>
    <name>SceneResManageWidget</name>
    <message>
        <source>DockWidget</source>
        <translation>DockWidget</translation>
    </message>
</context>
<context>
    <name>EditToolResource</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ns_zarn::EditToolResource</name>
    <message>
        <source>Entity Property Editor</source>
        <translation>实体属性编辑器</translation>
    </message>
</context>
<context>
    <name>UserSettingsFiles</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The user settings file %1 is no regular file (it is a pipe, a device or a folder) and is left as it is.</source>
        <translation>用户设置文件 %1 不是普通文件（而是管道、设备或文件夹），已保持原样。</translation>
    </message>
    <message>
        <source>The lock file %1 beside the user settings is no regular file (it is a pipe, a device, a folder or a link that leads nowhere), which the settings would wait on for good; it is left as it is.</source>
        <translation>用户设置旁的锁文件 %1 不是普通文件（而是管道、设备、文件夹或指向不存在位置的链接），设置会一直等待它；已保持原样。</translation>
    </message>
    <message>
        <source>The user settings file %1 is not read: %2. It is left as it is.</source>
        <translation>未读取用户设置文件 %1：%2。已保持原样。</translation>
    </message>
    <message>
        <source>This session keeps its settings (the interface language, the folders last used) apart and forgets them when Lumora closes.</source>
        <translation>本次运行另行保存其设置（界面语言、最近使用的文件夹），并在 Lumora 关闭时丢弃。</translation>
    </message>
</context>
<context>
    <name>ProjectCreationSwitch</name>
    <message>
        <source>Lumora could not note that a project was made (%1): New Project stays offered when no project is open.</source>
        <translation>Lumora 未能记下已创建过工程（%1）：没有打开的工程时仍提供“新建工程”。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
</TS>
