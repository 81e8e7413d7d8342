<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ns_zarn::FbxResourceConvertThread</name>
    <message>
        <source>These files were not imported:</source>
        <translation>以下文件没有导入：</translation>
    </message>
    <message>
        <source>These files were imported without something they hold:</source>
        <translation>以下文件导入时缺少了其中的部分内容：</translation>
    </message>
    <message>
        <source>Model Import</source>
        <translation>模型导入</translation>
    </message>
</context>
<context>
    <name>GamePrograms</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>文件无法读取</translation>
    </message>
    <message>
        <source>The settings were not exported: %1 (%2).
The project itself was saved.</source>
        <translation>设置未导出：%1（%2）。
工程本身已保存。</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>无法启动 %1：%2</translation>
    </message>
    <message>
        <source>The settings export did not finish within %1 seconds and was stopped.</source>
        <translation>设置导出未在 %1 秒内完成，已停止。</translation>
    </message>
    <message>
        <source>The settings export from %1 failed:
%2
The project itself was saved.</source>
        <translation>从 %1 导出设置失败：
%2
工程本身已保存。</translation>
    </message>
    <message>
        <source>The game was not started: the project's database has no game setting.</source>
        <translation>游戏未启动：工程的数据库没有游戏设置。</translation>
    </message>
    <message>
        <source>The game stopped unexpectedly (%1).</source>
        <translation>游戏意外停止（%1）。</translation>
    </message>
    <message>
        <source>The game ended with an error:
%1</source>
        <translation>游戏因错误结束：
%1</translation>
    </message>
    <message>
        <source>Game Packer</source>
        <translation>游戏打包</translation>
    </message>
    <message>
        <source>The game packer stopped before it finished (%1). %2 is as it was before, or holds the whole new package.</source>
        <translation>游戏打包程序未完成就停止了（%1）。%2 保持原样，或已包含完整的新包。</translation>
    </message>
    <message>
        <source>The game was not packed:
%1</source>
        <translation>游戏未打包：
%1</translation>
    </message>
    <message>
        <source>%1 ended with the code %2</source>
        <translation>%1 以代码 %2 结束</translation>
    </message>
    <message>
        <source>The game was packed into %1.</source>
        <translation>游戏已打包到 %1。</translation>
    </message>
    <message>
        <source>Left out of the package:</source>
        <translation>未放入包中的内容：</translation>
    </message>
    <message>
        <source>The settings were not exported: %1.
The project itself was saved.</source>
        <translation>设置未导出：%1。
工程本身已保存。</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>正在启动</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>正在读取 %1</translation>
    </message>
    <message>
        <source>parsing %1</source>
        <translation>正在解析 %1</translation>
    </message>
    <message>
        <source>keeping the settings 0 and 1</source>
        <translation>正在保留设置 0 和 1</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>正在写入 %1</translation>
    </message>
    <message>
        <source>Exporting the settings, step %1 of %2: %3 (%4 s; stopped at %5 s)</source>
        <translation>正在导出设置，第 %1 步（共 %2 步）：%3（%4 秒；到 %5 秒时停止）</translation>
    </message>
    <message>
        <source>the open project's folder</source>
        <translation>打开的工程的文件夹</translation>
    </message>
    <message>
        <source>the editor's own folder</source>
        <translation>编辑器自己的文件夹</translation>
    </message>
    <message>
        <source>The package %1 would take the place of %2, %3.

Choose another folder for the package.</source>
        <translation>游戏包 %1 会取代%2 %3。

请为游戏包选择另一个文件夹。</translation>
    </message>
    <message>
        <source>The package %1 would lie inside %2, %3.

Choose a folder outside it for the package.</source>
        <translation>游戏包 %1 会位于%2 %3 之内。

请为游戏包选择它之外的文件夹。</translation>
    </message>
    <message>
        <source>The package %1 would take the place of a folder that holds %2, %3.

Choose another folder for the package.</source>
        <translation>游戏包 %1 会取代一个包含%2 %3 的文件夹。

请为游戏包选择另一个文件夹。</translation>
    </message>
    <message>
        <source>The package %1 would lie inside the game's json folder %2, which the pack copies: the package would be copied into itself.

Choose a folder outside the project for the package.</source>
        <translation>游戏包 %1 会位于游戏的 json 文件夹 %2 之内，而打包会复制这个文件夹：游戏包会被复制进它自己。

请为游戏包选择工程之外的文件夹。</translation>
    </message>
</context>
<context>
    <name>ResourceFileConvertor</name>
    <message>
        <source>it could not be copied into the resources' folder</source>
        <translation>无法复制到资源文件夹中</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>文件无法读取</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
</context>
<context>
    <name>ns_zarn::MaterialSaving</name>
    <message>
        <source>the material %1 could not be written</source>
        <translation>材质 %1 无法写入</translation>
    </message>
</context>
<context>
    <name>ResourceFiles</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>%1 could not be written to:

%2

The file keeps what it held before; your changes are still in the editor. Make the file writable or make room on the disk, then save again.</source>
        <translation>%1 无法写入：

%2

该文件保持原有内容；你的修改仍在编辑器中。请使文件可写或腾出磁盘空间，然后再次保存。</translation>
    </message>
</context>
<context>
    <name>ShownPicture</name>
    <message>
        <source>the picture is %1 x %2 pixels, more than the editor takes (%3 x %3)</source>
        <translation>图片为 %1 x %2 像素，超过编辑器可接受的大小（%3 x %3）</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>文件无法读取</translation>
    </message>
    <message>
        <source>the editor reads no picture from it</source>
        <translation>编辑器无法从中读取图片</translation>
    </message>
    <message>
        <source>its format is read only whole, and the picture is too large for a thumbnail</source>
        <translation>其格式只能整体读取，图片过大，无法生成缩略图</translation>
    </message>
    <message>
        <source>the picture cannot be decoded (%1)</source>
        <translation>图片无法解码（%1）</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source>the folder %1 leads out of %2 through a link, and nothing is written there</source>
        <translation>文件夹 %1 经由链接指向 %2 之外，不会在其中写入任何内容</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>ProgramWords</name>
    <message>
        <source>(earlier lines left out)</source>
        <translation>（前面的行已省略）</translation>
    </message>
</context>
<context>
    <name>WaitingWork</name>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Loading a texture of %1 x %2 pixels...</source>
        <translation>正在加载 %1 x %2 像素的纹理...</translation>
    </message>
    <message>
        <source>Loading the texture %1...</source>
        <translation>正在加载纹理 %1...</translation>
    </message>
</context>
<context>
    <name>ModelImports</name>
    <message>
        <source>Stopping the model import...</source>
        <translation>正在停止模型导入...</translation>
    </message>
</context>
<context>
    <name>PropertyValueCheck</name>
    <message>
        <source>Int</source>
        <translation>整数（Int）</translation>
    </message>
    <message>
        <source>Uint</source>
        <translation>无符号整数（Uint）</translation>
    </message>
    <message>
        <source>object id</source>
        <translation>对象 id</translation>
    </message>
    <message>
        <source>string id</source>
        <translation>字符串 id</translation>
    </message>
    <message>
        <source>setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>%1 is no %2 (a whole number from %3 to %4).</source>
        <translation>%1 不是%2：应为 %3 到 %4 之间的整数。</translation>
    </message>
    <message>
        <source>%1 is no Real (a number from -3.4e38 to 3.4e38).</source>
        <translation>%1 不是实数（Real）：应为 -3.4e38 到 3.4e38 之间的数。</translation>
    </message>
    <message>
        <source>A name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
</context>
</TS>
