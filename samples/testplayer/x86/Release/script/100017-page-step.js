Demo.step("page", function () {
  __loadUI("index.html");
});
