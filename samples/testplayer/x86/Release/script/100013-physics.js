// The page switches physics on and off.
Demo.on("ui", "physics", function (info) {
  var on = info.msg === "on";
  __sceneSetPhysics(on);
  Demo.log("physics " + (on ? "on" : "off"));
});
