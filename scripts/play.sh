#!/usr/bin/env bash
# Sets up, builds and starts Quizmora from the folder that holds Sounds/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_packages "${QUIZMORA_PACKAGES[@]}"
build_quizmora "$QUIZMORA_ROOT/build" -DBUILD_TESTING=OFF
cd "$QUIZMORA_ROOT"
exec ./build/quizmora
