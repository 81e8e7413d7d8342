<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>EditToolResManageWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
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
    <name>ParticleParameterEmitterWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape/Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width       </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emitter Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emission Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneResManageWidget</name>
    <message>
        <source>DockWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Manager</source>
        <translation>场景管理器</translation>
    </message>
    <message>
        <source>Resource Browser</source>
        <translation>资源浏览器</translation>
    </message>
</context>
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
    <name>SceneManageWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Common Scene Manager</source>
        <translation>普通场景管理器</translation>
    </message>
    <message>
        <source>Battle Scene Manager</source>
        <translation>战斗场景管理器</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>ns_zarn::SceneManageWidget</name>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure to leave Battle Scene?</source>
        <translation>确定要离开战斗场景吗？</translation>
    </message>
</context>
<context>
    <name>CreateBattleSceneDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Select Scene:</source>
        <translation>选择场景：</translation>
    </message>
    <message>
        <source>Battle Name:</source>
        <translation>战斗名称：</translation>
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
<context>
    <name>ns_zarn::CreateBattleSceneDialog</name>
    <message>
        <source>Create Battle Scene Dialog</source>
        <translation>创建战斗场景</translation>
    </message>
    <message>
        <source>Name is Empty, Please input Battle Name.</source>
        <translation>名称为空，请输入战斗名称。</translation>
    </message>
    <message>
        <source>There is no Scene now, Please create scene first.</source>
        <translation>当前没有场景，请先创建场景。</translation>
    </message>
</context>
<context>
    <name>ns_zarn::BattleManagerTreeWidget</name>
    <message>
        <source>Battle Scene Manager</source>
        <translation>战斗场景管理器</translation>
    </message>
    <message>
        <source>Battle Classify Name</source>
        <translation>战斗分类名称</translation>
    </message>
    <message>
        <source>Classify Name:</source>
        <translation>分类名称：</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Battle Management</source>
        <translation>战斗管理</translation>
    </message>
    <message>
        <source>New Battle Scene</source>
        <translation>新建战斗场景</translation>
    </message>
    <message>
        <source>New Battle Classify</source>
        <translation>新建战斗分类</translation>
    </message>
    <message>
        <source>Battle Setting</source>
        <translation>战斗设置</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Run Battle Test</source>
        <translation>运行战斗测试</translation>
    </message>
    <message>
        <source>Create Way Points Group</source>
        <translation>创建路点组</translation>
    </message>
    <message>
        <source>Delete Entity</source>
        <translation>删除实体</translation>
    </message>
    <message>
        <source>Delete Way Points Group</source>
        <translation>删除路点组</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>属性...</translation>
    </message>
