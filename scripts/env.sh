# Sourced by the scripts: the headless environment tests and programs run in.
export QT_QPA_PLATFORM=offscreen
export ALSOFT_DRIVERS=null
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR_VELTANE:-/tmp/veltane-runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 0700 "$XDG_RUNTIME_DIR"
export VELTANE_V8_PREFIX="${VELTANE_V8_PREFIX:-/var/cache/veltane/libnode}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
JOBS="${JOBS:-$(nproc)}"
# Paths relative to the checkout, so that several checkouts share one cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
export CCACHE_NOHASHDIR=1
