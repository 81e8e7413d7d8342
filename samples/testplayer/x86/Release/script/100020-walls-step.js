Demo.step("walls", function () {
  __sceneAddWall(Demo.walls);
});
