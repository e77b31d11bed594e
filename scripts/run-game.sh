#!/usr/bin/env bash
# Sets up, builds and starts the game: installs what building and running needs, builds the two
# programs alone, makes the Documents folders the programs use, and starts Quenzari.
# Quiet: one line per stage, the whole output in build/run-game.log (VERBOSE=1 shows it all).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/stages.sh"
stages_begin "$root/build/run-game.log"

stage "Checking the Debian packages" "$root/scripts/setup.sh"
stage "Building Quenzari and Borvexan" "$root/scripts/build.sh" --programs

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

echo "Starting Quenzari"
stages_end
exec "$root/build/bin/Quenzari"
