#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"

# What an installer does: the folders the programs read and write under the Documents folder.
# The programs never create them; existing folders and files are left alone.
# The same rule as the game: XDG_DOCUMENTS_DIR from user-dirs.dirs, else ~/Documents.
docs=""
dirs_file="${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs"
if [ -f "$dirs_file" ]; then
  line=$(grep -E '^[[:space:]]*XDG_DOCUMENTS_DIR=' "$dirs_file" | tail -n 1 || true)
  value=${line#*=}
  value=${value%\"}
  value=${value#\"}
  docs=${value//\$HOME/$HOME}
fi
[ -n "$docs" ] || docs="$HOME/Documents"
mkdir -p "$docs/Quenzari/listes" "$docs/Quenzari/utilisateur"

exec "$root/build/bin/Quenzari"
