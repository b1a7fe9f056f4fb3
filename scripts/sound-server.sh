#!/usr/bin/env bash
# The sound server of the sound tests, run by ctest through the fixture
# "sound_server" (tests/platform/CMakeLists.txt) and by ./test.sh.  The tests
# reach the server at DIR/native (PULSE_SERVER=unix:DIR/native).
#   sound-server.sh start DIR   link DIR/native to the server that answers in
#                               the caller's environment, or, when none
#                               answers, start a private PulseAudio with a
#                               null sink there
#   sound-server.sh stop DIR    end the private server of DIR, if one runs
# A run ended by a signal (cancelled, timed out) never gets to "stop", so its
# private server lives on and holds DIR's pid file; "start" ends it first.
# Only a server started here is ever ended: a linked one is left alone.
set -u
cmd="${1:-}"
dir="${2:-}"
[ -n "$dir" ] || { echo "usage: $0 start|stop DIR" >&2; exit 2; }
socket="$dir/native"
runtime="$dir/runtime"
pidfile="$runtime/pulse/pid"

# Prints the process id of DIR's private server while it runs.  The pid file
# of a killed server stays behind and its number may since belong to another
# process, so the process must still be the server of this socket (a dead
# one that nobody has reaped yet has an empty command line).
privateServer() {
  local pid
  pid="$(tr -cd '0-9' 2>/dev/null <"$pidfile")"
  [ -n "$pid" ] || return 1
  tr '\0' '\n' 2>/dev/null <"/proc/$pid/cmdline" |
    grep -qxF "module-native-protocol-unix socket=$socket" || return 1
  echo "$pid"
}

waitGone() {
  local _
  for _ in $(seq 50); do
    privateServer >/dev/null || return 0
    sleep 0.1
  done
  return 1
}

endPrivateServer() {
  local pid
  pid="$(privateServer)" || return 0
  kill -TERM "$pid" 2>/dev/null
  waitGone && return 0
  # Looked up again: it may have ended since the last look, and its id
  # passed to another process.
  pid="$(privateServer)" || return 0
  kill -KILL "$pid" 2>/dev/null
  waitGone && return 0
  echo "sound-server: server $pid of $dir does not end" >&2
  return 1
}

case "$cmd" in
start)
  mkdir -p "$runtime" && chmod 700 "$dir" "$runtime" || exit 1
  endPrivateServer || exit 1
  # What a killed server leaves: its socket, and its pid file, which
  # PulseAudio takes for a running daemon while nobody has reaped the dead one.
  rm -f "$socket" "$pidfile"
  server="$(timeout 10 pactl info 2>/dev/null | sed -n 's/^Server String: //p')"
  server="${server#unix:}"
  if [ -n "$server" ] && [ -S "$server" ]; then
    ln -s "$server" "$socket"
    exit 0
  fi
  command -v pulseaudio >/dev/null || { echo "sound-server: pulseaudio is not installed" >&2; exit 1; }
  # PulseAudio keeps its pid file in the runtime folder it is given.  The
  # daemon's parent returns once the daemon is ready or has failed.
  # A daemon that reaches a session bus claims the bus name org.PulseAudio1
  # and does not start while another server holds it: a desktop's own
  # server, or the private one of another checkout or preset.  Without a
  # bus address, D-Bus even starts a bus for the X display (autolaunch).
  # So the daemon gets an address no bus has, and serves its socket alone.
  if ! XDG_RUNTIME_DIR="$runtime" PULSE_RUNTIME_PATH="$runtime/pulse" \
    DBUS_SESSION_BUS_ADDRESS="disabled:" \
    timeout 20 pulseaudio -n --daemonize=yes --exit-idle-time=-1 --system=false \
    -L module-null-sink -L "module-native-protocol-unix socket=$socket" \
    >"$dir/start.log" 2>&1; then
    cat "$dir/start.log" >&2
    endPrivateServer
    echo "sound-server: pulseaudio does not start in $dir" >&2
    exit 1
  fi
  for _ in $(seq 100); do
    PULSE_SERVER="unix:$socket" timeout 5 pactl info >/dev/null 2>&1 && exit 0
    sleep 0.1
  done
  endPrivateServer
  echo "sound-server: no sound server answers at $socket" >&2
  exit 1
  ;;
stop)
  endPrivateServer
  status=$?
  rm -f "$socket"
  exit "$status"
  ;;
*)
  echo "usage: $0 start|stop DIR" >&2
  exit 2
  ;;
esac
