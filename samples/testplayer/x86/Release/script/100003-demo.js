// The demo's namespace: its objects, resources and the steps its start-up runs.
var Demo = {
  scene : 100001,
  entities : [ 100014, 100015, 100007, 100020 ],
  walls : 100050,
  hero : 100040,
  heroStart : 100030,
  backAtStart : 100031,
  skyBox : 1050,
  terrain : 1060,
  steps : [],
  handlers : {},
  frames : 0
};
