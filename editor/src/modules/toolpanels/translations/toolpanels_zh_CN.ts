<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>4.0</source>
        <translation>4.0</translation>
    </message>
    <message>
        <source>3.0</source>
        <translation>3.0</translation>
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
    <message>
        <source>The sky box %1 has %2 of its six pictures: it is not shown. Edit it to choose all six.</source>
        <translation>天空盒 %1 只有六张图片中的 %2 张：它不会显示。请编辑它，选齐六张图片。</translation>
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
        <translation>-10</translation>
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
        <translation>U：  </translation>
    </message>
    <message>
        <source>V：  </source>
        <translation>V：  </translation>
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
</TS>