</context>
<context>
    <name>IndoorSceneEditorDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>场景名称：</translation>
    </message>
    <message>
        <source>scenename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lenght of Side:</source>
        <translation>边长：</translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>米</translation>
    </message>
    <message>
        <source>Scene Template:</source>
        <translation>场景模板：</translation>
    </message>
    <message>
        <source>Scene Light:</source>
        <translation>场景光照：</translation>
    </message>
    <message>
        <source>Terrian Settings</source>
        <translation>地形设置</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>精度：</translation>
    </message>
    <message>
        <source>65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>129</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>257</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>513</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1025</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2049</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>层数：</translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture:</source>
        <translation>纹理：</translation>
    </message>
    <message>
        <source>Fog Settings</source>
        <translation>雾设置</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>起点：</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>范围：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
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
<context>
    <name>SceneParameterEditorDialog</name>
    <message>
        <source>Dialog</source>
        <translation>场景参数</translation>
    </message>
    <message>
        <source>  Wall  </source>
        <translation>  墙壁  </translation>
    </message>
    <message>
        <source>Shadow </source>
        <translation>阴影 </translation>
    </message>
    <message>
        <source>Light Number</source>
        <translation>灯光数量</translation>
    </message>
    <message>
        <source>  Floor  </source>
        <translation>  地板  </translation>
    </message>
    <message>
        <source>  Terrain  </source>
        <translation>  地形  </translation>
    </message>
    <message>
        <source> Advanced Options </source>
        <translation> 高级选项 </translation>
    </message>
    <message>
        <source> Fog  </source>
        <translation> 雾  </translation>
    </message>
    <message>
        <source>Start Height</source>
        <translation>起始高度</translation>
    </message>
    <message>
        <source>Height Range</source>
        <translation>高度范围</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>  DOF  </source>
        <translation>  景深  </translation>
    </message>
    <message>
        <source>Near Depth</source>
        <translation>近景深度</translation>
    </message>
    <message>
        <source>Near Range</source>
        <translation>近景范围</translation>
    </message>
    <message>
        <source>Far Depth</source>
        <translation>远景深度</translation>
    </message>
    <message>
        <source>Far Range</source>
        <translation>远景范围</translation>
    </message>
    <message>
        <source>HDR/BLOOM CONTROL  </source>
        <translation>HDR/BLOOM 控制  </translation>
    </message>
    <message>
        <source>HDR </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSAO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLOOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ns_zarn::IndoorSceneEditorDialog</name>
    <message>
        <source>Grass-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brick-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brick-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brick-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brick-4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grass-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Editor Dialog</source>
        <translation>场景编辑器</translation>
    </message>
    <message>
        <source>Input size range (1 ~ 1000).</source>
        <translation>输入尺寸范围（1 ~ 1000）。</translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input size range (1 ~ 100).</source>
        <translation>输入尺寸范围（1 ~ 100）。</translation>
    </message>
    <message>
        <source>Room Style 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Style 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Style 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Style 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Style 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The terrain precision not larger than the %1</source>
        <translation>地形精度不能大于 %1</translation>
    </message>
    <message>
        <source>You don&apos;t input all of the param!</source>
        <translation>参数没有全部输入！</translation>
    </message>
    <message>
        <source>The terrain precision must lie between %1 and %2!</source>
        <translation>地形精度必须在 %1 和 %2 之间！</translation>
    </message>
</context>
<context>
    <name>ns_zarn::SceneManagerTreeWidget</name>
    <message>
        <source>Scene Management</source>
        <translation>场景管理</translation>
    </message>
    <message>
        <source>Common Scene Manager</source>
        <translation>公共场景管理</translation>
    </message>
    <message>
        <source>New Indoor  Scene...</source>
        <translation>新建室内场景...</translation>
    </message>
    <message>
        <source>New Outdoor Scene...</source>
        <translation>新建室外场景...</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>新建场景</translation>
    </message>
    <message>
        <source>Indoor  Scene...</source>
        <translation>室内场景...</translation>
    </message>
    <message>
        <source>Outdoor Scene...</source>
        <translation>室外场景...</translation>
    </message>
    <message>
        <source>Edit Scene...</source>
        <translation>编辑场景...</translation>
    </message>
    <message>
        <source>Scene Parameter Editor...</source>
        <translation>场景参数编辑器...</translation>
    </message>
    <message>
        <source>Set As StartScene</source>
        <translation>设为起始场景</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Scene Setting...</source>
        <translation>场景设置...</translation>
    </message>
    <message>
        <source>New Indoor Scene Editor</source>
        <translation>新建室内场景</translation>
    </message>
    <message>
        <source>New Outdoor Scene Editor</source>
        <translation>新建室外场景</translation>
    </message>
    <message>
        <source>INDOOR</source>
        <translation>室内</translation>
    </message>
    <message>
        <source>OUTDOOR</source>
        <translation>室外</translation>
    </message>
    <message>
        <source>Edit Outdoor Scene Editor</source>
        <translation>编辑室外场景</translation>
    </message>
    <message>
        <source>Indoor Scene Parameter Editor</source>
        <translation>室内场景参数编辑器</translation>
    </message>
    <message>
        <source>Outdoor Scene Parameter Editor</source>
        <translation>室外场景参数编辑器</translation>
    </message>
    <message>
        <source>Edit Indoor Scene Editor</source>
        <translation>编辑室内场景</translation>
    </message>
