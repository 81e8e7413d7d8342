<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AnimationSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>PartImportSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
</context>
<context>
    <name>RoleImportEditor</name>
    <message>
        <source>Role Import Editor</source>
        <translation>角色导入</translation>
    </message>
    <message>
        <source>Role Name:</source>
        <translation>角色名称：</translation>
    </message>
    <message>
        <source>Total Number  Frames of Animation:</source>
        <translation>动画总帧数：</translation>
    </message>
    <message>
        <source>Role Part Import</source>
        <translation>角色部件导入</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Animation Preview</source>
        <translation>动画预览</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Confirm Import</source>
        <translation>确认导入</translation>
    </message>
</context>
<context>
    <name>ns_zarn::AnimationSettingsWidget</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>The animation name is aready exist, please change another one!</source>
        <translation>动画片段名称已存在，请换一个名称！</translation>
    </message>
    <message>
        <source>The Character name can not empty, please input the name.</source>
        <translation>角色名称不能为空，请输入名称。</translation>
    </message>
    <message>
        <source>The animation low frame value can not larger than the high frame value.</source>
        <translation>动画片段的起始帧不能大于结束帧。</translation>
    </message>
    <message>
        <source>The animation high frame can not larger than the maximum frame value.</source>
        <translation>动画片段的结束帧不能超过动画的最后一帧。</translation>
    </message>
    <message>
        <source>The animation low frame value can not larger than the maximum frame value.</source>
        <translation>动画片段的起始帧不能超过动画的最后一帧。</translation>
    </message>
    <message>
        <source>The animation high frame value can not smaller than the low frame value 
or can not larger than the frane range maximum value.</source>
        <translation>动画片段的结束帧不能小于起始帧，
也不能超过动画的最后一帧。</translation>
    </message>
</context>
<context>
    <name>ns_zarn::PartImportSettingsWidget</name>
    <message>
        <source>The component name can not be empty, please input the name.</source>
        <translation>组件名称不能为空，请输入名称。</translation>
    </message>
    <message>
        <source>The component name is already exist, please input another.</source>
        <translation>组件名称已存在，请输入其他名称。</translation>
    </message>
    <message>
        <source>Import Part Resource</source>
        <translation>导入部件资源</translation>
    </message>
</context>
<context>
    <name>ns_zarn::RoleImportEditor</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Confirm Import</source>
        <translation>确认导入</translation>
    </message>
    <message>
        <source>The Character name can not empty, please input the name.</source>
        <translation>角色名称不能为空，请输入名称。</translation>
    </message>
    <message>
        <source>The name of character is exist, please input another name.</source>
        <translation>角色名称已存在，请输入其他名称。</translation>
    </message>
    <message>
        <source>You must import main component parts before doing this.</source>
        <translation>请先导入主组件的部件。</translation>
    </message>
    <message>
        <source>Delete Component</source>
        <translation>删除组件</translation>
    </message>
    <message>
        <source>Delete the component &quot;%1&quot; and its parts?</source>
        <translation>删除组件“%1”及其部件吗？</translation>
    </message>
    <message>
        <source>The main animation can not be deleted.</source>
        <translation>主动画不能删除。</translation>
    </message>
    <message>
        <source>The character %1</source>
        <translation>角色 %1</translation>
    </message>
</context>
</TS>
