// The general game's start (script resource 100049): runs once the window and the
// engine stand.
Play.start();
