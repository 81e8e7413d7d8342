// Frames counted since the start.
Demo.countFrame = function () {
  Demo.frames += 1;
};
