#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"

# What an installer does: the folders the programs read and write under the Documents folder.
# The programs never create them; existing folders and files are left alone.
docs=$(xdg-user-dir DOCUMENTS 2>/dev/null || true)
if [ -z "$docs" ] || [ "$docs" = "$HOME" ]; then docs="$HOME/Documents"; fi
mkdir -p "$docs/Quenzari/listes" "$docs/Quenzari/utilisateur"

exec "$root/build/bin/Quenzari"
