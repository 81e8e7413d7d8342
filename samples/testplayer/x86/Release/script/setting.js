{ "walkHint" : true, "progressSteps" : 10 }
