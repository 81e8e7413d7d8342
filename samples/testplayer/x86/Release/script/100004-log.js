// Console lines of the demo.
Demo.log = function (text) {
  __log2C("demo: " + text);
};
