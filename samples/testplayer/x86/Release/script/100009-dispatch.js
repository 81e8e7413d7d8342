// Each notification to its handler; the others are written to the console.
Demo.dispatch = function (info) {
  var handle = Demo.handlers[info.module + "/" + info.type];
  if (handle)
    handle(info);
  else
    Demo.log("unhandled " + info.module + " " + info.type + " " + info.msg);
};
