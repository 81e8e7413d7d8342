// A start-up step: a name and what it does.
Demo.step = function (name, run) {
  Demo.steps.push({ name : name, run : run });
};
