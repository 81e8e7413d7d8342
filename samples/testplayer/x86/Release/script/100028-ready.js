// Once the page shows, it gets the walking hint.
Demo.on("ui", "ready", function (info) {
  Demo.command("hint", Demo.text("ready"));
  Demo.progress(100);
});
