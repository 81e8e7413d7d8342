Demo.step("hero", function () {
  __sceneAddCharacter(Demo.hero);
});
