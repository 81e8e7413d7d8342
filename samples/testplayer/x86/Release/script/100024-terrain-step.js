Demo.step("terrain", function () {
  __sceneAddTerrain(Demo.terrain);
});
