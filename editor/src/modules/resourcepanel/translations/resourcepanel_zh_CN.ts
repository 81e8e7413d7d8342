<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MediaPlayer</name>
    <message>
        <source>MediaPlayer</source>
        <translation>媒体播放器</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
</context>
<context>
    <name>ResourceMaterialWidget</name>
    <message>
        <source>Resource &amp; Material Edit</source>
        <translation>资源与材质编辑</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>特效</translation>
    </message>
    <message>
        <source>GameUIResource</source>
        <translation>游戏界面资源</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Properties &lt;&lt;</source>
        <translation>属性 &lt;&lt;</translation>
    </message>
    <message>
        <source>Material Properties</source>
        <translation>材质属性</translation>
    </message>
</context>
<context>
    <name>ns_zarn::MediaPlayer</name>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
</context>
<context>
    <name>ns_zarn::ResourceMaterialWidget</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>There isn't exist resource tab, please Select the resource tab and try again.</source>
        <translation>不存在资源标签页，请选择资源标签页后重试。</translation>
    </message>
    <message>
        <source>New Resource %1</source>
        <translation>新资源 %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Maybe some resource are used, and you confirm to do this?</source>
        <translation>某些资源可能正在使用，确定要这样做吗？</translation>
    </message>
    <message>
        <source>Open Material Document</source>
        <translation>打开材质文件</translation>
    </message>
    <message>
        <source>Resource files(*.fbx)</source>
        <translation>资源文件(*.fbx)</translation>
    </message>
    <message>
        <source>Open Audio Files</source>
        <translation>打开音频文件</translation>
    </message>
    <message>
        <source>Audio files(*.wav *.mp3);;All files(*.*)</source>
        <translation>音频文件(*.wav *.mp3);;所有文件(*.*)</translation>
    </message>
    <message>
        <source>Select Game UI Resource</source>
        <translation>选择游戏界面资源</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Properties &lt;&lt;</source>
        <translation>属性 &lt;&lt;</translation>
    </message>
    <message>
        <source>Properties &gt;&gt;</source>
        <translation>属性 &gt;&gt;</translation>
    </message>
    <message>
        <source>Open a project to import into it.</source>
        <translation>请先打开一个工程再导入。</translation>
    </message>
    <message>
        <source>Particle systems are filed into the &quot;%1&quot; tab: choose it to import one.</source>
        <translation>粒子系统放在“%1”页中：请先选择该页再导入。</translation>
    </message>
    <message>
        <source>2D effects are filed into the &quot;%1&quot; tab: choose it to import one.</source>
        <translation>2D特效放在“%1”页中：请先选择该页再导入。</translation>
    </message>
    <message>
        <source>Characters are filed into any tab but &quot;%1&quot;.</source>
        <translation>角色可放在“%1”以外的任意页中。</translation>
    </message>
    <message>
        <source>Models are filed into any tab but &quot;%1&quot; and &quot;%2&quot;.</source>
        <translation>模型可放在“%1”和“%2”以外的任意页中。</translation>
    </message>
    <message>
        <source>Sounds are filed into any tab but &quot;%1&quot; and &quot;%2&quot;.</source>
        <translation>声音可放在“%1”和“%2”以外的任意页中。</translation>
    </message>
    <message>
        <source>Game UI pictures are filed into the &quot;%1&quot; tab: choose it to import one.</source>
        <translation>游戏界面图片放在“%1”页中：请先选择该页再导入。</translation>
    </message>
</context>
<context>
    <name>ns_zarn::ResourceImportMenu</name>
    <message>
        <source>Import Character</source>
        <translation>导入角色</translation>
    </message>
    <message>
        <source>Import Resource</source>
        <translation>导入资源</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>导入音频</translation>
    </message>
    <message>
        <source>Import Particle System</source>
        <translation>导入粒子系统</translation>
    </message>
    <message>
        <source>Import Effect System</source>
        <translation>导入特效系统</translation>
    </message>
    <message>
        <source>Import Game UI Resource</source>
        <translation>导入游戏界面资源</translation>
    </message>
    <message>
        <source>Actor</source>
        <translation>角色</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>物品</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>技能</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Equip</source>
        <translation>装备</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>ns_zarn::MaterialPropertyTable</name>
</context>
<context>
    <name>InputParamDataDialog</name>
    <message>
        <source>Dialog</source>
        <translation>转换设置</translation>
    </message>
</context>
</TS>
