#!/usr/bin/env bash
# Install what is missing, build, and run every test through ctest.
#   ./test.sh          RelWithDebInfo build in build/
#   ./test.sh asan     AddressSanitizer + UBSan build in build-asan/
source "$(dirname "$0")/scripts/common.sh"

PRESET="${1:-default}"
ensure_packages "${PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build_preset "$PRESET"

# The sound tests play through a PulseAudio null sink, so they need no
# sound card: through the server that answers here, or else a private one of
# this checkout and preset, ended when the tests end whatever their outcome.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/lessons-runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
sound_dir="$XDG_RUNTIME_DIR/lessons-sound-$(printf '%s' "$ROOT/$PRESET" | cksum | cut -d' ' -f1)"
trap 'status=$?; "$ROOT/scripts/sound-server.sh" stop "$sound_dir" || true; exit "$status"' EXIT
# A signal ends the script through the EXIT trap (once ctest has ended).
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
if "$ROOT/scripts/sound-server.sh" start "$sound_dir"; then
  export PULSE_SERVER="unix:$sound_dir/native"
fi

ctest --preset "$PRESET"
