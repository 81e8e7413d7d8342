# The editor's road as a person walks it, driven from outside with X input events
# (xdotool) on a display of its own. Sourced by run.sh; every step is a function and
# ROAD_STEPS lists them in order, so a further step is one more function appended
# to the list. The steps run inside the X server's session (xvfb-run), from the
# repository's top folder. Where the editor gives no outside sign, its output (the
# debug lines of the Debug build) tells when a step is done.
#
#   road_stage          copies the program folder (build/bin) to build/run-editor,
#                       puts the Harbour sample's resources and generated meshes in
#                       it and the Harbour project beside the program
#   road_start_editor   starts Lumora there and waits for its main window
#   road_open_harbour   File -> Open Project, types the project file's path into the
#                       file dialog and waits until the project is open
#   road_choose_harbour chooses the Lighthouse and then the Harbour scene in the
#                       scene tree with the mouse and lets the world editor draw it
#   road_import_crate   imports the generated model $ROAD_MODEL through the resource
#                       panel (Resources -> "Default" tab -> Import -> Import
#                       Resource), waits for its conversion and drags its row into the
#                       world editor's view and waits until the red box stands there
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

# How many pixels of the world editor's view (its area of the screen) show the red of
# the crate.
road_crate_pixels() {
  xwd -root -silent | xwdtopnm 2>/dev/null | python3 -c '
import re, sys
data = sys.stdin.buffer.read()
header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+\d+\s", data)
if not header:
    print(0)
    sys.exit()
width, height = int(header.group(1)), int(header.group(2))
pixels = memoryview(data)[header.end():]
def red(x, y):
    at = 3 * (y * width + x)
    return pixels[at] > 110 and pixels[at + 1] < 50 and pixels[at + 2] < 50
print(sum(red(x, y) for y in range(91, min(1001, height)) for x in range(237, min(899, width))))'
}

# Waits until the view shows at least 20 more pixels of the crate's red than the given count.
road_wait_for_crate() {
  local deadline=$((SECONDS + ROAD_WAIT))
  until [ "$(road_crate_pixels)" -ge $(($1 + 20)) ]; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# Waits until the editor's output has the line with the text the given number of times.
road_wait_for_lines() {
  timeout "$ROAD_WAIT" bash -c 'until [ "$(grep -cF -- "$1" "$3")" -ge "$2" ]; do sleep 0.2; done' \
    _ "$1" "$2" "$ROAD_FOLDER/lumora.out"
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

road_start_editor() {
  (cd "$ROAD_FOLDER" && XDG_CONFIG_HOME="$ROAD_FOLDER/settings" QT_QPA_PLATFORM=xcb \
    exec ./Lumora >"$ROAD_FOLDER/lumora.out" 2>&1) &
  ROAD_EDITOR_PID=$!
  ROAD_MAIN_WINDOW=$(road_window '^Lumora$')
  [ -n "$ROAD_MAIN_WINDOW" ] || { road_fail "no main window (see $ROAD_FOLDER/lumora.out)"; return 1; }
  # The main window draws its menu bar once it has its full size.
  road_wait_for_lines "the resizeEvent is" 1 || { road_fail "the main window was never laid out"; return 1; }
}

road_open_harbour() {
  # "File" at the menu bar's left end; "Open Project" is the menu's second entry.
  road_click "$ROAD_MAIN_WINDOW" 28 35
  xdotool key Down Down Return
  road_choose_file 'Open Game Project' "$ROAD_PROJECT" || return 1
  road_wait_for_lines "Open project sucessed!" 1 || { road_fail "the Harbour project did not open"; return 1; }
}

# Pixels of the scene tree's items in the main window (1280 x 1024 at the screen's
# top left corner, the scene dock at its left): the tree opens with every item shown.
ROAD_HARBOUR_ITEM=(86 171)
ROAD_LIGHTHOUSE_ITEM=(110 205)

road_choose_harbour() {
  # The tree opens on Harbour, the scene the world editor shows first: go to the
  # Lighthouse and come back, as a person looking around does.
  road_click "$ROAD_MAIN_WINDOW" "${ROAD_LIGHTHOUSE_ITEM[@]}"
  road_wait_for_lines "load scene begin 100017" 1 || { road_fail "choosing Lighthouse loaded nothing"; return 1; }
  road_click "$ROAD_MAIN_WINDOW" "${ROAD_HARBOUR_ITEM[@]}"
  road_wait_for_lines "load scene begin 100001" 2 || { road_fail "choosing Harbour loaded nothing"; return 1; }
  # Drawing the scene takes a moment more; nothing outside tells when it is done.
  sleep 2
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
ROAD_DROP_POINT=(420 780)

road_import_crate() {
  road_click "$ROAD_MAIN_WINDOW" "${ROAD_RESOURCE_DOCK_TAB[@]}"
  road_click "$ROAD_MAIN_WINDOW" "${ROAD_DEFAULT_TAB[@]}"
  road_click "$ROAD_MAIN_WINDOW" "${ROAD_IMPORT_BUTTON[@]}"
  road_click "$ROAD_MAIN_WINDOW" "${ROAD_IMPORT_RESOURCE_ENTRY[@]}"
  road_choose_file 'Import Models' "$ROAD_MODEL" || return 1
  road_wait_for_lines "allFbxResourceConvertComplete" 1 || { road_fail "the model was not converted"; return 1; }
  local before
  before=$(road_crate_pixels)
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
  road_wait_for_crate "$before" || { road_fail "dropping the model placed nothing"; return 1; }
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