</context>
<context>
    <name>ns_zarn::SceneParameterEditorDialog</name>
    <message>
        <source>Fog Color</source>
        <translation>雾颜色</translation>
    </message>
    <message>
        <source>DOF Far Depth is less than DOF Near Depth, please input DOF Far Depth Again!</source>
        <translation>景深远景深度小于近景深度，请重新输入远景深度！</translation>
    </message>
    <message>
        <source>Scene Parameter Editor</source>
        <translation>场景参数编辑器</translation>
    </message>
    <message>
        <source>A material of the scene could not be saved; its shadow and light number are changed in the view only.</source>
        <translation>场景的材质无法保存；阴影和灯光数量只在视图中改变。</translation>
    </message>
</context>
<context>
    <name>ResourceManageWidget</name>
    <message>
        <source>Static</source>
        <translation>静态</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Particle Effect</source>
        <translation>粒子特效</translation>
    </message>
    <message>
        <source>Effect 2D</source>
        <translation>2D 特效</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>起始点</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发器</translation>
    </message>
    <message>
        <source>Air Wall</source>
        <translation>空气墙</translation>
    </message>
    <message>
        <source>Way Point</source>
        <translation>路点</translation>
    </message>
    <message>
        <source>Battle</source>
        <translation>战斗</translation>
    </message>
</context>
<context>
    <name>SceneEntityManagerStackedWidget</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
</context>
<context>
    <name>SceneEntityManagerTreeWidget</name>
    <message>
        <source>TargetName</source>
        <translation>目标名称</translation>
    </message>
    <message>
        <source>TargetGroup</source>
        <translation>目标分组</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>属性...</translation>
    </message>
</context>
<context>
    <name>SceneWayPointTreeWidget</name>
    <message>
        <source>Unclassified</source>
        <translation>未分类</translation>
    </message>
    <message>
        <source>Way Points Group</source>
        <translation>路点组</translation>
    </message>
</context>
<context>
    <name>BattleEntityManagerTabWidget</name>
    <message>
        <source>Battle Entity</source>
        <translation>战斗实体</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
</context>
<context>
    <name>EntityStaticPropertyEditor</name>
    <message>
        <source>Entity Name:</source>
        <translation>实体名称：</translation>
    </message>
    <message>
        <source>Zoom Scale:</source>
        <translation>缩放比例：</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>旋转：</translation>
    </message>
    <message>
        <source>Surround Switch</source>
        <translation>环绕开关</translation>
    </message>
    <message>
        <source>Shadow Switch</source>
        <translation>阴影开关</translation>
    </message>
</context>
<context>
    <name>EntityCameraPropertyEditor</name>
    <message>
        <source>Entity Name:</source>
        <translation>实体名称：</translation>
    </message>
    <message>
        <source>Camera Mode:</source>
        <translation>摄像机模式：</translation>
    </message>
    <message>
        <source>Tracked View</source>
        <translation>跟踪视角</translation>
    </message>
    <message>
        <source>Fixed View</source>
        <translation>固定视角</translation>
    </message>
    <message>
        <source>Game Rotate</source>
        <translation>游戏旋转</translation>
    </message>
    <message>
        <source>Fov Parameter:</source>
        <translation>视场角：</translation>
    </message>
    <message>
        <source>Clipping Plane</source>
        <translation>裁剪面</translation>
    </message>
    <message>
        <source>Max Far:</source>
        <translation>远裁剪：</translation>
    </message>
    <message>
        <source>Max Near:</source>
        <translation>近裁剪：</translation>
    </message>
    <message>
        <source>Perspectivity:</source>
        <translation>透视：</translation>
    </message>
