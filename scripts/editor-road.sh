# The editor's road as a person walks it, driven from outside with X input events
# (xdotool) on a display of its own. Sourced by run.sh; every step is a function and
# ROAD_STEPS lists them in order, so a further step is one more function appended
# to the list. The steps run inside the X server's session (xvfb-run), from the
# repository's top folder. Each step waits for what a person sees: a window, or a
# region of the screen (read with xwd) showing text, a colour, or a change that has
# settled; never for the editor's output, which its logging rules may silence.
#
#   road_stage          copies the program folder (build/bin) to build/run-editor,
#                       puts the Harbour sample's resources and generated meshes in
#                       it and the Harbour project beside the program
#   road_start_editor   starts Lumora there and waits until its main window fills the
#                       screen with its menu bar drawn and nothing more to draw
#   road_open_harbour   File -> Open Project, types the project file's path into the
#                       file dialog and waits until the title bar names the project,
#                       the scene tree shows its scenes and the view has drawn one
#   road_choose_harbour chooses the Lighthouse and then the Harbour scene in the
#                       scene tree with the mouse, each time waiting until the view
#                       has changed and stays the same
#   road_import_crate   imports the generated model $ROAD_MODEL through the resource
#                       panel (Resources -> "Default" tab -> Import -> Import
#                       Resource), waits until its row shows the red thumbnail of the
#                       converted model, drags the row into the world editor's view
#                       and waits until the red box stands there
#   road_screenshot     saves the whole screen as $ROAD_SCREENSHOT

ROAD_FOLDER="$PWD/build/run-editor"
ROAD_PROJECT="$ROAD_FOLDER/Harbour/Harbour.qelproj"
# The model the road imports: "Crate", a red box, written by SampleFbxWriter.
ROAD_MODEL="$ROAD_FOLDER/crate.fbx"
ROAD_SCREENSHOT="${ROAD_SCREENSHOT:-$PWD/build/screenshots/run-editor.png}"
# A bound against a hung editor, in seconds, for each wait below.
ROAD_WAIT=60
ROAD_STEPS=(road_start_editor road_open_harbour road_choose_harbour road_import_crate)

road_fail() {
  echo "road: $*" >&2
  return 1
}

road_stage() {
  rm -rf "$ROAD_FOLDER"
  mkdir -p "$ROAD_FOLDER"
  cp -a build/bin/. "$ROAD_FOLDER/"
  cp -a samples/harbour/resources/. "$ROAD_FOLDER/"
  mkdir -p "$ROAD_FOLDER/mesh"
  build/bin/SampleMeshGenerator "$ROAD_FOLDER/mesh" >/dev/null
  build/bin/SampleFbxWriter "$ROAD_MODEL"
  mkdir -p "$ROAD_FOLDER/Harbour"
  cp -a samples/harbour/json samples/harbour/Harbour.qelproj "$ROAD_FOLDER/Harbour/"
  # The editor's own settings start empty, away from the user's, with English texts.
  mkdir -p "$ROAD_FOLDER/settings/ZARN"
  printf '[VeltaneSandBox]\nLang\\SelectLang=en\n' >"$ROAD_FOLDER/settings/ZARN/VELTANE3D.conf"
}

