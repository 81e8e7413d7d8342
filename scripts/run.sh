#!/usr/bin/env bash
# Sets the machine up, builds, and runs the system's main program on the sample
# project under samples/. Until the editor and the game player exist, that is the
# settings extractor on the sample project's settings document.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
source scripts/env.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build -j "$JOBS"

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
