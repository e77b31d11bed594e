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
docs=$("$root/scripts/documents-folder.sh")
mkdir -p "$docs/Quenzari/listes" "$docs/Quenzari/utilisateur"

echo "Starting Quenzari"
stages_end
exec "$root/build/bin/Quenzari"
