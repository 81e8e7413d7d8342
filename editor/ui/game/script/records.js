// The general game's reading of a project made in the editor (script resource 100005):
// the project's root, the scene the game starts in and the records of that scene, found
// through the ids and properties the editor writes. It only reads; nothing is changed.
var Records = (function () {
    'use strict';

    var records = {};

    // The record classes and properties the editor writes.
    records.CLASS = { PROJECT_ROOT: 10006, SCENE: 10002, AIR_WALL: 10011 };
    records.PROPERTY = {
        ROOT_DATABASE: 13,
        DATABASE_GAME_SETTING: 5402,
        GAME_SETTING_START_SCENE: 100063,
        GAME_DATA_SCENE: 100116,
        SCENE_PARENT: 2001,
        SCENE_NAME: 2002,
        SCENE_EDITOR_TYPE: 2003,
        SCENE_ENTITIES: 2005,
        SCENE_START_POINT: 2014,
        OUTDOOR_TERRAIN: 1504,
        OUTDOOR_SKY_BOX: 1520,
        INDOOR_WALL_MESHES: 1007,
        POSITION: 2012,
        ORIENTATION: 4007,
        ENTITY_NAME: 4002,
        ENTITY_KIND: 4010,
        START_POINT_CAMERA: 4606,
        NPC_SETTINGS: 100140,
        NPC_IDLE_ANIMATION: 100142
    };
    records.INDOOR_EDITOR = 'IndoorEditor';
    records.OUTDOOR_EDITOR = 'OutdoorEditor';
    // The kinds of entities: the graphics library's object type of what each shows.
    records.KIND = {
        MESH: 0, PARTICLE_SYSTEM: 2, LIGHT: 4, CHARACTER: 5, CAMERA: 7, TRIGGER: 9, START_POINT: 10,
        CYLINDER_EFFECT: 11, BOARD_EFFECT: 12, BILLBOARD_EFFECT: 13, BATTLE_POSITION: 14, AIR_WALL: 15,
        WAY_POINT: 16
    };

    // The object engine gives each party blocks of ids of this size: the game party's
    // records (scenes, entities) from 100000, the editor's own (the project root, the
    // resource tree, the database) from 200000.
    var BLOCK = 100000;
    var GAME_BLOCK = 100000;
    var WORLD_EDITOR_BLOCK = 200000;

    var P = records.PROPERTY;

    // A record as { id, cls, values } (values by property id, as the object engine's
    // script functions give them); null when there is no record of that id.
    records.read = function (id) {
        if (typeof id !== 'number' || id < 0 || !__haveObject(id))
            return null;
        var image = __getObject(id);
        return { id: id, cls: image[2], values: image[3] };
    };
    records.has = function (record, property) {
        return record !== null && record.values[property] !== undefined && record.values[property] !== null;
    };
    records.value = function (record, property, otherwise) {
        return records.has(record, property) ? record.values[property] : otherwise;
    };
    records.text = function (record, property) {
        return records.has(record, property) ? __getPropertyString(record.id, property) : '';
    };
    // A record id stored as a number, an object reference or a decimal text; -1 for
    // none (the editor's "none", all bits set, reads as -1 too).
    records.idOf = function (record, property) {
        if (!records.has(record, property))
            return -1;
        var value = record.values[property];
        if (typeof value !== 'number')
            return -1;
        if (records.isTextProperty(record, property)) {
            var number = parseInt(__getPropertyString(record.id, property), 10);
            return isNaN(number) ? -1 : number;
        }
        return value;
    };
    // Text properties come out of __getObject as the ids of their strings.
    records.isTextProperty = function (record, property) {
        return typeof __getPropertyString(record.id, property) === 'string';
    };
    records.ids = function (record, property) {
        var list = records.value(record, property, []);
        return Array.isArray(list) ? list : [];
    };

    // The first record of the class in a block of ids; null when the block holds none.
    function firstOfClass(block, cls) {
        for (var id = block; id < block + BLOCK; ++id)
            if (__haveObject(id) && __getClass(id) === cls)
                return records.read(id);
        return null;
    }
    // Every record of the class in a block of ids, lowest id first.
    function allOfClass(block, cls) {
        var found = [];
        for (var id = block; id < block + BLOCK; ++id)
            if (__haveObject(id) && __getClass(id) === cls)
                found.push(records.read(id));
        return found;
    }

    // The project's root: the editor's first record of its class, as the editor itself
    // takes it when a project file has lost the root's id.
    records.projectRoot = function () {
        return firstOfClass(WORLD_EDITOR_BLOCK, records.CLASS.PROJECT_ROOT);
    };

    // A scene: a scene-tree record made in the indoor or the outdoor editor.
    records.isScene = function (record) {
        if (record === null || record.cls !== records.CLASS.SCENE)
            return false;
        var type = records.text(record, P.SCENE_EDITOR_TYPE);
        return type === records.INDOOR_EDITOR || type === records.OUTDOOR_EDITOR;
    };
    records.isOutdoor = function (scene) {
        return records.text(scene, P.SCENE_EDITOR_TYPE) === records.OUTDOOR_EDITOR;
    };

    // The scene chosen as the game's start scene ("Set As StartScene" in the scene
    // tree writes its scene-setting record into the game setting): { chosen: false }
    // when none is chosen, otherwise { chosen: true, scene } with the scene's record,
    // null when the choice names no scene any more.
    records.chosenStartScene = function (root) {
        var database = root !== null ? records.read(records.idOf(root, P.ROOT_DATABASE)) : null;
        var gameSetting = database !== null ? records.read(records.idOf(database, P.DATABASE_GAME_SETTING)) : null;
        var settingId = gameSetting !== null ? records.idOf(gameSetting, P.GAME_SETTING_START_SCENE) : -1;
        if (settingId < 0)
            return { chosen: false };
        var scene = records.read(records.idOf(records.read(settingId), P.GAME_DATA_SCENE));
        return { chosen: true, scene: records.isScene(scene) ? scene : null };
    };
    // The first scene of the scene tree: of the scenes at the top of the tree (whose
    // parent is no scene), the one made first; null when the project has no scene.
    records.firstScene = function () {
        var scenes = allOfClass(GAME_BLOCK, records.CLASS.SCENE).filter(records.isScene);
        var top = scenes.filter(function (scene) {
            return !records.isScene(records.read(records.idOf(scene, P.SCENE_PARENT)));
        });
        return top.length > 0 ? top[0] : scenes.length > 0 ? scenes[0] : null;
    };
    // Where the game starts: { scene } with the chosen start scene, or the first scene
    // when none is chosen; { problem } ('missing': the chosen one is gone, 'none': the
    // project has no scene) when there is nothing to start in.
    records.startScene = function () {
        var chosen = records.chosenStartScene(records.projectRoot());
        if (chosen.chosen)
            return chosen.scene !== null ? { scene: chosen.scene } : { problem: 'missing' };
        var first = records.firstScene();
        return first !== null ? { scene: first } : { problem: 'none' };
    };

    // The scene's entity records (the ids that name no record are left out).
    records.entities = function (scene) {
        return records.ids(scene, P.SCENE_ENTITIES).map(records.read).filter(function (entity) {
            return entity !== null;
        });
    };
    records.kindOf = function (entity) {
        return records.value(entity, P.ENTITY_KIND, undefined);
    };
    // Whether the scene has nothing to show: no entity, no terrain, no walls.
    records.isEmpty = function (scene) {
        return records.entities(scene).length === 0 && records.idOf(scene, P.OUTDOOR_TERRAIN) < 0 &&
               records.ids(scene, P.INDOOR_WALL_MESHES).length === 0;
    };
    // The scene's start point: the one set as its default, otherwise its first; null
    // when it has none.
    records.startPoint = function (scene) {
        var chosen = records.read(records.idOf(scene, P.SCENE_START_POINT));
        if (chosen !== null)
            return chosen;
        var points = records.entities(scene).filter(function (entity) {
            return records.kindOf(entity) === records.KIND.START_POINT;
        });
        return points.length > 0 ? points[0] : null;
    };
    records.name = function (record, property) {
        var name = records.text(record, property);
        return name !== '' ? name : '#' + record.id;
    };

    return records;
})();
