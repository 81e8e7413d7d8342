<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CreateWallDialog</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>墙体设计</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>自由绘制</source>
        <translation>自由绘制</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>圆形</translation>
    </message>
</context>
<context>
    <name>ns_zarn::CreateWallWidget</name>
    <message>
        <source>Please click the mouse onto the editor to create line,two points decide one line</source>
        <translation>请在编辑区点击鼠标画线，两点确定一条线</translation>
    </message>
    <message>
        <source>The wall must be a convex polygon, please decide a new point</source>
        <translation>墙体必须是凸多边形，请重新确定一个点</translation>
    </message>
</context>
<context>
    <name>ns_zarn::GeneralImpliment</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Property...</source>
        <translation>属性...</translation>
    </message>
    <message>
        <source>Select Trigger Related Object</source>
        <translation>选择触发器关联对象</translation>
    </message>
    <message>
        <source>Trigger Setting...</source>
        <translation>触发器设置...</translation>
    </message>
    <message>
        <source>Npc Setting...</source>
        <translation>NPC设置...</translation>
    </message>
    <message>
        <source>Delete Entity</source>
        <translation>删除实体</translation>
    </message>
    <message>
        <source>Set as Default Start Point</source>
        <translation>设为默认起始点</translation>
    </message>
    <message>
        <source>Set Related Camera</source>
        <translation>设置关联摄像机</translation>
    </message>
    <message>
        <source>Set Position and Rotation to</source>
        <translation>将位置和旋转设为</translation>
    </message>
    <message>
        <source>Particle Entity Emit Switch</source>
        <translation>粒子实体发射开关</translation>
    </message>
    <message>
        <source>Set as the Battle Main Camera</source>
        <translation>设为战斗主摄像机</translation>
    </message>
    <message>
        <source>Add Light</source>
        <translation>添加灯光</translation>
    </message>
    <message>
        <source>Point Light</source>
        <translation>点光源</translation>
    </message>
    <message>
        <source>Directional Light</source>
        <translation>平行光</translation>
    </message>
    <message>
        <source>Spot Light</source>
        <translation>聚光灯</translation>
    </message>
    <message>
        <source>Add Sphere Trigger</source>
        <translation>添加球形触发器</translation>
    </message>
    <message>
        <source>Add Start Point</source>
        <translation>添加起始点</translation>
    </message>
    <message>
        <source>Add Way Point</source>
        <translation>添加路点</translation>
    </message>
    <message>
        <source>Scene Property...</source>
        <translation>场景属性...</translation>
    </message>
    <message>
        <source>Start Scene Auto Refresh</source>
        <translation>开启场景自动刷新</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>添加摄像机</translation>
    </message>
    <message>
        <source>Add Battle Position</source>
        <translation>添加战斗站位</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Air Wall</source>
        <translation>空气墙</translation>
    </message>
    <message>
        <source>Battle Camera</source>
        <translation>战斗摄像机</translation>
    </message>
    <message>
        <source>Battle Position</source>
        <translation>战斗站位</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Mesh  </source>
        <translation>网格  </translation>
    </message>
    <message>
        <source>Billboard  </source>
        <translation>公告板  </translation>
    </message>
    <message>
        <source>Particle System  </source>
        <translation>粒子系统  </translation>
    </message>
    <message>
        <source>Light  </source>
        <translation>灯光  </translation>
    </message>
    <message>
        <source>Character  </source>
        <translation>角色  </translation>
    </message>
    <message>
        <source>Camera  </source>
        <translation>摄像机  </translation>
    </message>
    <message>
        <source>Trigger  </source>
        <translation>触发器  </translation>
    </message>
    <message>
        <source>Start Point  </source>
        <translation>起始点  </translation>
    </message>
    <message>
        <source>2DEffect System  </source>
        <translation>2D特效  </translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发器</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>起始点</translation>
    </message>
    <message>
        <source>Way Point</source>
        <translation>路点</translation>
    </message>
