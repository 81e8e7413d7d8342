// The general game's scene building (script resource 100047): the start scene made
// from its records through the game messages the game logic handles, queued in the
// order the graphics handler needs them (the scene cleaned first, then the ground,
// the sky and the look, then the entities).
var Scene = (function () {
    'use strict';

    var scene = {};

    scene.MODULE = { UI: 2, GRAPHICS: 3, LOGIC: 4 };
    scene.MESSAGE = {
        CLEAN_SCENE: 6, LOAD_TERRAIN: 11, SET_SKY: 12, ADD_ENTITY: 13, CREATE_PLAYER: 14, INDOOR_WALLS: 15,
        USE_CAMERA: 16, ADD_TRIGGER: 144, SCENE_CHARACTER: 145, ENVIRONMENT: 154
    };
    // The classes of the game's own records (the project's metadata defines them), made
    // while it runs and never saved: a character to show for a character entity, and
    // what stands for a trigger.
    scene.RECORD = { CHARACTER: 30005, TRIGGER_HOLDER: 30006 };
    var CHARACTER_PLACEMENT = 200176;
    var CHARACTER_IDLE = 200124;
    var TRIGGER_PLACE = 200066;

    var K = Records.KIND;
    var P = Records.PROPERTY;
    // The kinds the graphics handler builds from the entity's own record.
    var SHOWN_BY_RECORD = [K.MESH, K.PARTICLE_SYSTEM, K.LIGHT, K.CAMERA, K.CYLINDER_EFFECT, K.BOARD_EFFECT,
                           K.BILLBOARD_EFFECT, K.AIR_WALL];

    // One message to a module, handled in the next pass of the message queue.
    scene.send = function (type, info, objId, module) {
        __sendInfo(0, type, info, 0, objId, 1, module, 1);
    };
    function graphics(type, info, objId) {
        scene.send(type, info, objId, scene.MODULE.GRAPHICS);
    }
    // A record of the game's own, of a class with the properties given as [property,
    // value] pairs: the class gives each its default, the pair its value.
    scene.makeRecord = function (cls, values) {
        var properties = {};
        values.forEach(function (value) {
            properties[value[0]] = value[1];
        });
        return __createObject({ 2: cls, 3: properties });
    };

    // A character entity is shown through a character record that names it as its
    // placement; its idle animation is its first character setting's.
    function addCharacter(sceneRecord, entity) {
        var settings = Records.ids(entity, P.NPC_SETTINGS);
        var setting = settings.length > 0 ? Records.read(settings[0]) : null;
        var character = scene.makeRecord(scene.RECORD.CHARACTER, [
            [CHARACTER_PLACEMENT, entity.id], [CHARACTER_IDLE, Records.text(setting, P.NPC_IDLE_ANIMATION)]]);
        graphics(scene.MESSAGE.SCENE_CHARACTER, String(character), sceneRecord.id);
    }
    function addTrigger(entity) {
        var holder = scene.makeRecord(scene.RECORD.TRIGGER_HOLDER, [[TRIGGER_PLACE, entity.id]]);
        graphics(scene.MESSAGE.ADD_TRIGGER, String(holder), 0);
    }

    // One entity: what it shows, as its kind asks. Start points, way points and battle
    // positions are the game's own business and show nothing.
    scene.addEntity = function (sceneRecord, entity) {
        var kind = Records.kindOf(entity);
        if (kind === undefined || entity.cls === Records.CLASS.AIR_WALL || SHOWN_BY_RECORD.indexOf(kind) >= 0)
            graphics(scene.MESSAGE.ADD_ENTITY, '', entity.id);
        else if (kind === K.CHARACTER)
            addCharacter(sceneRecord, entity);
        else if (kind === K.TRIGGER)
            addTrigger(entity);
    };

    // Builds the scene: an outdoor scene's terrain (with its water) and sky box, an
    // indoor scene's rooms, the ambient light, fog and effects of either, and every
    // entity.
    scene.build = function (sceneRecord) {
        graphics(scene.MESSAGE.CLEAN_SCENE, '', 0);
        if (Records.isOutdoor(sceneRecord)) {
            var terrain = Records.idOf(sceneRecord, P.OUTDOOR_TERRAIN);
            if (terrain >= 0)
                graphics(scene.MESSAGE.LOAD_TERRAIN, '', terrain);
        } else if (Records.ids(sceneRecord, P.INDOOR_WALL_MESHES).length > 0) {
            graphics(scene.MESSAGE.INDOOR_WALLS, '', sceneRecord.id);
        }
        // Without a sky box the sky message still brings the scene's ambient light.
        graphics(scene.MESSAGE.SET_SKY, String(Records.idOf(sceneRecord, P.OUTDOOR_SKY_BOX)), sceneRecord.id);
        graphics(scene.MESSAGE.ENVIRONMENT, '', sceneRecord.id);
        Records.entities(sceneRecord).forEach(function (entity) {
            scene.addEntity(sceneRecord, entity);
        });
    };

    return scene;
})();
