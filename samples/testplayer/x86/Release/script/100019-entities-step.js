Demo.step("entities", function () {
  for (var i = 0; i < Demo.entities.length; ++i)
    __sceneAddEntity(Demo.entities[i]);
});
