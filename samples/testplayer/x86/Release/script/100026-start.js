// Runs the steps in order, with the progress on the page after each.
Demo.start = function () {
  Demo.log(Demo.text("loading"));
  for (var i = 0; i < Demo.steps.length; ++i) {
    Demo.steps[i].run();
    Demo.progress(Math.round((i + 1) * 100 / Demo.steps.length));
  }
  Demo.log("ready after " + Demo.steps.length + " steps");
};
