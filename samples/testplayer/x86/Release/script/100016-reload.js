// The page asks to be loaded again.
Demo.on("ui", "reload", function (info) {
  __refreshUI();
});
