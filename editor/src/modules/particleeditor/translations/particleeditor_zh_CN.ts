<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ParticleParameterEmitterWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>Z:</source>
        <translation>Z：</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Repeat Delay</source>
        <translation>重复延迟</translation>
    </message>
    <message>
        <source>Shape/Size</source>
        <translation>形状/尺寸</translation>
    </message>
    <message>
        <source>Width       </source>
        <translation>宽度       </translation>
    </message>
    <message>
        <source>Height        </source>
        <translation>高度        </translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Inner Width</source>
        <translation>内宽度</translation>
    </message>
    <message>
        <source>Inner Height</source>
        <translation>内高度</translation>
    </message>
    <message>
        <source>Inner Depth</source>
        <translation>内深度</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>红：</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>绿：</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>蓝：</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alpha：</translation>
    </message>
    <message>
        <source>Start Range</source>
        <translation>起始范围</translation>
    </message>
    <message>
        <source>End Range</source>
        <translation>结束范围</translation>
    </message>
    <message>
        <source>Time to Live</source>
        <translation>生存时间</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Emitter Type</source>
        <translation>发射器类型</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>盒形</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Emission Rate</source>
        <translation>发射速率</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>CreateParticleSystemWizardDialg</name>
    <message>
        <source>Dialog</source>
        <translation>新建粒子系统</translation>
    </message>
    <message>
        <source>ParticleSystem Name:</source>
        <translation>粒子系统名称：</translation>
    </message>
    <message>
        <source>Use Template</source>
        <translation>使用模板</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ParticleSystemEditDialog</name>
    <message>
        <source>Dialog</source>
        <translation>粒子系统</translation>
    </message>
    <message>
        <source>Emitter</source>
        <translation>发射器</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>盒形</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>环形</translation>
    </message>
    <message>
        <source>ADD Emitter</source>
        <translation>添加发射器</translation>
    </message>
    <message>
        <source>Affector</source>
        <translation>影响器</translation>
    </message>
    <message>
        <source>ColourFader</source>
        <translation>颜色渐变</translation>
    </message>
    <message>
        <source>ColourFader2</source>
        <translation>颜色渐变 2</translation>
    </message>
    <message>
        <source>ColourInterpolator</source>
        <translation>颜色插值</translation>
    </message>
    <message>
        <source>DeflectorPlane</source>
        <translation>偏转平面</translation>
    </message>
    <message>
        <source>DirectionRandomiser</source>
        <translation>方向随机</translation>
    </message>
    <message>
        <source>LinearForce</source>
        <translation>线性力</translation>
    </message>
    <message>
        <source>Rotator</source>
        <translation>旋转器</translation>
    </message>
    <message>
        <source>Scaler</source>
        <translation>缩放器</translation>
    </message>
    <message>
        <source>ColourImage</source>
        <translation>颜色图像</translation>
    </message>
    <message>
        <source>Add Affector</source>
        <translation>添加影响器</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Material 1</source>
        <translation>材质 1</translation>
    </message>
    <message>
        <source>Material 2</source>
        <translation>材质 2</translation>
    </message>
    <message>
        <source>Material 3</source>
        <translation>材质 3</translation>
    </message>
    <message>
        <source>Material 4</source>
        <translation>材质 4</translation>
    </message>
    <message>
        <source>Material 5</source>
        <translation>材质 5</translation>
    </message>
    <message>
        <source>Material 6</source>
        <translation>材质 6</translation>
    </message>
    <message>
        <source> Add Texture</source>
        <translation> 添加纹理</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>false</source>
        <translation>false</translation>
    </message>
    <message>
        <source>true</source>
        <translation>true</translation>
    </message>
    <message>
        <source>Quota     </source>
        <translation>配额     </translation>
    </message>
    <message>
        <source>Cull Each            </source>
        <translation>逐个剔除            </translation>
    </message>
    <message>
        <source>Novisible Update Time</source>
        <translation>隐藏时更新时间</translation>
    </message>
    <message>
        <source>Accurate Facing</source>
        <translation>精确朝向</translation>
    </message>
    <message>
        <source>Width  </source>
        <translation>宽度  </translation>
    </message>
    <message>
        <source>Sorted         </source>
        <translation>排序         </translation>
    </message>
    <message>
        <source>Height               </source>
        <translation>高度               </translation>
    </message>
    <message>
        <source>Local Space    </source>
        <translation>局部空间    </translation>
    </message>
    <message>
        <source>Iteration Interval   </source>
        <translation>迭代间隔   </translation>
    </message>
    <message>
        <source>Point Rendering</source>
        <translation>点渲染</translation>
    </message>
    <message>
        <source>Billboard</source>
        <translation>公告板</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>point </source>
        <translation>点 </translation>
    </message>
    <message>
        <source>oriented_common</source>
        <translation>朝向公共方向</translation>
    </message>
    <message>
        <source>oriented_self</source>
        <translation>朝向自身方向</translation>
    </message>
    <message>
        <source>perpendicular_common</source>
        <translation>垂直于公共方向</translation>
    </message>
    <message>
        <source>perpendicular_self</source>
        <translation>垂直于自身方向</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>top_left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>top_center</source>
        <translation>上中</translation>
    </message>
    <message>
        <source>top_right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>center_left</source>
        <translation>左中</translation>
    </message>
    <message>
        <source>center_right</source>
        <translation>右中</translation>
    </message>
    <message>
        <source>bottom_left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>bottom_center</source>
        <translation>下中</translation>
    </message>
    <message>
        <source>bottom_right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Rotate Type</source>
        <translation>旋转类型</translation>
    </message>
    <message>
        <source>texcoord</source>
        <translation>纹理坐标</translation>
    </message>
    <message>
        <source>vertex</source>
        <translation>顶点</translation>
    </message>
    <message>
        <source>Common Direction</source>
        <translation>公共方向</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Common Up Vector</source>
        <translation>公共上方向</translation>
    </message>
    <message>
        <source>Affector Type</source>
        <translation>影响器类型</translation>
    </message>
    <message>
        <source>Delete Affector</source>
        <translation>删除影响器</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>State Change</source>
        <translation>状态变化</translation>
    </message>
    <message>
        <source>RGBA 1</source>
        <translation>RGBA 1</translation>
    </message>
    <message>
        <source>RGBA 2</source>
        <translation>RGBA 2</translation>
    </message>
    <message>
        <source>Colour0 Settings</source>
        <translation>颜色 0 设置</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Colour1 Settings</source>
        <translation>颜色 1 设置</translation>
    </message>
    <message>
        <source>Colour2 Settings</source>
        <translation>颜色 2 设置</translation>
    </message>
    <message>
        <source>Colour3 Settings</source>
        <translation>颜色 3 设置</translation>
    </message>
    <message>
        <source>Colour4 Settings</source>
        <translation>颜色 4 设置</translation>
    </message>
    <message>
        <source>Colour5 Settings</source>
        <translation>颜色 5 设置</translation>
    </message>
    <message>
        <source>Plane Point</source>
        <translation>平面上的点</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>Z:</source>
        <translation>Z：</translation>
    </message>
    <message>
        <source>Plane Normal</source>
        <translation>平面法线</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>反弹</translation>
    </message>
    <message>
        <source>Randomness</source>
        <translation>随机度</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>作用范围</translation>
    </message>
    <message>
        <source>Keep Velocity</source>
        <translation>保持速度</translation>
    </message>
    <message>
        <source>Force Application</source>
        <translation>力的施加方式</translation>
    </message>
    <message>
        <source>add</source>
        <translation>add</translation>
    </message>
    <message>
        <source>average</source>
        <translation>average</translation>
    </message>
    <message>
        <source>Force Vector</source>
        <translation>力向量</translation>
    </message>
    <message>
        <source>Rotate Speed Range</source>
        <translation>旋转速度范围</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Rotate Angle Range</source>
        <translation>旋转角度范围</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>速率</translation>
    </message>
    <message>
        <source>image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>ns_zarn::CreateParticleSystemWizardDialg</name>
    <message>
        <source>The parctilce system name can not empty.</source>
        <translation>粒子系统名称不能为空。</translation>
    </message>
    <message>
        <source>The template %1 could not be loaded: choose another one, or none.</source>
        <translation>模板 %1 无法加载：请选择其他模板，或不使用模板。</translation>
    </message>
    <message>
        <source>The particle system is already exist, please input another one.</source>
        <translation>已存在同名的粒子系统，请输入其他名称。</translation>
    </message>
</context>
<context>
    <name>ns_zarn::ParticleSystemEditDialog</name>
    <message>
        <source>The count of emitter is not more than three!</source>
        <translation>发射器不能超过三个！</translation>
    </message>
    <message>
        <source>The emitter name is can't empty, please input it.</source>
        <translation>发射器名称不能为空，请输入名称。</translation>
    </message>
    <message>
        <source>The emitter name is already exist, please input another one.</source>
        <translation>发射器名称已存在，请输入其他名称。</translation>
    </message>
    <message>
        <source>This type of affector is already added!</source>
        <translation>已添加此类型的影响器！</translation>
    </message>
</context>
</TS>
