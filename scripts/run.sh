#!/usr/bin/env bash
# Sets the machine up, builds, and runs a program of the system on the samples.
#   scripts/run.sh        the settings extractor on the sample project's settings
#                         document, as the editor does before a test play
#   scripts/run.sh game   the game player on the sample game (build/samplegame): in a
#                         window when there is a display; without one under Xvfb for a
#                         few seconds, saving build/screenshots/run-game.png, and then
#                         closing the window as a player does
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
source scripts/env.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build -j "$JOBS"

if [ "${1:-}" = "game" ]; then
  game=build/samplegame
  # The player's window goes to the X display, not to the headless platform of the tests.
  export QT_QPA_PLATFORM=xcb
  if [ -n "${DISPLAY:-}" ]; then
    echo "== VeltaneGameRootWindowed $game 0"
    cd "$game" && exec ./VeltaneGameRootWindowed "$PWD" 0
  fi
  mkdir -p build/screenshots
  echo "== VeltaneGameRootWindowed $game 0 under Xvfb, closed after 5 s"
  (cd "$game" && xvfb-run -a -s "-screen 0 1280x1024x24" ../bin/GameWindowShot 5 ../screenshots/run-game.png \
    ./VeltaneGameRootWindowed "$PWD" 0)
  exit $?
fi

sample=samples/project
out=$(mktemp -d)
if [ -x build/bin/SettingsExtractor ]; then
  echo "== SettingsExtractor $sample/json/2.json -> settingData.js (settings 0,1)"
  build/bin/SettingsExtractor "$sample/json/2.json" "$out/settingData.js" "0,1"
  cat "$out/settingData.js"
else
  echo "run.sh: no program has been built yet"
  exit 1
fi
rm -rf "$out"
