#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install_packages.sh"
[[ -f $root/build/release/build.ninja ]] || cmake -S "$root" --preset release >&2
cmake --build "$root/build/release" --target pulp >&2
exec "$root/build/release/bin/pulp" "$@"
