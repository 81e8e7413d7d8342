Demo.step("camera", function () {
  __sceneAddCamera(Demo.hero);
});
