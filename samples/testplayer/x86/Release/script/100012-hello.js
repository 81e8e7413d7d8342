// The page's greeting: answered through its callback.
Demo.on("ui", "click", function (info) {
  Demo.log("page says " + info.msg);
  if (info.callback)
    Demo.answer(info.id, "The scripts heard: " + info.msg);
});
