Demo.step("sky", function () {
  __sceneAddSkyBox(Demo.scene, Demo.skyBox);
});
