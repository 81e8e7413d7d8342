<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>EffectSystemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>2D特效</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>CYLINDER</source>
        <translation>圆柱</translation>
    </message>
    <message>
        <source>BOARD</source>
        <translation>面板</translation>
    </message>
    <message>
        <source>BILLBOARD</source>
        <translation>公告板</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Material Texture:</source>
        <translation>材质纹理：</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>宽：</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>高：</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>半径：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>U:</source>
        <translation>U：</translation>
    </message>
    <message>
        <source>V:</source>
        <translation>V：</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Pix</source>
        <translation>像素</translation>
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
        <source>Divide</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Num_Pics:</source>
        <translation>图片数：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>播放</translation>
    </message>
</context>
<context>
    <name>ns_zarn::EffectSystemDialog</name>
    <message>
        <source>Start Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>You don't input name of 2D_Effect.</source>
        <translation>请输入2D特效的名称。</translation>
    </message>
    <message>
        <source>This name is redefined, please rename.</source>
        <translation>此名称已被使用，请换一个名称。</translation>
    </message>
    <message>
        <source>Data Over the Range, Please Change Extent_U Value Based on Offset_U Value.
Extent_U Value At Range (0 - %1)</source>
        <translation>数值超出范围，请根据 U 偏移修改 U 范围。
U 范围应在 0 到 %1 之间。</translation>
    </message>
    <message>
        <source>Data Over the Range, Please Change Extent_V Value Based on Offset_V Value.
Extent_V Value At Range (0 - %1)</source>
        <translation>数值超出范围，请根据 V 偏移修改 V 范围。
V 范围应在 0 到 %1 之间。</translation>
    </message>
    <message>
        <source>Extent_U Value Over the Range, Please Input It At Range (0 - %1 ).</source>
        <translation>U 范围超出限制，请输入 0 到 %1 之间的值。</translation>
    </message>
    <message>
        <source>Extent_V Value Over the Range, Please Input It At Range (0 - %1 ).</source>
        <translation>V 范围超出限制，请输入 0 到 %1 之间的值。</translation>
    </message>
    <message>
        <source>Data Over the Range, Please Input Div_X Again at Range (0 - %1)</source>
        <translation>数值超出范围，请重新输入 0 到 %1 之间的 X 分割数。</translation>
    </message>
    <message>
        <source>Data Over the Range, Please Input Div_Y Again at Range (0 - %1)</source>
        <translation>数值超出范围，请重新输入 0 到 %1 之间的 Y 分割数。</translation>
    </message>
    <message>
        <source>Stop Play</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Save 2DEffect Failed!</source>
        <translation>2D特效无法保存。</translation>
    </message>
    <message>
        <source>Delete Unsaved Resource Failed.</source>
        <translation>未保存的资源无法删除。</translation>
    </message>
</context>
</TS>
