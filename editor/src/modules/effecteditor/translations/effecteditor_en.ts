<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>EffectSystemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>2D Effect</translation>
    </message>
    <message>
        <source>BILLBOARD</source>
        <translation>Billboard</translation>
    </message>
    <message>
        <source>BOARD</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>CYLINDER</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Num_Pics:</source>
        <translation>Pictures:</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>Play</translation>
    </message>
</context>
<context>
    <name>ns_zarn::EffectSystemDialog</name>
    <message>
        <source>You don&apos;t input name of 2D_Effect.</source>
        <translation>Please enter a name for the 2D effect.</translation>
    </message>
    <message>
        <source>Data Over the Range, Please Change Extent_U Value Based on Offset_U Value.
Extent_U Value At Range (0 - %1)</source>
        <translation>The value is out of range: change the U extent to suit the U offset.
The U extent lies between 0 and %1.</translation>
    </message>
    <message>
        <source>Data Over the Range, Please Change Extent_V Value Based on Offset_V Value.
Extent_V Value At Range (0 - %1)</source>
        <translation>The value is out of range: change the V extent to suit the V offset.
The V extent lies between 0 and %1.</translation>
    </message>
    <message>
        <source>Data Over the Range, Please Input Div_X Again at Range (0 - %1)</source>
        <translation>The value is out of range: enter an X division between 0 and %1.</translation>
    </message>
    <message>
        <source>Data Over the Range, Please Input Div_Y Again at Range (0 - %1)</source>
        <translation>The value is out of range: enter a Y division between 0 and %1.</translation>
    </message>
    <message>
        <source>Delete Unsaved Resource Failed.</source>
        <translation>The unsaved resource could not be deleted.</translation>
    </message>
    <message>
        <source>Extent_U Value Over the Range, Please Input It At Range (0 - %1 ).</source>
        <translation>The U extent is out of range: enter a value between 0 and %1.</translation>
    </message>
    <message>
        <source>Extent_V Value Over the Range, Please Input It At Range (0 - %1 ).</source>
        <translation>The V extent is out of range: enter a value between 0 and %1.</translation>
    </message>
    <message>
        <source>Save 2DEffect Failed!</source>
        <translation>The 2D effect could not be saved.</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Stop Play</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>This name is redefined, please rename.</source>
        <translation>This name is already in use: please choose another one.</translation>
    </message>
</context>
</TS>
