Demo.step("physics", function () {
  __sceneSetPhysics(true);
});
