// A text of the dictionary, or its key.
Demo.text = function (key) {
  return Dict[key] !== undefined ? Dict[key] : key;
};