</context>
<context>
    <name>EntityLightPropertyEditor</name>
    <message>
        <source>Entity Name:</source>
        <translation>实体名称：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>强度：</translation>
    </message>
    <message>
        <source>Diffuse:</source>
        <translation>漫反射：</translation>
    </message>
    <message>
        <source>Specular:</source>
        <translation>镜面反射：</translation>
    </message>
    <message>
        <source>Light Attenuation :</source>
        <translation>光照衰减：</translation>
    </message>
    <message>
        <source>Spotlight Parameter:</source>
        <translation>聚光灯参数：</translation>
    </message>
</context>
<context>
    <name>IndoorEditorAction</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>  Blueprint  </source>
        <translation>  蓝图  </translation>
    </message>
    <message>
        <source>Create Wall &amp; Floor</source>
        <translation>创建墙和地板</translation>
    </message>
    <message>
        <source>Click to choose a floor texture of the material library</source>
        <translation>点击从材质库选择地板纹理</translation>
    </message>
    <message>
        <source>Click to choose a wall texture of the material library</source>
        <translation>点击从材质库选择墙面纹理</translation>
    </message>
    <message>
        <source>  Floor Setting </source>
        <translation>  地板设置 </translation>
    </message>
    <message>
        <source>Material Texture Size：</source>
        <translation>材质纹理大小：</translation>
    </message>
    <message>
        <source>Number Between 0 And 1000.</source>
        <translation>0 到 1000 之间的数字。</translation>
    </message>
    <message>
        <source>  Wall Setting </source>
        <translation>  墙面设置 </translation>
    </message>
    <message>
        <source>Height：</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>  Environment Light  </source>
        <translation>  环境光  </translation>
    </message>
    <message>
        <source> Red:</source>
        <translation> 红：</translation>
    </message>
    <message>
        <source> Green:</source>
        <translation> 绿：</translation>
    </message>
    <message>
        <source> Blue:</source>
        <translation> 蓝：</translation>
    </message>
</context>
<context>
    <name>ns_zarn::IndoorEditorAction</name>
    <message>
        <source>Indoor Editor</source>
        <translation>室内编辑器</translation>
    </message>
    <message>
        <source>Set Environment Light: %1</source>
        <translation>设置环境光：%1</translation>
    </message>
    <message>
        <source>Set Wall Material: %1</source>
        <translation>设置墙面材质：%1</translation>
    </message>
    <message>
        <source>Set Floor Material: %1</source>
        <translation>设置地板材质：%1</translation>
    </message>
    <message>
        <source>Set Wall Title Size: %1</source>
        <translation>设置墙面纹理大小：%1</translation>
    </message>
    <message>
        <source>Set Wall Height: %1</source>
        <translation>设置墙高：%1</translation>
    </message>
    <message>
        <source>Set Floor Size: %1</source>
        <translation>设置地板大小：%1</translation>
    </message>
    <message>
        <source>Set Indoor Environment RGB:(%1,%2,%3)</source>
        <translation>设置室内环境光 RGB：(%1,%2,%3)</translation>
    </message>
    <message>
        <source>Show Draw Wall Dialog.</source>
        <translation>显示画墙对话框。</translation>
    </message>