</context>
<context>
    <name>TriggerRelatedObjectSelectWidget</name>
    <message>
        <source>Dialog</source>
        <translation>触发器关联对象</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>清除选择</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>OutdoorSceneImpliment</name>
    <message>
        <source>the terrain of the scene %1 could not be written</source>
        <translation>场景 %1 的地形无法写入</translation>
    </message>
    <message>
        <source>The terrain of the scene %1</source>
        <translation>场景 %1 的地形</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The terrain of the scene %1 could not be loaded from %2: the scene shows no ground.

The file is left as it is.</source>
        <translation>场景 %1 的地形无法从 %2 加载：场景中不显示地面。

该文件保持原样。</translation>
    </message>
</context>
<context>
    <name>ns_zarn::PreviewEntityWidget</name>
    <message>
        <source>The model %1 could not be loaded from %2: the preview shows nothing.</source>
        <translation>模型 %1 无法从 %2 加载：预览中不显示任何内容。</translation>
    </message>
</context>
<context>
    <name>ns_zarn::ParticleSystemPreviewWidget</name>
    <message>
        <source>The particle material %1 could not be written to %2: the particles show it, and the project's next save writes it once the file can be written.</source>
        <translation>粒子材质 %1 无法写入 %2：粒子仍使用它；待该文件可以写入后，项目的下一次保存会写入它。</translation>
    </message>
    <message>
        <source>Set Emitter[%1] Property[%2] Failed.</source>
        <translation>无法设置发射器 %1 的属性 %2。</translation>
    </message>
    <message>
        <source>Set Affector[%1] Property[%2] Failed.</source>
        <translation>无法设置影响器 %1 的属性 %2。</translation>
    </message>
    <message>
        <source>Set Basic Property[%1] Failed.</source>
        <translation>无法设置属性 %1。</translation>
    </message>
    <message>
        <source>The particle material %1 could not be read: it is made again with its first look.</source>
        <translation>粒子材质 %1 无法读取：已按其最初的外观重新生成。</translation>
    </message>
    <message>
        <source>The particle material %1 could not be made.</source>
        <translation>无法生成粒子材质 %1。</translation>
    </message>
    <message>
        <source>Save this particle template failed.</source>
        <translation>粒子模板无法保存。</translation>
    </message>
    <message>
        <source>Remove Particle Object Failed..</source>
        <translation>粒子系统无法移除。</translation>
    </message>
    <message>
        <source>Remove Particle Object Failed.</source>
        <translation>粒子系统无法移除。</translation>
    </message>
    <message>
        <source>Delete this particle template failed.</source>
        <translation>粒子模板无法删除。</translation>
    </message>
</context>
<context>
    <name>IndoorSceneImpliment</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The %1 %2 is refused: it must be a number larger than 0. The walls keep their size.</source>
        <translation>%1不能为 %2：它必须是大于 0 的数字。墙体保持原有尺寸。</translation>
    </message>
    <message>
        <source>wall tile size</source>
        <translation>墙面纹理大小</translation>
    </message>
    <message>
        <source>floor tile size</source>
        <translation>地板纹理大小</translation>
    </message>
    <message>
        <source>wall height</source>
        <translation>墙高</translation>
    </message>
    <message>
        <source>The wall material of the scene %1</source>
        <translation>场景 %1 的墙面材质</translation>
    </message>
    <message>
        <source>The floor material of the scene %1</source>
        <translation>场景 %1 的地板材质</translation>
    </message>
</context>
<context>
    <name>ns_zarn::EffectSystemPreviewWidget</name>
    <message>
        <source>Remove Effect Object Failed..</source>
        <translation>特效无法移除。</translation>
    </message>
</context>
<context>
    <name>ns_zarn::SmallEnvironmentEditor</name>
    <message>
        <source>create wall</source>
        <translation>创建墙体</translation>
    </message>
</context>
<context>
    <name>ns_zarn::WorldEditor</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please stop airwall building.</source>
        <translation>请先停止建造空气墙。</translation>
    </message>
    <message>
        <source>Battle editing can not do this operation.</source>
        <translation>编辑战斗时不能进行此操作。</translation>
    </message>
</context>
</TS>
