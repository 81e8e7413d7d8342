// The page switches the bright-light effect.
Demo.on("ui", "hdr", function (info) {
  __gameOptionSetHDR(info.msg === "on");
});
