<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ns_zarn::FbxResourceConvertThread</name>
    <message>
        <source>These files were not imported:</source>
        <translation>These files were not imported:</translation>
    </message>
    <message>
        <source>These files were imported without something they hold:</source>
        <translation>These files were imported without something they hold:</translation>
    </message>
    <message>
        <source>Model Import</source>
        <translation>Model Import</translation>
    </message>
</context>
</TS>
