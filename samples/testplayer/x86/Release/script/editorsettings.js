{ "grid" : 1, "snap" : false }
