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
    <name>ns_zarn::PendingPanel</name>
    <message>
        <source>This panel is not available yet.</source>
        <translation>此面板尚不可用。</translation>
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
</context>
</TS>
