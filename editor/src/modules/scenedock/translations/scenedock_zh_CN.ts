<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
<context>
    <name>IndoorSceneEditorDialog</name>
    <message>
        <source>Dialog</source>
        <translation>场景编辑器</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>场景名称：</translation>
    </message>
    <message>
        <source>scenename</source>
        <translation>scenename</translation>
    </message>
    <message>
        <source>Lenght of Side:</source>
        <translation>边长：</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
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
        <translation>65</translation>
    </message>
    <message>
        <source>129</source>
        <translation>129</translation>
    </message>
    <message>
        <source>257</source>
        <translation>257</translation>
    </message>
    <message>
        <source>513</source>
        <translation>513</translation>
    </message>
    <message>
        <source>1025</source>
        <translation>1025</translation>
    </message>
    <message>
        <source>2049</source>
        <translation>2049</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>层数：</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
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
        <translation>HDR </translation>
    </message>
    <message>
        <source>SSAO</source>
        <translation>SSAO</translation>
    </message>
    <message>
        <source>BLOOM</source>
        <translation>BLOOM</translation>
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
        <translation>草地-1</translation>
    </message>
    <message>
        <source>Brick-1</source>
        <translation>砖块-1</translation>
    </message>
    <message>
        <source>Brick-2</source>
        <translation>砖块-2</translation>
    </message>
    <message>
        <source>Brick-3</source>
        <translation>砖块-3</translation>
    </message>
    <message>
        <source>Brick-4</source>
        <translation>砖块-4</translation>
    </message>
    <message>
        <source>Rock-1</source>
        <translation>岩石-1</translation>
    </message>
    <message>
        <source>Rock-2</source>
        <translation>岩石-2</translation>
    </message>
    <message>
        <source>Rock-3</source>
        <translation>岩石-3</translation>
    </message>
    <message>
        <source>Land-1</source>
        <translation>土地-1</translation>
    </message>
    <message>
        <source>Land-2</source>
        <translation>土地-2</translation>
    </message>
    <message>
        <source>Land-3</source>
        <translation>土地-3</translation>
    </message>
    <message>
        <source>Grass-2</source>
        <translation>草地-2</translation>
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
        <translation>白天</translation>
    </message>
    <message>
        <source>Noon</source>
        <translation>正午</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>夜晚</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>早晨</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation>下午</translation>
    </message>
    <message>
        <source>Input size range (1 ~ 100).</source>
        <translation>输入尺寸范围（1 ~ 100）。</translation>
    </message>
    <message>
        <source>Room Style 1</source>
        <translation>房间风格 1</translation>
    </message>
    <message>
        <source>Room Style 2</source>
        <translation>房间风格 2</translation>
    </message>
    <message>
        <source>Room Style 3</source>
        <translation>房间风格 3</translation>
    </message>
    <message>
        <source>Room Style 4</source>
        <translation>房间风格 4</translation>
    </message>
    <message>
        <source>Room Style 5</source>
        <translation>房间风格 5</translation>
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
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The terrain texture %1 cannot be taken: %2</source>
        <translation>地形纹理 %1 无法使用：%2</translation>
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
        <source>The shadow and light number of the scene's materials</source>
        <translation>场景材质的阴影和灯光数量</translation>
    </message>
</context>
</TS>