</context>
<context>
    <name>OutdoorLightSkyBoxWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>SkyBox Settings</source>
        <translation>天空盒设置</translation>
    </message>
    <message>
        <source>Outer SkyBox</source>
        <translation>外层天空盒</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>无</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Sky_day</source>
        <translation>白天</translation>
    </message>
    <message>
        <source>Sky_dusk</source>
        <translation>黄昏</translation>
    </message>
    <message>
        <source>Sky_night</source>
        <translation>夜晚</translation>
    </message>
    <message>
        <source>Add SkyBox</source>
        <translation>添加天空盒</translation>
    </message>
    <message>
        <source>Edit SkyBox</source>
        <translation>编辑天空盒</translation>
    </message>
    <message>
        <source>Height：</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>方向：</translation>
    </message>
    <message>
        <source>AntiClockWise</source>
        <translation>逆时针</translation>
    </message>
    <message>
        <source>ClockWise</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Inner SkyBox</source>
        <translation>内层天空盒</translation>
    </message>
    <message>
        <source>Light Settings</source>
        <translation>光照设置</translation>
    </message>
    <message>
        <source>  环境光  </source>
        <translation>  环境光  </translation>
    </message>
    <message>
        <source> 红：</source>
        <translation> 红：</translation>
    </message>
    <message>
        <source> 绿：</source>
        <translation> 绿：</translation>
    </message>
    <message>
        <source> 蓝：</source>
        <translation> 蓝：</translation>
    </message>
    <message>
        <source>  LensFlare  </source>
        <translation>  镜头光晕  </translation>
    </message>
</context>
<context>
    <name>ns_zarn::OutdoorLightSkyBoxWidget</name>
    <message>
        <source>NONE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Sky_day</source>
        <translation>白天</translation>
    </message>
    <message>
        <source>Sky_dusk</source>
        <translation>黄昏</translation>
    </message>
    <message>
        <source>Sky_night</source>
        <translation>夜晚</translation>
    </message>
    <message>
        <source>AntiClockWise</source>
        <translation>逆时针</translation>
    </message>
    <message>
        <source>ClockWise</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>SkyBoxSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>天空盒</translation>
    </message>
    <message>
        <source>SkyBox Name:</source>
        <translation>天空盒名称：</translation>
    </message>
    <message>
        <source>Material Texture Settings</source>
        <translation>材质纹理设置</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ns_zarn::SkyBoxSettingsDialog</name>
    <message>
        <source>The skybox name is can not empty, please input the name.</source>
        <translation>天空盒名称不能为空，请输入名称。</translation>
    </message>
    <message>
        <source>Redefined</source>
        <translation>重复定义</translation>
    </message>
    <message>
        <source>This name is defined already, please change another.</source>
        <translation>此名称已定义，请换一个。</translation>
    </message>
    <message>
        <source>The skybox image must not be empty.</source>
        <translation>天空盒图片不能为空。</translation>
    </message>
</context>
<context>
    <name>EditToolResource</name>
    <message>
        <source>Indoor Tools</source>
        <translation>室内工具</translation>
    </message>
    <message>
        <source>Outdoor Tools</source>
        <translation>室外工具</translation>
    </message>
    <message>
        <source>Entity Property Editor</source>
        <translation>实体属性编辑器</translation>
    </message>
</context>
<context>
    <name>OutdoorEditorWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Material Texture</source>
        <translation>材质纹理</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>地形</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水面</translation>
    </message>
    <message>
        <source>Environment LightSkyBox</source>
        <translation>环境光与天空盒</translation>
    </message>
</context>
<context>
    <name>ns_zarn::OutdoorEditorWidget</name>
    <message>
        <source>Outdoor Eidtor</source>
        <translation>室外编辑器</translation>
    </message>
</context>
<context>
    <name>OutdoorMaterialEditWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>操作：</source>
        <translation>操作：</translation>
    </message>
    <message>
        <source>Add Material Texture</source>
        <translation>添加材质纹理</translation>
    </message>
    <message>
        <source>Remove Material Texture</source>
        <translation>删除材质纹理</translation>
    </message>
    <message>
        <source>喷头设置：</source>
        <translation>喷头设置：</translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>尺寸：</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>材质纹理选择区：</source>
        <translation>材质纹理选择区：</translation>
    </message>
    <message>
        <source>Selected Material Texture： </source>
        <translation>已选材质纹理： </translation>
    </message>
    <message>
        <source>Spare Material Texture：</source>
        <translation>备用材质纹理：</translation>
    </message>
