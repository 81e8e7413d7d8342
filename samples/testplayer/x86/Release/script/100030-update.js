// Once a frame: the notifications to their handlers.
function update() {
  Demo.countFrame();
  var infos = __getInfo();
  for (var i = 0; i < infos.length; ++i)
    Demo.dispatch(infos[i]);
}
