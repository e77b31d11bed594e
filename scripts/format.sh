#!/usr/bin/env bash
# The C++ of the project in its one style (.clang-format), with the clang-format the setup
# installs: another version would lay some lines out differently.
#
#   format.sh          reformats every C++ file git knows of
#   format.sh --check  changes nothing; lists the files out of style and fails if there are any
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
tool=clang-format-14
command -v "$tool" >/dev/null || { echo "format.sh: $tool is missing (scripts/setup.sh --tests installs it)" >&2; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c')
if [ "${1:-}" = --check ]; then
  bad=()
  for f in "${files[@]}"; do
    "$tool" --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
  done
  if [ ${#bad[@]} -gt 0 ]; then
    printf 'out of style (bash scripts/format.sh mends them):\n' >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
  fi
  echo "${#files[@]} files in style"
else
  "$tool" -i "${files[@]}"
fi
