#!/usr/bin/env bash
# Checks that C++ files follow the repository's .clang-format.
#   scripts/format-check.sh            files changed since the style was last set
#                                      (the last commit touching .clang-format), committed or not
#   scripts/format-check.sh <rev>      files changed since <rev>
#   scripts/format-check.sh --all      every tracked C++ file
# Prints each file that differs and exits non-zero when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

list_files() {
  if ! git rev-parse --git-dir >/dev/null 2>&1; then
    find . -path ./build\* -prune -o -type f -print   # not a checkout: every file
    return
  fi
  local base=${1:-$(git log -1 --format=%H -- .clang-format 2>/dev/null || true)}
  if [ "$base" = "--all" ] || ! git rev-parse -q --verify "${base}^{commit}" >/dev/null; then
    git ls-files   # --all, or a history too shallow to hold the base
  else
    { git diff --name-only --diff-filter=d "$base" -- ; git ls-files --others --exclude-standard; } | sort -u
  fi
}

mapfile -t files < <(list_files "$@" | grep -E '\.(cpp|h)$' | while read -r f; do [ -f "$f" ] && echo "$f"; done)
# Many files to one clang-format, on every core: its start-up costs far more than
# checking a file (one process per file took about 8 minutes of CPU time for the tree).
# --dry-run --Werror names each file that differs; any other error fails the check.
report=""
[ "${#files[@]}" -eq 0 ] || report=$(printf '%s\0' "${files[@]}" |
  xargs -0 -n 64 -P "$(nproc)" clang-format --style=file --dry-run --Werror 2>&1 >/dev/null || true)
mapfile -t bad < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
if [ "${#bad[@]}" -eq 0 ] && [ -n "$report" ]; then
  printf 'format-check: clang-format failed:\n%s\n' "$report" >&2
  exit 1
fi
if [ "${#bad[@]}" -gt 0 ]; then
  printf 'format-check: not formatted (run clang-format -i on them):\n' >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "format-check: ${#files[@]} files checked"
