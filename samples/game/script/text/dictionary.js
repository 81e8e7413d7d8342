{ "start" : "Start", "bell" : "You rang the bell!", "time" : "Time left: ", "over" : "Time is up - well walked!" }
