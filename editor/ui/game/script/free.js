// A free place in the game's script list: the general game has nothing to run here,
// a game of its own may put its rules here.
