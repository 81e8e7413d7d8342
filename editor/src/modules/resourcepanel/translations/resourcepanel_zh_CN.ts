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
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
        <source>Audio Import</source>
        <translation>音频导入</translation>
    </message>
    <message>
        <source>Game UI Resource Import</source>
        <translation>游戏界面资源导入</translation>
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
    <name>ns_zarn::MaterialPropertyTable</name>
    <message>
        <source>Attribute Name</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Attribute Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>   环境光</source>
        <translation>   环境光</translation>
    </message>
    <message>
        <source>   漫反射</source>
        <translation>   漫反射</translation>
    </message>
    <message>
        <source>   镜面反射</source>
        <translation>   镜面反射</translation>
    </message>
    <message>
        <source>   光线衰减</source>
        <translation>   光线衰减</translation>
    </message>
    <message>
        <source>   接受光照数量</source>
        <translation>   接受光照数量</translation>
    </message>
    <message>
        <source>   卡通渲染</source>
        <translation>   卡通渲染</translation>
    </message>
    <message>
        <source>   阴影</source>
        <translation>   阴影</translation>
    </message>
    <message>
        <source>   Alpha测试</source>
        <translation>   Alpha测试</translation>
    </message>
    <message>
        <source>   法线贴图</source>
        <translation>   法线贴图</translation>
    </message>
    <message>
        <source>   Alpha混合</source>
        <translation>   Alpha混合</translation>
    </message>
    <message>
        <source>Saved with the material; the views do not draw it.</source>
        <translation>随材质一起保存；视图中不绘制它。</translation>
    </message>
    <message>
        <source>Light number is not larger than 3.</source>
        <translation>灯光数量不能大于 3。</translation>
    </message>
    <message>
        <source>The normalmapping is checked, but the map image is not exist.</source>
        <translation>已勾选法线贴图，但贴图图片不存在。</translation>
    </message>
    <message>
        <source>The material %1</source>
        <translation>材质 %1</translation>
    </message>
</context>
<context>
    <name>InputParamDataDialog</name>
    <message>
        <source>Dialog</source>
        <translation>转换设置</translation>
    </message>
    <message>
        <source>Param </source>
        <translation>模型参数 </translation>
    </message>
    <message>
        <source>  Bind Frame:</source>
        <translation>  绑定帧：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>  Shared Geo:</source>
        <translation>  共享几何体：</translation>
    </message>
    <message>
        <source>false</source>
        <translation>否</translation>
    </message>
    <message>
        <source>true</source>
        <translation>是</translation>
    </message>
    <message>
        <source>  Build Edge:</source>
        <translation>  构建边：</translation>
    </message>
    <message>
        <source>  Anim to Bind:</source>
        <translation>  绑定动画：</translation>
    </message>
    <message>
        <source>  Build Submesh:</source>
        <translation>  构建子网格：</translation>
    </message>
    <message>
        <source>  Build Skel:   </source>
        <translation>  构建骨骼：   </translation>
    </message>
    <message>
        <source>  Unclassified:</source>
        <translation>  未分类：</translation>
    </message>
    <message>
        <source>Param::AnimSection</source>
        <translation>动画片段</translation>
    </message>
    <message>
        <source>  Anim Name:   </source>
        <translation>  片段名称：   </translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>  Start Key:   </source>
        <translation>  起始关键帧：   </translation>
    </message>
    <message>
        <source>  End Key:   </source>
        <translation>  结束关键帧：   </translation>
    </message>
    <message>
        <source>  Anim Type:   </source>
        <translation>  片段类型：   </translation>
    </message>
    <message>
        <source>INVALID_TYPE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>SKELETON</source>
        <translation>骨骼</translation>
    </message>
    <message>
        <source>POSE</source>
        <translation>姿态</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
