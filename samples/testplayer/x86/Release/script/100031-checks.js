// The data the player showed the scripts.
if (typeof MetaData !== "object" || typeof Setting !== "object" || UI !== false)
  Demo.log("the data scripts are missing");
