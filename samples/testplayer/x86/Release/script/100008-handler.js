// A handler of the notifications of one module and type.
Demo.on = function (module, type, handle) {
  Demo.handlers[module + "/" + type] = handle;
};