</context>
<context>
    <name>ns_zarn::OutdoorMaterialEditWidget</name>
    <message>
        <source>Update Terrain: %1</source>
        <translation>更新地形：%1</translation>
    </message>
    <message>
        <source>Material Current Action: Add.</source>
        <translation>当前材质操作：添加。</translation>
    </message>
    <message>
        <source>Material Current Action: Remove.</source>
        <translation>当前材质操作：删除。</translation>
    </message>
    <message>
        <source>Material Current Selected: %1.</source>
        <translation>当前选中材质：%1。</translation>
    </message>
    <message>
        <source>Material Current Brush: %1</source>
        <translation>当前材质笔刷：%1</translation>
    </message>
    <message>
        <source>Material Brush Size: %1</source>
        <translation>材质笔刷尺寸：%1</translation>
    </message>
    <message>
        <source>Material Brush Speed: %1</source>
        <translation>材质笔刷速度：%1</translation>
    </message>
</context>
<context>
    <name>OutdoorPullMountainWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>  动作  </source>
        <translation>  动作  </translation>
    </message>
    <message>
        <source>Mountain Rise Action</source>
        <translation>抬升</translation>
    </message>
    <message>
        <source>Mountain Reduce Action</source>
        <translation>降低</translation>
    </message>
    <message>
        <source>Mountain Smooth Action</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Mountain Align Action</source>
        <translation>对齐高度</translation>
    </message>
    <message>
        <source>Mountain Dig Action</source>
        <translation>挖地</translation>
    </message>
    <message>
        <source>Mountain Wave Action </source>
        <translation>波浪</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>波浪</translation>
    </message>
    <message>
        <source>  动作参数  </source>
        <translation>  动作参数  </translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>尺寸：</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>挖地高度：</source>
        <translation>挖地高度：</translation>
    </message>
    <message>
        <source>-10</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ns_zarn::OutdoorPullMountainWidget</name>
    <message>
        <source>Select Pull Mountain Operate: Rise</source>
        <translation>地形操作：抬升</translation>
    </message>
    <message>
        <source>Select Pull Mountain Operate: Reduce</source>
        <translation>地形操作：降低</translation>
    </message>
    <message>
        <source>Select Pull Mountain Operate: Smooth</source>
        <translation>地形操作：平滑</translation>
    </message>
    <message>
        <source>Select Pull Mountain Operate: Align</source>
        <translation>地形操作：对齐</translation>
    </message>
    <message>
        <source>Select Pull Mountain Operate: Wave</source>
        <translation>地形操作：波浪</translation>
    </message>
    <message>
        <source>Set Dig Depth :%1</source>
        <translation>挖地深度：%1</translation>
    </message>
    <message>
        <source>Set Align Height :%1</source>
        <translation>对齐高度：%1</translation>
    </message>
    <message>
        <source>Brush Speed: %1</source>
        <translation>笔刷速度：%1</translation>
    </message>
    <message>
        <source>Brush Size: %1</source>
        <translation>笔刷尺寸：%1</translation>
    </message>
</context>
<context>
    <name>OutdoorPenShapeStyleWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>  喷头形状选择区: </source>
        <translation>  喷头形状选择区: </translation>
    </message>
    <message>
        <source>Brush Shape is Ring</source>
        <translation>圆形笔刷</translation>
    </message>
    <message>
        <source>Brush Shape is Square</source>
        <translation>方形笔刷</translation>
    </message>
    <message>
        <source>Brush Shape is Diamond</source>
        <translation>菱形笔刷</translation>
    </message>
    <message>
        <source>  喷头风格选择区: </source>
        <translation>  喷头风格选择区: </translation>
    </message>
    <message>
        <source>Brush Style is Solid</source>
        <translation>实心笔刷</translation>
    </message>
    <message>
        <source>实心</source>
        <translation>实心</translation>
    </message>
    <message>
        <source>Brush Style is Paint</source>
        <translation>空心笔刷</translation>
    </message>
    <message>
        <source>空心</source>
        <translation>空心</translation>
    </message>
