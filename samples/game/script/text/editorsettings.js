{ "grid" : 1 }
