// The gate's trigger: told to the console and the page.
Demo.on("graphics", "trigger", function (info) {
  Demo.log("trigger " + info.msg);
  Demo.command("trigger", info.msg.indexOf("triggerEnter") >= 0 ? Demo.text("gate") : Demo.text("gateLeft"));
});
