<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ns_zarn::ResourceEditView</name>
    <message>
        <source>Edit Character</source>
        <translation>编辑角色</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Used Entity</source>
        <translation>使用实体</translation>
    </message>
    <message>
        <source>Edit Particle</source>
        <translation>编辑粒子</translation>
    </message>
    <message>
        <source>Edit 2DEffect</source>
        <translation>编辑2D特效</translation>
    </message>
    <message>
        <source>Play Audio File</source>
        <translation>播放音频文件</translation>
    </message>
    <message>
        <source>Delete Resource Information</source>
        <translation>删除资源信息</translation>
    </message>
    <message>
        <source>No items selected, please select delete items.</source>
        <translation>未选择任何项，请选择要删除的项。</translation>
    </message>
    <message>
        <source>Delete resource will delete all entities used this resource
and clear all the undo redo operation, continue?</source>
        <translation>删除资源将删除所有使用该资源的实体
并清除所有撤销重做操作，是否继续？</translation>
    </message>
    <message>
        <source>Particle System</source>
        <translation>粒子系统</translation>
    </message>
    <message>
        <source>2DEffect</source>
        <translation>2D特效</translation>
    </message>
    <message>
        <source>Dynamic Resource</source>
        <translation>动态资源</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Game UI Resource</source>
        <translation>游戏界面资源</translation>
    </message>
    <message>
        <source>Static Resource</source>
        <translation>静态资源</translation>
    </message>
</context>
<context>
    <name>ns_zarn::ResourceModel</name>
    <message>
        <source>current wall material</source>
        <translation>当前墙面材质</translation>
    </message>
    <message>
        <source>current floor material</source>
        <translation>当前地面材质</translation>
    </message>
    <message>
        <source>outdoor editor current terrian material</source>
        <translation>室外编辑器当前地形材质</translation>
    </message>
</context>
</TS>
