#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian 12 machine (run as root).
# Idempotent: packages already present are not touched, nothing is ever removed,
# and the unpacked V8 (from Debian's libnode) is reused when present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config clang libclang-rt-14-dev lld
  libgtest-dev libgmock-dev libbenchmark-dev
  liblog4cplus-dev libjsoncpp-dev libpng-dev
  qtbase5-dev qtmultimedia5-dev libqt5multimedia5-plugins libqt5webkit5-dev qttools5-dev
  # the XML libraries Qt WebKit parses with, whose own loads the pages guard
  libxml2-dev libxslt1-dev
  libogre-1.12-dev libgl1-mesa-dri libx11-dev libxtst-dev libassimp-dev libbullet-dev
  libopenal-dev libvlc-dev vlc-plugin-base
  # the players' confinement: their seccomp filter of sockets
  libseccomp-dev
  pocl-opencl-icd ocl-icd-opencl-dev opencl-headers clinfo
  glslang-tools xvfb xauth clang-format locales fonts-wqy-microhei
  # run.sh's screenshot of the editor without a display
  x11-apps netpbm x11-utils
  # run.sh's road through the editor without a display: X input events
  xdotool
  # the checks of test.sh and the editor's road (include rules, the kernel's Landlock)
  python3
  # what the unpacked libnode108 (V8) loads at run time
  libuv1 libc-ares2 libnghttp2-14 libbrotli1 libicu72 libssl3 zlib1g
)

# Where the unpacked V8 lives; outside the source tree so a clean clone reuses it.
V8_PREFIX="${VELTANE_V8_PREFIX:-/var/cache/veltane/libnode}"

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

missing_packages() {
  local p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

apt_lists_stale() {
  # Stale when never updated or older than a day.
  local newest
  newest=$(find /var/lib/apt/lists -maxdepth 1 -name '*_Packages*' -mmin -1440 2>/dev/null | head -n 1)
  [ -z "$newest" ]
}

mapfile -t MISSING < <(missing_packages)
if [ "${#MISSING[@]}" -gt 0 ]; then
  echo "deps: installing ${MISSING[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if apt_lists_stale; then as_root apt-get update -qq; fi
  if ! as_root apt-get install -y -qq --no-remove --no-install-recommends "${MISSING[@]}"; then
    as_root apt-get update -qq
    as_root apt-get install -y -qq --no-remove --no-install-recommends "${MISSING[@]}"
  fi
fi

# A locale with a decimal comma, under which the number conversions are tested.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "deps: making the de_DE.UTF-8 locale"
  as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

# V8 comes from Debian's libnode packages, unpacked rather than installed so the
# machine's own nodejs package is never replaced.
if [ ! -f "$V8_PREFIX/usr/include/node/v8.h" ] || ! ls "$V8_PREFIX"/usr/lib/x86_64-linux-gnu/libnode.so.* >/dev/null 2>&1; then
  echo "deps: unpacking V8 into $V8_PREFIX"
  as_root mkdir -p "$V8_PREFIX"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && apt-get download libnode108 libnode-dev >/dev/null 2>&1 ||
     { as_root apt-get update -qq && apt-get download libnode108 libnode-dev; })
  for deb in "$work"/*.deb; do as_root dpkg-deb -x "$deb" "$V8_PREFIX"; done
fi
echo "deps: ready"
