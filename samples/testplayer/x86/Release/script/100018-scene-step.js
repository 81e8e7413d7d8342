Demo.step("scene", function () {
  __loadScene(Demo.scene);
});
