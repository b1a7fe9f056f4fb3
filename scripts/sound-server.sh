#!/usr/bin/env bash
# The sound server of the sound tests, run by ctest through the fixture
# "sound_server" (tests/platform/CMakeLists.txt).  The tests reach the server
# at DIR/native (PULSE_SERVER=unix:DIR/native).
#   sound-server.sh start DIR   link DIR/native to the server that answers in
#                               the caller's environment (./test.sh starts
#                               one), or, when none answers, start a private
#                               PulseAudio with a null sink there
#   sound-server.sh stop DIR    end the private server, if start began one
set -u
cmd="${1:-}"
dir="${2:-}"
[ -n "$dir" ] || { echo "usage: $0 start|stop DIR" >&2; exit 2; }
socket="$dir/native"
runtime="$dir/runtime"

case "$cmd" in
start)
  mkdir -p "$runtime" && chmod 700 "$dir" "$runtime"
  rm -f "$socket" "$dir/started"
  server="$(timeout 10 pactl info 2>/dev/null | sed -n 's/^Server String: //p')"
  if [ -n "$server" ] && [ -S "$server" ]; then
    ln -s "$server" "$socket"
    exit 0
  fi
  command -v pulseaudio >/dev/null || { echo "sound-server: pulseaudio is not installed" >&2; exit 1; }
  XDG_RUNTIME_DIR="$runtime" timeout 20 pulseaudio -n --daemonize=yes --exit-idle-time=-1 \
    --system=false -L module-null-sink -L "module-native-protocol-unix socket=$socket" \
    >/dev/null 2>&1
  for _ in $(seq 100); do
    if PULSE_SERVER="unix:$socket" timeout 5 pactl info >/dev/null 2>&1; then
      touch "$dir/started"
      exit 0
    fi
    sleep 0.1
  done
  echo "sound-server: no sound server answers at $socket" >&2
  exit 1
  ;;
stop)
  if [ -e "$dir/started" ]; then
    XDG_RUNTIME_DIR="$runtime" timeout 10 pulseaudio --kill >/dev/null 2>&1 || true
    rm -f "$dir/started"
  fi
  rm -f "$socket"
  ;;
*)
  echo "usage: $0 start|stop DIR" >&2
  exit 2
  ;;
esac
