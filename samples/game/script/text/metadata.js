{ "game" : "Meadow walk", "version" : 1 }
