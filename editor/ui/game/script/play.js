// The general game's play (script resource 100007): where it starts, the player's
// character at the start point with the game camera behind it, the pages, and the
// messages the game answers while it runs. A project whose start scene is missing or
// empty gets a page that says so.
var Play = (function () {
    'use strict';

    var play = {};

    // The classes of the game's own records, made while it runs and never saved.
    play.RECORD = {
        GAME_HOLDER: 30001, GAME_SETTINGS: 30002, INPUT_SETTINGS: 30003, PLAYER_RECORD: 30004,
        CHARACTER: Scene.RECORD.CHARACTER, CAMERA: 30007
    };
    // The player's character, in the resource root beside the program: resource 4320
    // with the animations of the sample character.
    play.HERO = { resource: 4320, idle: 'Idle', walk: 'Wave', run: 'Wave', jump: 'Idle' };
    // Walking speeds: the game input moves the character by a tenth of the speed a frame.
    play.WALK_SPEED = 0.3;
    play.RUN_SPEED = 0.6;
    // The follow camera looks down on the character by this angle, from behind.
    play.CAMERA_PITCH = 0.3;
    play.CAMERA_FOV = 55;
    play.PAGE = { START: 'game/start.html', PLAY: 'game/play.html', NOTICE: 'game/notice.html' };
    // What the pages send: ready to be told their text, and the start page's button.
    play.PAGE_READY = 'page-ready';
    play.PLAY_PRESSED = 'play';
    play.TEXT = {
        none: 'This project has no scene yet. Make a scene in Lumora, then play it again.',
        missing: 'The start scene of this project no longer exists. Choose another one with "Set As StartScene" ' +
                 'in the scene tree of Lumora.',
        empty: 'The start scene "%s" is empty. Place something in it in Lumora, then play it again.',
        start: '%s',
        play: '%s: walk with W A S D, turn the camera with the left mouse button.'
    };

    var MESSAGE = Scene.MESSAGE;
    var MODULE = Scene.MODULE;
    var GAME_MESSAGE = { LOG: 44, LOAD_PAGE: 17, PAGE_LINE: 42, CONFIRM: 143, BIND_SETTINGS: 128, MOUSE_TO_PAGE: 167 };
    var P = Records.PROPERTY;
    var PROPERTY = {
        GAME_SETTINGS: 200001, PLAYER_RECORD: 200006, FULL_SCREEN: 200191, CLIENT_WIDTH: 200194,
        CLIENT_HEIGHT: 200195, INPUT_SETTINGS: 200223, KEYBOARD_MOVES: 200215, JUMPS: 200216, MOUSE_MOVES: 200217,
        CAMERA_TURNS: 200218, MOUSE_MOVE_BUTTON: 200219, CAMERA_TURN_BUTTON: 200220, WALK_SPEED: 200221,
        RUN_SPEED: 200222, DISTANCE_MOVED: 200177, CHARACTER_RESOURCE: 200118, IDLE: 200124, WALK: 200125,
        RUN: 200126, JUMP: 200224, CAMERA_MODE: 4505, CAMERA_FOV: 4501
    };
    var TRACKING_CAMERA = 1;

    play.pageText = '';
    play.sceneName = '';

    function format(text, name) {
        return text.replace('%s', name);
    }
    play.log = function (text) {
        Scene.send(GAME_MESSAGE.LOG, text, 0, MODULE.LOGIC);
    };
    // Loads a page; the page asks for its text once it is ready.
    play.showPage = function (page, text) {
        play.pageText = text;
        Scene.send(GAME_MESSAGE.LOAD_PAGE, page, 0, MODULE.UI);
    };

    var record = Scene.makeRecord;

    // The game settings the logic reads (the window, the input), bound once.
    play.bindSettings = function () {
        var input = record(play.RECORD.INPUT_SETTINGS, [
            [PROPERTY.KEYBOARD_MOVES, true], [PROPERTY.JUMPS, true], [PROPERTY.MOUSE_MOVES, true],
            [PROPERTY.CAMERA_TURNS, true], [PROPERTY.MOUSE_MOVE_BUTTON, 2], [PROPERTY.CAMERA_TURN_BUTTON, 1],
            [PROPERTY.WALK_SPEED, play.WALK_SPEED], [PROPERTY.RUN_SPEED, play.RUN_SPEED]]);
        var settings = record(play.RECORD.GAME_SETTINGS, [
            [PROPERTY.FULL_SCREEN, false], [PROPERTY.CLIENT_WIDTH, 1024], [PROPERTY.CLIENT_HEIGHT, 768],
            [PROPERTY.INPUT_SETTINGS, input]]);
        var player = record(play.RECORD.PLAYER_RECORD, [[PROPERTY.DISTANCE_MOVED, 0]]);
        var holder = record(play.RECORD.GAME_HOLDER, [[PROPERTY.GAME_SETTINGS, settings],
                                                     [PROPERTY.PLAYER_RECORD, player]]);
        Scene.send(GAME_MESSAGE.BIND_SETTINGS, '', holder, MODULE.LOGIC);
    };

    // The player's character, placed by the graphics handler at the scene's start
    // point (the scene's default one, else its first); a scene without one keeps
    // the character at the origin.
    play.addPlayer = function (scene, start) {
        if (start !== null && Records.idOf(scene, P.SCENE_START_POINT) !== start.id) {
            __addDefaultProperty(scene.id, P.SCENE_START_POINT);
            __setProperty(scene.id, P.SCENE_START_POINT, start.id);
        }
        var hero = record(play.RECORD.CHARACTER, [
            [PROPERTY.CHARACTER_RESOURCE, play.HERO.resource], [PROPERTY.IDLE, play.HERO.idle],
            [PROPERTY.WALK, play.HERO.walk], [PROPERTY.RUN, play.HERO.run], [PROPERTY.JUMP, play.HERO.jump]]);
        Scene.send(MESSAGE.CREATE_PLAYER, String(hero), scene.id, MODULE.GRAPHICS);
    };

    // Quaternions as [x, y, z, w], the order the records keep them in.
    function multiply(a, b) {
        return [a[3] * b[0] + a[0] * b[3] + a[1] * b[2] - a[2] * b[1],
                a[3] * b[1] - a[0] * b[2] + a[1] * b[3] + a[2] * b[0],
                a[3] * b[2] + a[0] * b[1] - a[1] * b[0] + a[2] * b[3],
                a[3] * b[3] - a[0] * b[0] - a[1] * b[1] - a[2] * b[2]];
    }
    // The camera behind a character that stands as the start point does: turned half
    // round (cameras look along their negative Z axis, characters face their positive
    // one) and tilted down.
    play.followOrientation = function (startOrientation) {
        var halfTurn = [0, 1, 0, 0];
        var tilt = [-Math.sin(play.CAMERA_PITCH / 2), 0, 0, Math.cos(play.CAMERA_PITCH / 2)];
        return multiply(multiply(startOrientation, halfTurn), tilt);
    };
    // The camera of the start point when it names one of the scene's cameras;
    // otherwise a tracking camera of the game's own, behind the character.
    play.useCamera = function (scene, start) {
        var named = start !== null ? Records.idOf(start, P.START_POINT_CAMERA) : -1;
        var own = Records.entities(scene).some(function (entity) {
            return entity.id === named && Records.kindOf(entity) === Records.KIND.CAMERA;
        });
        var camera = named;
        if (!own) {
            var orientation = Records.value(start, P.ORIENTATION, [0, 0, 0, 1]);
            camera = record(play.RECORD.CAMERA, [
                [P.ENTITY_KIND, Records.KIND.CAMERA], [PROPERTY.CAMERA_MODE, TRACKING_CAMERA],
                [PROPERTY.CAMERA_FOV, play.CAMERA_FOV], [P.POSITION, Records.value(start, P.POSITION, [0, 0, 0])],
                [P.ORIENTATION, play.followOrientation(orientation)]]);
            Scene.send(MESSAGE.ADD_ENTITY, '', camera, MODULE.GRAPHICS);
        }
        Scene.send(MESSAGE.USE_CAMERA, 'true', camera, MODULE.GRAPHICS);
    };

    // Starts the game: the start scene with the player in it under the start page,
    // or the page that says why there is nothing to play.
    play.start = function () {
        var found = Records.startScene();
        if (found.problem !== undefined) {
            play.log('The game does not start: ' + play.TEXT[found.problem]);
            play.showPage(play.PAGE.NOTICE, play.TEXT[found.problem]);
            return;
        }
        var scene = found.scene;
        var name = Records.name(scene, P.SCENE_NAME);
        if (Records.isEmpty(scene)) {
            play.log('The game does not start: ' + format(play.TEXT.empty, name));
            play.showPage(play.PAGE.NOTICE, format(play.TEXT.empty, name));
            return;
        }
        play.log('The game starts in scene ' + name + ' (' + scene.id + ')');
        play.bindSettings();
        Scene.build(scene);
        var start = Records.startPoint(scene);
        play.addPlayer(scene, start);
        play.useCamera(scene, start);
        play.sceneName = name;
        play.showPage(play.PAGE.START, format(play.TEXT.start, name));
    };

    // A message kept for the scripts: the pages' requests.
    play.handle = function (message) {
        if (message.type !== GAME_MESSAGE.CONFIRM)
            return;
        if (message.info === play.PAGE_READY) {
            Scene.send(GAME_MESSAGE.PAGE_LINE, play.pageText, 0, MODULE.UI);
        } else if (message.info === play.PLAY_PRESSED) {
            // The page no longer takes the mouse: it turns the camera.
            Scene.send(GAME_MESSAGE.MOUSE_TO_PAGE, 'false', 0, MODULE.LOGIC);
            play.showPage(play.PAGE.PLAY, format(play.TEXT.play, play.sceneName));
        }
    };

    return play;
})();

// Once a frame: the messages kept for the scripts.
function update() {
    var messages = __getMsg();
    for (var i = 0; i < messages.length; ++i)
        Play.handle(messages[i]);
}
