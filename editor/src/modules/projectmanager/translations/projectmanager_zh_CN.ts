<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ProjectSaving</name>
    <message>
        <source>the project's documents could not be written</source>
        <translation>工程的文档无法写入</translation>
    </message>
    <message>
        <source>the project's folder is gone (moved, renamed or deleted since the project was opened), so nothing of the project was written. Put the folder back where it was and save again.</source>
        <translation>工程的文件夹已不在原处（自工程打开后被移动、改名或删除），因此工程的任何内容都未写入。请将文件夹放回原处后再次保存。</translation>
    </message>
    <message>
        <source>the resource script could not be written</source>
        <translation>资源脚本无法写入</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The project was not saved completely. These files could not be written:

%1

They keep what they held before; your changes are still in the editor. Save again once what each line names is mended.</source>
        <translation>工程未能完整保存。以下文件无法写入：

%1

它们保持原有内容；你的修改仍在编辑器中。请先处理每一行所说的原因，然后再次保存。</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>未保存的修改</translation>
    </message>
    <message>
        <source>The project could not be saved. These files could not be written:

%1

The changes that are not in them are lost if you go on.
%2</source>
        <translation>工程无法保存。以下文件无法写入：

%1

继续的话，未写入其中的修改将会丢失。
%2</translation>
    </message>
</context>
<context>
    <name>ns_zarn::ProjectManager</name>
    <message>
        <source>New Game Project</source>
        <translation>新建游戏工程</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Project name settings error, creating project failed!
 Please edit project properties and ensure no special character exist!</source>
        <translation>工程名称设置错误，创建工程失败！
 请修改工程属性，确保不含特殊字符！</translation>
    </message>
    <message>
        <source>Loading project...</source>
        <translation>正在加载工程...</translation>
    </message>
    <message>
        <source>Configurating project...</source>
        <translation>正在配置工程...</translation>
    </message>
    <message>
        <source>Copy script file failed: the project keeps its own 0.json and opens with it.</source>
        <translation>复制脚本文件失败：工程保留自己的 0.json 并以其打开。</translation>
    </message>
    <message>
        <source>Copy script file failed, creating project failed!
 Please edit project properties and ensure no special character exist!</source>
        <translation>复制脚本文件失败，创建工程失败！
 请修改工程属性，确保不含特殊字符！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The project's root record was taken from the backup file.</source>
        <translation>工程的根记录已从备份文件中取回。</translation>
    </message>
    <message>
        <source>The project's root record was found in the project's documents.</source>
        <translation>已在工程文档中找到工程的根记录。</translation>
    </message>
    <message>
        <source>No root record was found: a new, empty one was made.</source>
        <translation>未找到根记录：已新建一个空的根记录。</translation>
    </message>
    <message>
        <source>No root record was found, and none could be made: the project shows no scenes, resources or database. Open it again to try once more.</source>
        <translation>未找到根记录，也无法新建：工程不显示任何场景、资源或数据库。请重新打开工程再试一次。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist: the project was not created.</source>
        <translation>文件夹 %1 不存在：工程未创建。</translation>
    </message>
    <message>
        <source>The name %1 is taken: %2 already holds a file or folder of that name, which is left as it is. Choose another name for the project.</source>
        <translation>名称 %1 已被占用：%2 中已有同名的文件或文件夹，它保持原样。请为工程另选一个名称。</translation>
    </message>
    <message>
        <source>The project cannot be opened: its document folder %1 is missing or holds no 4.json.</source>
        <translation>无法打开工程：其文档文件夹 %1 不存在或没有 4.json。</translation>
    </message>
    <message>
        <source>These project documents could not be loaded; their objects are missing from the editor and the files are left as they are:
%1</source>
        <translation>以下工程文档无法加载；其中的对象不会出现在编辑器中，文件保持原样：
%1</translation>
    </message>
    <message>
        <source>Close the project without them?</source>
        <translation>不保存它们就关闭工程吗？</translation>
    </message>
    <message>
        <source>New Game Project</source>
        <comment>the caption of the dialog that opens a project</comment>
        <translation>打开游戏工程</translation>
    </message>
    <message>
        <source>The project %1 is open in another Lumora window. Close it there first, then open it here: two editors on one project would write over each other's work.</source>
        <translation>工程 %1 已在另一个 Lumora 窗口中打开。请先在那里关闭它，再在这里打开：两个编辑器同时编辑一个工程会互相覆盖对方的工作。</translation>
    </message>
    <message>
        <source>Project in use</source>
        <translation>工程正在使用中</translation>
    </message>
    <message>
        <source>The project %1 could not be locked against a second editor (%2): another Lumora window could open it too. Make sure it is open in no other window, as two editors on one project write over each other's work.</source>
        <translation>无法锁定工程 %1 以防第二个编辑器打开（%2）：另一个 Lumora 窗口也可能打开它。请确保没有其他窗口打开该工程，因为两个编辑器同时编辑一个工程会互相覆盖对方的工作。</translation>
    </message>
    <message>
        <source>Project not locked</source>
        <translation>工程未锁定</translation>
    </message>
    <message>
        <source>The project %1 lies on a network share: its lock keeps a second Lumora on this computer out, but not one on another computer that reaches the share. Make sure it is open on no other computer, as two editors on one project write over each other's work.</source>
        <translation>工程 %1 位于网络共享上：它的锁只能阻止本机上的第二个 Lumora 打开它，而无法阻止能访问该共享的其他计算机上的 Lumora。请确保没有其他计算机打开该工程，因为两个编辑器同时编辑一个工程会互相覆盖对方的工作。</translation>
    </message>
    <message>
        <source>Project locked on this computer only</source>
        <translation>工程仅在本机上锁定</translation>
    </message>
    <message>
        <source>The project's document folder %1 leads out of the project through a link: nothing is written there, so its 0.json was not refreshed from the template and the project's documents cannot be saved. The project opens as it is.</source>
        <translation>工程的文档文件夹 %1 通过链接指向工程之外：不会向其中写入任何内容，因此没有用模板刷新其 0.json，工程文档也无法保存。工程按原样打开。</translation>
    </message>
    <message>
        <source>The project cannot be opened: its settings file %1 is no regular file (it is a pipe, a device or a folder) and is left as it is. Put the project's settings file in its place, or remove it, and open the project again.</source>
        <translation>无法打开工程：其设置文件 %1 不是普通文件（而是管道、设备或文件夹），已保持原样。请在该位置放入工程的设置文件，或将其删除，然后重新打开工程。</translation>
    </message>
    <message>
        <source>The project cannot be opened: the lock file %1 beside its settings is no regular file (it is a pipe, a device, a folder or a link that leads nowhere), which the settings would wait on for good. It is left as it is: remove it, and open the project again.</source>
        <translation>无法打开工程：其设置旁的锁文件 %1 不是普通文件（而是管道、设备、文件夹或指向不存在位置的链接），设置会一直等待它。已保持原样：请删除它，然后再次打开工程。</translation>
    </message>
    <message>
        <source>The project file %1 could not be read%2. It was kept as %3 and a new project file is written.
%4</source>
        <translation>无法读取工程文件 %1%2。它已保留为 %3，并写入新的工程文件。
%4</translation>
    </message>
    <message>
        <source>The project's backup file %1 could not be read%2. It was kept as %3 and a new backup file is written.</source>
        <translation>无法读取工程备份文件 %1%2。它已保留为 %3，并写入新的备份文件。</translation>
    </message>
</context>
</TS>
