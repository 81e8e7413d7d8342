<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
    <name>CreateParticleSystemWizardDialg</name>
    <message>
        <source>Dialog</source>
        <translation>New Particle System</translation>
    </message>
    <message>
        <source>ParticleSystem Name:</source>
        <translation>Particle System Name:</translation>
    </message>
</context>
<context>
    <name>ns_zarn::CreateParticleSystemWizardDialg</name>
    <message>
        <source>The parctilce system name can not empty.</source>
        <translation>The particle system needs a name.</translation>
    </message>
    <message>
        <source>The particle system is already exist, please input another one.</source>
        <translation>A particle system of this name already exists: please enter another name.</translation>
    </message>
</context>
<context>
    <name>ParticleSystemEditDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Particle System</translation>
    </message>
    <message>
        <source>ADD Emitter</source>
        <translation>Add Emitter</translation>
    </message>
    <message>
        <source>Novisible Update Time</source>
        <translation>Update Time While Hidden</translation>
    </message>
    <message>
        <source>ColourFader</source>
        <translation>Colour Fader</translation>
    </message>
    <message>
        <source>ColourFader2</source>
        <translation>Colour Fader 2</translation>
    </message>
    <message>
        <source>ColourImage</source>
        <translation>Colour Image</translation>
    </message>
    <message>
        <source>ColourInterpolator</source>
        <translation>Colour Interpolator</translation>
    </message>
    <message>
        <source>DeflectorPlane</source>
        <translation>Deflector Plane</translation>
    </message>
    <message>
        <source>DirectionRandomiser</source>
        <translation>Direction Randomiser</translation>
    </message>
    <message>
        <source>LinearForce</source>
        <translation>Linear Force</translation>
    </message>
</context>
<context>
    <name>ns_zarn::ParticleSystemEditDialog</name>
    <message>
        <source>The emitter name is can&apos;t empty, please input it.</source>
        <translation>The emitter needs a name: please enter one.</translation>
    </message>
    <message>
        <source>The count of emitter is not more than three!</source>
        <translation>A particle system has at most three emitters.</translation>
    </message>
    <message>
        <source>The emitter name is already exist, please input another one.</source>
        <translation>This emitter name is already in use: please enter another one.</translation>
    </message>
    <message>
        <source>This type of affector is already added!</source>
        <translation>An affector of this type is already added.</translation>
    </message>
</context>
</TS>
