<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
