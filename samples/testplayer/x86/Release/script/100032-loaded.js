Demo.log(MetaData.game + " scripts loaded");
