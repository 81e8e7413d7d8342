#!/usr/bin/env bash
# Sets the machine up, builds, and opens the editor Lumora from its program folder
# (build/bin, where its resource root and the programs it starts live). With a
# display the editor opens in a window and runs until it is closed. Without one it
# walks the road of scripts/editor-road.sh under Xvfb as a person would (opens the
# Harbour sample through File -> Open Project, chooses its Harbour scene, imports a
# generated FBX model through the resource panel and drags it into the scene), saves the
# screen to build/screenshots/run-editor.png and closes the editor.
#   scripts/run.sh game   runs the game player on the sample game (build/samplegame)
#                         instead: in a window when there is a display; without one
#                         under Xvfb for a few seconds, saving
#                         build/screenshots/run-game.png, and then closing the window
#                         as a player does
#   scripts/run.sh testplayer   runs the test player on its demo (build/sampletest):
#                         in a window when there is a display; without one under
#                         Xvfb for a few seconds, saving
#                         build/screenshots/test-player-demo.png, and then closing
#                         the window
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
source scripts/env.sh
# The options of scripts/test.sh's build/: the libraries compiled in batches and line
# tables only (a fresh clone compiles 348 translation units instead of 713, each with
# less debug information), and a later test.sh reuses this build.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DVELTANE_UNITY_TESTS=ON -DVELTANE_UNITY_LIBRARIES=ON >/dev/null
# Only what runs is built: the editor with its resource root, the programs it starts
# (the settings extractor, the packer, the game player) and the mesh and FBX tools its
# road stages the sample's meshes and the model it imports with; or the sample game
# with both builds of the player; or the test player's demo; each with the window tool.
# scripts/test.sh builds the rest.
case "${1:-}" in
  game) cmake --build build -j "$JOBS" --target SampleGame GameWindowShot ;;
  testplayer) cmake --build build -j "$JOBS" --target SampleTest GameWindowShot ;;
  *) cmake --build build -j "$JOBS" --target Lumora VeltaneGameRoot SampleMeshGenerator SampleFbxWriter ;;
esac

if [ "${1:-}" = "game" ]; then
  game=build/samplegame
  if [ -n "${DISPLAY:-}" ]; then
    echo "== VeltaneGameRootWindowed $game 0"
    cd "$game" && QT_QPA_PLATFORM=xcb exec ./VeltaneGameRootWindowed "$PWD" 0
  fi
  mkdir -p build/screenshots
  echo "== VeltaneGameRootWindowed $game 0 under Xvfb, closed after 5 s"
  # The player's window goes to the X display, not to the headless platform of the tests.
  (cd "$game" && QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ../bin/GameWindowShot 5 \
    ../screenshots/run-game.png ./VeltaneGameRootWindowed "$PWD" 0)
  exit $?
fi

if [ "${1:-}" = "testplayer" ]; then
  demo=build/sampletest
  if [ -n "${DISPLAY:-}" ]; then
    echo "== VeltaneGameTest in $demo"
    cd "$demo" && QT_QPA_PLATFORM=xcb exec ./VeltaneGameTest
  fi
  mkdir -p build/screenshots
  echo "== VeltaneGameTest in $demo under Xvfb, closed after 6 s"
  (cd "$demo" && QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ../bin/GameWindowShot 6 \
    ../screenshots/test-player-demo.png ./VeltaneGameTest)
  exit $?
fi

if [ ! -x build/bin/Lumora ]; then
  echo "run.sh: the editor has not been built"
  exit 1
fi

if [ -n "${DISPLAY:-}" ]; then
  cd build/bin
  QT_QPA_PLATFORM=xcb exec ./Lumora
fi

# Without a display: the road of scripts/editor-road.sh on an Xvfb screen of its own,
# the editor shown through xcb and driven with X input events.
source scripts/editor-road.sh
road_stage
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c 'source scripts/editor-road.sh && road_run'
echo "run.sh: screenshot of the editor in $ROAD_SCREENSHOT"
