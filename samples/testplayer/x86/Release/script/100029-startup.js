// The demo's start-up: the page, the scene and everything in it.
Demo.start();
