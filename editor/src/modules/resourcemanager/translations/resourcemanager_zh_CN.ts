<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ns_zarn::MaterialEditToolButton</name>
    <message>
        <source>Change Material Texture</source>
        <translation>更换材质纹理</translation>
    </message>
</context>
<context>
    <name>ns_zarn::MaterialManagerDialog</name>
    <message>
        <source>Floor Material Texture Edit</source>
        <translation>地面材质贴图编辑</translation>
    </message>
    <message>
        <source>Wall Material Texture Edit</source>
        <translation>墙面材质贴图编辑</translation>
    </message>
    <message>
        <source>OutdoorTerrian Material Texture Edit</source>
        <translation>室外地形材质贴图编辑</translation>
    </message>
    <message>
        <source>Water Material Texture Edit</source>
        <translation>水面材质贴图编辑</translation>
    </message>
    <message>
        <source>2D Effect Material Texture Edit</source>
        <translation>2D特效材质贴图编辑</translation>
    </message>
    <message>
        <source>NormalMapping Material Texture Edit</source>
        <translation>法线贴图编辑</translation>
    </message>
    <message>
        <source>SkyBox Material Texture Edit</source>
        <translation>天空盒材质贴图编辑</translation>
    </message>
    <message>
        <source>ParticleColor Edit</source>
        <translation>粒子颜色编辑</translation>
    </message>
    <message>
        <source>Particle Material Edit</source>
        <translation>粒子材质编辑</translation>
    </message>
    <message>
        <source>Lensflare Edit</source>
        <translation>镜头光晕编辑</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This project has no texture library for this material type, so nothing can be imported.</source>
        <translation>此工程没有该材质类型的贴图库，无法导入。</translation>
    </message>
    <message>
        <source>Select Material Texture</source>
        <translation>选择材质贴图</translation>
    </message>
    <message>
        <source>The file %1 is not a picture the texture library can take: %2</source>
        <translation>文件 %1 不是贴图库可以使用的图片：%2</translation>
    </message>
    <message>
        <source>Exist the same name material texture</source>
        <translation>存在同名材质贴图</translation>
    </message>
    <message>
        <source>There material that name is %1 material texture is exist,be sure to overwrite the previous?</source>
        <translation>名为%1的材质贴图已存在，确定覆盖原有贴图吗？</translation>
    </message>
    <message>
        <source>The texture to overwrite is no longer stored.</source>
        <translation>要覆盖的贴图已不在资源库中。</translation>
    </message>
    <message>
        <source>The texture %1 could not be overwritten.</source>
        <translation>贴图%1无法覆盖。</translation>
    </message>
    <message>
        <source>The image path is:%1 
 depth:%2 
 width:%3 
 height:%4</source>
        <translation>图片路径：%1 
 位深：%2 
 宽：%3 
 高：%4</translation>
    </message>
    <message>
        <source>The texture %1 could not be copied into the texture library's folder %2. Make room on the disk or make the folder writable, then import it again.</source>
        <translation>贴图 %1 无法复制到贴图库的文件夹 %2。请腾出磁盘空间或使该文件夹可写，然后重新导入。</translation>
    </message>
    <message>
        <source>Reading the picture %1...</source>
        <translation>正在读取图片 %1...</translation>
    </message>
</context>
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
