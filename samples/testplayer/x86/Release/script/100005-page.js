// The page: progress, answers and commands.
Demo.progress = function (percent) {
  __uiSetProgress(percent);
};
Demo.answer = function (id, text) {
  __uiCallback(id, text);
};
Demo.command = function (what, text) {
  __uiSendCommand("{ what : " + JSON.stringify(what) + ", text : " + JSON.stringify(text) + " }");
};