</context>
<context>
    <name>OutdoorWaterSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Add Water</source>
        <translation>添加水面</translation>
    </message>
    <message>
        <source>Delete Water</source>
        <translation>删除水面</translation>
    </message>
    <message>
        <source>水面材质纹理：</source>
        <translation>水面材质纹理：</translation>
    </message>
    <message>
        <source>高度    ：</source>
        <translation>高度    ：</translation>
    </message>
    <message>
        <source>水面反射：</source>
        <translation>水面反射：</translation>
    </message>
    <message>
        <source>透明度：</source>
        <translation>透明度：</translation>
    </message>
    <message>
        <source>UV旋转：</source>
        <translation>UV旋转：</translation>
    </message>
    <message>
        <source>流动速度：</source>
        <translation>流动速度：</translation>
    </message>
    <message>
        <source>  流动方向： </source>
        <translation>  流动方向： </translation>
    </message>
    <message>
        <source>U：  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V：  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  颜色选择区： </source>
        <translation>  颜色选择区： </translation>
    </message>
    <message>
        <source>红：</source>
        <translation>红：</translation>
    </message>
    <message>
        <source>绿：</source>
        <translation>绿：</translation>
    </message>
    <message>
        <source>蓝： </source>
        <translation>蓝： </translation>
    </message>
</context>
<context>
    <name>ns_zarn::OutdoorWaterSettingsWidget</name>
    <message>
        <source>Create Default Water.</source>
        <translation>创建默认水面。</translation>
    </message>
    <message>
        <source>Close Water.</source>
        <translation>关闭水面。</translation>
    </message>
    <message>
        <source>Water Color &lt;RGB&gt;: &lt;%1,%2,%3&gt;</source>
        <translation>水面颜色 &lt;RGB&gt;: &lt;%1,%2,%3&gt;</translation>
    </message>
    <message>
        <source>Water Direction: (%1,%2)</source>
        <translation>水流方向：(%1,%2)</translation>
    </message>
    <message>
        <source>Select Water Texture: %1</source>
        <translation>选择水面纹理：%1</translation>
    </message>
    <message>
        <source>Water Current UVRotate: %1</source>
        <translation>水面UV旋转：%1</translation>
    </message>
    <message>
        <source>Water Current Transparency: %1</source>
        <translation>水面透明度：%1</translation>
    </message>
    <message>
        <source>Water Current FlowSpeed: %1</source>
        <translation>水流速度：%1</translation>
    </message>
    <message>
        <source>Water Current Height: %1</source>
        <translation>水面高度：%1</translation>
    </message>
</context>
<context>
    <name>OutdoorBrush</name>
    <message>
        <source>Current Brush Shape: Ring.</source>
        <translation>当前笔刷形状：圆形。</translation>
    </message>
    <message>
        <source>Current Brush Shape: Square.</source>
        <translation>当前笔刷形状：方形。</translation>
    </message>
    <message>
        <source>Current Brush Shape: Diamond.</source>
        <translation>当前笔刷形状：菱形。</translation>
    </message>
    <message>
        <source>Current Brush Style: Solid.</source>
        <translation>当前笔刷风格：实心。</translation>
    </message>
    <message>
        <source>Current Brush Style: Paint.</source>
        <translation>当前笔刷风格：空心。</translation>
    </message>
</context>
<context>
    <name>CreateParticleSystemWizardDialg</name>
    <message>
        <source>Dialog</source>
        <translation>新建粒子系统</translation>
    </message>
</context>
<context>
    <name>ParticleSystemEditDialog</name>
    <message>
        <source>Dialog</source>
        <translation>粒子系统</translation>
    </message>
</context>
<context>
    <name>EffectSystemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>2D特效</translation>
    </message>
</context>
<context>
    <name>InputParamDataDialog</name>
    <message>
        <source>Dialog</source>
        <translation>转换设置</translation>
    </message>
</context>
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
</TS>