# The id of the first visible window whose title matches, once it is there.
road_window() {
  timeout "$ROAD_WAIT" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

# Reads the screen once and tells of its rectangle from (left, top) to (right, bottom),
# the right and bottom edges left out: with a colour ("red" of the crate, "dark" of
# text, "light" of the panels' ground) how many of its pixels show it, without one a
# fingerprint of its pixels (empty when the screen could not be read).
road_region() {
  xwd -root -silent | xwdtopnm 2>/dev/null | python3 -c '
import hashlib, re, sys
left, top, right, bottom = map(int, sys.argv[1:5])
colour = sys.argv[5] if len(sys.argv) > 5 else None
shows = {
    "red": lambda r, g, b: r > 110 and g < 50 and b < 50,
    "dark": lambda r, g, b: max(r, g, b) < 90,
    "light": lambda r, g, b: min(r, g, b) > 200,
}
data = sys.stdin.buffer.read()
header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+\d+\s", data)
if not header:
    print(0 if colour else "")
    sys.exit()
width, height = int(header.group(1)), int(header.group(2))
pixels = memoryview(data)[header.end():]
right, bottom = min(right, width), min(bottom, height)
rows = [pixels[3 * (y * width + left):3 * (y * width + right)] for y in range(top, bottom)]
if colour is None:
    print(hashlib.md5(b"".join(rows)).hexdigest())
else:
    print(sum(shows[colour](*pixel) for row in rows for pixel in zip(row[0::3], row[1::3], row[2::3])))' "$@"
}

# Polls the command until it succeeds; false when ROAD_WAIT seconds pass first.
road_wait_until() {
  local deadline=$((SECONDS + ROAD_WAIT))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# Whether at least the given number of the region's pixels show the colour:
# road_shows COUNT COLOUR LEFT TOP RIGHT BOTTOM.
road_shows() {
  [ "$(road_region "${@:3}" "$2")" -ge "$1" ]
}

# Whether the region shows text as a panel draws it: at least 30 dark pixels, on a
# light ground over half of it.
road_shows_text() {
  road_shows 30 dark "$@" && road_shows $((($3 - $1) * ($4 - $2) / 2)) light "$@"
}

# Whether the window has the screen's size.
road_fills_screen() {
  local size
  size=$(xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: //p')
  [ "${size/x/ }" = "$(xdotool getdisplaygeometry)" ]
}

# Waits until the region's pixels differ from the fingerprint given (an empty one:
# from anything) and then stay the same between two looks, the editor done drawing
# the change: road_wait_for_change FINGERPRINT LEFT TOP RIGHT BOTTOM.
road_wait_for_change() {
  local before=$1 last="" now deadline=$((SECONDS + ROAD_WAIT))
  shift
  while :; do
    now=$(road_region "$@")
    [ -n "$now" ] && [ "$now" != "$before" ] && [ "$now" = "$last" ] && return 0
    [ "$SECONDS" -lt "$deadline" ] || return 1
    last=$now
    sleep 0.2
  done
}

# A left click at the pixel (x, y) of the window.
road_click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Chooses the file in the file dialog of that title once it shows. No window manager
# gives the dialog the keyboard; its file name field has the focus inside it, and a
# whole path there chooses that file.
road_choose_file() {
  local dialog
  dialog=$(road_window "^$1\$")
  [ -n "$dialog" ] || { road_fail "no file dialog \"$1\" showed"; return 1; }
  xdotool windowfocus --sync "$dialog"
  xdotool type --delay 20 "$2"
  xdotool key Return
}

# Regions of the main window (1280 x 1024 at the screen's top left corner): the whole
# screen, the menu bar's names, the project's name in the title bar, the Lighthouse
# row of the scene tree and the world editor's view.
ROAD_SCREEN=(0 0 1280 1024)
ROAD_MENU_BAR=(0 26 300 46)
ROAD_TITLE=(155 2 600 22)
ROAD_LIGHTHOUSE_ROW=(70 196 210 214)
ROAD_VIEW=(237 91 899 1001)

road_start_editor() {
  (cd "$ROAD_FOLDER" && XDG_CONFIG_HOME="$ROAD_FOLDER/settings" QT_QPA_PLATFORM=xcb \
    exec ./Lumora >"$ROAD_FOLDER/lumora.out" 2>&1) &
  ROAD_EDITOR_PID=$!
  ROAD_MAIN_WINDOW=$(road_window '^Lumora$')
  [ -n "$ROAD_MAIN_WINDOW" ] || { road_fail "no main window (see $ROAD_FOLDER/lumora.out)"; return 1; }
  # Laid out: at the screen's size, its menu bar drawn, and nothing more to draw.
  road_wait_until road_fills_screen "$ROAD_MAIN_WINDOW" &&
    road_wait_until road_shows_text "${ROAD_MENU_BAR[@]}" &&
    road_wait_for_change "" "${ROAD_SCREEN[@]}" || { road_fail "the main window was never laid out"; return 1; }
}

road_open_harbour() {
  local view
  view=$(road_region "${ROAD_VIEW[@]}")
  # "File" at the menu bar's left end; "Open Project" is the menu's second entry.
  road_click "$ROAD_MAIN_WINDOW" 28 35
  xdotool key Down Down Return
  road_choose_file 'Open Game Project' "$ROAD_PROJECT" || return 1
  # Open: the project's name in the title bar, its scenes in the tree and the first
  # one drawn in the view.
  road_wait_until road_shows_text "${ROAD_TITLE[@]}" &&
    road_wait_until road_shows_text "${ROAD_LIGHTHOUSE_ROW[@]}" &&
    road_wait_for_change "$view" "${ROAD_VIEW[@]}" || { road_fail "the Harbour project did not open"; return 1; }
}

# Pixels of the scene tree's items in the main window (1280 x 1024 at the screen's
# top left corner, the scene dock at its left): the tree opens with every item shown.
ROAD_HARBOUR_ITEM=(86 171)
ROAD_LIGHTHOUSE_ITEM=(110 205)

road_choose_harbour() {
  # The tree opens on Harbour, the scene the world editor shows first: go to the
  # Lighthouse and come back, as a person looking around does.
  local view
  view=$(road_region "${ROAD_VIEW[@]}")
  road_click "$ROAD_MAIN_WINDOW" "${ROAD_LIGHTHOUSE_ITEM[@]}"
  road_wait_for_change "$view" "${ROAD_VIEW[@]}" || { road_fail "choosing Lighthouse changed nothing in the view"; return 1; }
  view=$(road_region "${ROAD_VIEW[@]}")
  road_click "$ROAD_MAIN_WINDOW" "${ROAD_HARBOUR_ITEM[@]}"
  road_wait_for_change "$view" "${ROAD_VIEW[@]}" || { road_fail "choosing Harbour changed nothing in the view"; return 1; }
}

# Pixels of the resource panel in the main window's right dock: its dock tab, the
# "Default" resource tab, the Import button,
# the menu's "Import Resource" entry, and the row the imported model gets below the
# sample's character (under the group "Static Resource"); and the point on the
# ground of the view where the model is dropped.
ROAD_RESOURCE_DOCK_TAB=(1027 104)
ROAD_DEFAULT_TAB=(1090 137)
ROAD_IMPORT_BUTTON=(1057 541)
ROAD_IMPORT_RESOURCE_ENTRY=(1098 590)
ROAD_IMPORTED_ROW=(1036 352)
# The resource panel's rows, above its preview.
ROAD_RESOURCE_ROWS=(905 150 1275 530)
ROAD_DROP_POINT=(420 780)

road_import_crate() {
  road_click "$ROAD_MAIN_WINDOW" "${ROAD_RESOURCE_DOCK_TAB[@]}"
  road_click "$ROAD_MAIN_WINDOW" "${ROAD_DEFAULT_TAB[@]}"
  road_click "$ROAD_MAIN_WINDOW" "${ROAD_IMPORT_BUTTON[@]}"
  road_click "$ROAD_MAIN_WINDOW" "${ROAD_IMPORT_RESOURCE_ENTRY[@]}"
  road_choose_file 'Import Models' "$ROAD_MODEL" || return 1
  # Converted: the red thumbnail drawn in the imported row.
  road_wait_until road_shows 50 red "${ROAD_RESOURCE_ROWS[@]}" || { road_fail "the model was not converted"; return 1; }
  local before
  before=$(road_region "${ROAD_VIEW[@]}" red)
  # A press on the row and moves with the button held start the drag; the release over
  # the view places the model.
  xdotool mousemove --window "$ROAD_MAIN_WINDOW" "${ROAD_IMPORTED_ROW[@]}" mousedown 1
  local step x y
  for step in 1 2 3 4 5 6 7 8 9 10; do
    x=$((ROAD_IMPORTED_ROW[0] + (ROAD_DROP_POINT[0] - ROAD_IMPORTED_ROW[0]) * step / 10))
    y=$((ROAD_IMPORTED_ROW[1] + (ROAD_DROP_POINT[1] - ROAD_IMPORTED_ROW[1]) * step / 10))
    xdotool mousemove --window "$ROAD_MAIN_WINDOW" "$x" "$y"
  done
  xdotool mouseup 1
  road_wait_until road_shows $((before + 20)) red "${ROAD_VIEW[@]}" || { road_fail "dropping the model placed nothing"; return 1; }
}

road_screenshot() {
  mkdir -p "$(dirname "$ROAD_SCREENSHOT")"
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$ROAD_SCREENSHOT"
}

road_stop_editor() {
  if [ -n "${ROAD_EDITOR_PID:-}" ] && kill -0 "$ROAD_EDITOR_PID" 2>/dev/null; then
    kill "$ROAD_EDITOR_PID"
    wait "$ROAD_EDITOR_PID" || true
  fi
}

# Every step in order, a screenshot of where the road got to (also when a step
# failed), and the editor closed.
road_run() {
  local step status=0
  for step in "${ROAD_STEPS[@]}"; do
    echo "road: $step"
    if ! "$step"; then
      status=1
      break
    fi
  done
  road_screenshot
  road_stop_editor
  return $status
}
