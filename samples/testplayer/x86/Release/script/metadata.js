{ "game" : "Courtyard demo", "version" : 1 }
