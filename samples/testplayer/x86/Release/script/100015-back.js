// The page sends the hero back to the start.
Demo.on("ui", "back", function (info) {
  __sceneSetCharacterPositionByObject(Demo.backAtStart);
  Demo.log("back at the start");
});
