// Runs once the window and the engine stand: the scene, the music and the start page.
Game.buildScene();
