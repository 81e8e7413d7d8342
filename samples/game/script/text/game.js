// Meadow walk: the game's rules. The player walks the meadow from the start
// page's button on; a bell hangs in a trigger, and a minute later the walk ends.
var Game = {
    ROOT : 100001,
    SCENE : 200001,
    CAMERA : 200014,
    SKY : 1031,
    HERO : 100005,
    BELL : 100006,
    SAVE : 100007,
    SYSTEM : 1, UI : 2, GRAPHICS : 3, LOGIC : 4, AUDIO : 6,
    TIMER_ID : 7,
    WALK_SECONDS : 60,
    started : false,
    secondsLeft : 60,
    frame : 0,
    // The saved record from the last walk, when there was one.
    starts : (typeof SaveData !== 'undefined' && SaveData['100007']) ? SaveData['100007'].propertyData['2'] : 0
};

// One message to a module, handled in the next pass of the message queue.
Game.send = function (type, info, objId, target) {
    __sendInfo(0, type, info, 0, objId, 1, target, 1);
};

// A page line: the page's ProcessMessage shows messages of type 42.
Game.say = function (text) {
    Game.send(42, text, 0, Game.UI);
};

// Music or a sound through a request object the audio handler reads and deletes.
Game.play = function (type, resource) {
    var request = __createDefaultObject(10050);
    __addDefaultProperty(request, type == 135 ? 200158 : 200187);
    __setProperty(request, type == 135 ? 200158 : 200187, resource);
    Game.send(type, '', request, Game.AUDIO);
};

Game.buildScene = function () {
    Game.send(128, '', Game.ROOT, Game.LOGIC);
    Game.send(12, String(Game.SKY), Game.SCENE, Game.GRAPHICS);
    var entities = [200010, 200011, 200012, 200013, 200014];
    for (var i = 0; i < entities.length; ++i)
        Game.send(13, '', entities[i], Game.GRAPHICS);
    Game.send(14, String(Game.HERO), Game.SCENE, Game.GRAPHICS);
    Game.send(16, 'true', Game.CAMERA, Game.GRAPHICS);
    Game.send(144, String(Game.BELL), 0, Game.GRAPHICS);
    Game.send(17, 'game/start.html', 0, Game.UI);
    Game.play(135, 4201);
};

Game.start = function () {
    if (Game.started)
        return;
    Game.started = true;
    Game.starts += 1;
    __setProperty(Game.SAVE, 2, Game.starts);
    Game.send(17, 'game/hud.html', 0, Game.UI);
    Game.send(167, 'false', 0, Game.LOGIC);
    Game.tick();
};

// The walk so far into the save document: the logic stores the game's state
// (the player's place among it) in the root object, and the next tick copies
// the place into the save record.
Game.saveWalk = function () {
    __setProperty(Game.SAVE, 3, __getProperty(Game.ROOT, 200183));
    __save();
    __sendInfo(0, 151, '', 0, Game.SAVE, 1, Game.LOGIC, 1);
};

// One second of the walk's clock: a one-shot timer whose completion comes back here.
Game.tick = function () {
    Game.saveWalk();
    Game.say(Dict.time + Game.secondsLeft + ' s (walk ' + Game.starts + ')');
    __sendInfo(Game.TIMER_ID, 164, '1', 1, 0, 1, Game.LOGIC, 1);
};

Game.handle = function (message) {
    if (message.type == 143 && message.info == 'start') {
        Game.start();
    } else if (message.type == 41 && message.id == Game.TIMER_ID) {
        Game.secondsLeft -= 1;
        if (Game.secondsLeft > 0)
            Game.tick();
        else
            Game.say(Dict.over);
    } else if (message.type == 3) {
        Game.say(Dict.bell);
        Game.play(136, 4200);
    }
};

function update() {
    Game.frame += 1;
    var messages = __getMsg();
    for (var i = 0; i < messages.length; ++i)
        Game.handle(messages[i]);
}
