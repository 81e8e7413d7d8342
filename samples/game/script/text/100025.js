// Meadow walk has no rule of its own in this script of the player's list.
