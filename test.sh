#!/usr/bin/env bash
# Install what is missing, build, and run every test through ctest.
#   ./test.sh          RelWithDebInfo build in build/
#   ./test.sh asan     AddressSanitizer + UBSan build in build-asan/
source "$(dirname "$0")/scripts/common.sh"

PRESET="${1:-default}"
ensure_packages "${PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build_preset "$PRESET"

# The sound tests play through a PulseAudio null sink, so they need no
# sound card; start a private daemon when none answers.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/lessons-runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
if ! pactl info >/dev/null 2>&1; then
  pulseaudio -n --daemonize=yes --exit-idle-time=-1 --system=false \
    -L module-null-sink -L module-native-protocol-unix >/dev/null 2>&1 || true
  for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
fi

ctest --preset "$PRESET"
