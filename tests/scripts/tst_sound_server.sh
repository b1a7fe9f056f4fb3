#!/usr/bin/env bash
# The sound-server fixture after a test run that was ended by a signal.
#   tst_sound_server.sh SCRIPT
# A tiny ctest project uses SCRIPT as its fixture, the way the sound tests do,
# with one test that reaches the server and then holds.  That run is killed
# once the test holds; the next full run must pass and leave no server of its
# own behind.  Everything lives in a temporary folder, with a caller's
# environment in which no server answers, so neither the project's own
# fixture folder nor a developer's server is touched.
# As in a desktop session, a session bus runs (the test's own) on which a
# server of the session holds the name every PulseAudio daemon claims there.
# Last, two fixtures start at once with an X display and no bus address,
# where D-Bus starts a bus for the display.
set -euo pipefail

if [ -z "${TST_SOUND_SERVER_BUS:-}" ]; then
  TST_SOUND_SERVER_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

script="$(realpath "${1:?usage: $0 SCRIPT}")"
cmake="${CMAKE:-cmake}"
ctest="${CTEST:-ctest}"
tmp="$(mktemp -d)"
failures=0

# Whether process PID runs with MARK in its command line.  A process that has
# ended has none, even while nobody has reaped it yet.
runsWith() {
  tr '\0' '\n' 2>/dev/null <"/proc/$1/cmdline" | grep -qF -- "$2"
}

# Sends SIGNAL to PID only while it is still the process this test started,
# known by MARK: once a recorded process has ended and been reaped, its id
# may belong to any other process.
signalIfStill() {
  runsWith "$2" "$3" && kill "-$1" "$2" 2>/dev/null
  return 0
}

# Every PulseAudio of folder DIR, started there by the fixture or by this
# test; none of any other folder.
serversIn() {
  local pid
  for pid in $(pgrep -x pulseaudio || true); do
    if runsWith "$pid" "socket=$1/"; then echo "$pid"; fi
  done
}

killServersIn() {
  local pid
  for pid in $(serversIn "$1"); do signalIfStill KILL "$pid" "socket=$1/"; done
}

xvfbPid=""
cleanUp() {
  killServersIn "$tmp"
  [ -z "$xvfbPid" ] || signalIfStill TERM "$xvfbPid" "$tmp/display.auth"
  rm -rf "$tmp"
}
trap cleanUp EXIT

# The caller's environment of the runs: no server is named and none answers
# at the default place; a client never starts one on its own.
unset PULSE_SERVER PULSE_RUNTIME_PATH
export XDG_RUNTIME_DIR="$tmp/xdg"
export PULSE_CLIENTCONFIG="$tmp/client.conf"
mkdir -m 700 "$XDG_RUNTIME_DIR"
echo "autospawn = no" >"$PULSE_CLIENTCONFIG"
if pactl info >/dev/null 2>&1; then
  echo "FAIL: a sound server answers in the isolated environment" >&2
  exit 1
fi

# The server of the session, started here in its own folder; the developer's
# server of the last ctest case.
mkdir -m 700 "$tmp/developer" "$tmp/developer/runtime"
XDG_RUNTIME_DIR="$tmp/developer/runtime" PULSE_RUNTIME_PATH="$tmp/developer/runtime/pulse" \
  pulseaudio -n --daemonize=yes --exit-idle-time=-1 --system=false -L module-null-sink \
  -L "module-native-protocol-unix socket=$tmp/developer/native" >/dev/null 2>&1
if ! PULSE_SERVER="unix:$tmp/developer/native" pactl info >/dev/null 2>&1; then
  echo "FAIL: the developer's server of the test does not start" >&2
  exit 1
fi
if ! dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
  org.freedesktop.DBus.NameHasOwner string:org.PulseAudio1 | grep -q 'boolean true'; then
  echo "FAIL: the developer's server of the test holds no bus name" >&2
  exit 1
fi

cat >"$tmp/play.sh" <<'EOF'
# Reaches the server through the fixture's socket; then, while $1 exists,
# holds (ten minutes at most): it ends on its own, so nobody has to kill it.
pactl info >/dev/null || exit 1
if [ -e "$1" ]; then
  : >"$1.held"
  for _ in $(seq 6000); do
    [ -e "$1" ] || exit 0
    sleep 0.1
  done
fi
EOF

# The project's fixture, in miniature.
makeProject() {
  mkdir -p "$1/src"
  cat >"$1/src/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(sound_fixture NONE)
enable_testing()
set(DIR "\${CMAKE_BINARY_DIR}/sound-server")
add_test(NAME start COMMAND "$script" start "\${DIR}")
add_test(NAME stop COMMAND "$script" stop "\${DIR}")
set_tests_properties(start PROPERTIES FIXTURES_SETUP sound TIMEOUT 60)
set_tests_properties(stop PROPERTIES FIXTURES_CLEANUP sound TIMEOUT 60)
add_test(NAME play COMMAND sh "$tmp/play.sh" "$1/hold")
set_tests_properties(play PROPERTIES FIXTURES_REQUIRED sound
  ENVIRONMENT "PULSE_SERVER=unix:\${DIR}/native")
EOF
  "$cmake" -S "$1/src" -B "$1/build" -G Ninja >/dev/null
}

fail() {
  echo "FAIL ($1): $2" >&2
  [ -z "${3:-}" ] || sed 's/^/    /' "$3" >&2
  failures=$((failures + 1))
}

# One case: a run killed by SIGNAL once its test holds, optionally with its
# server killed too, then a full run.  DEVELOPER names a server that answers
# in the caller's environment, which the fixture must use and never end.
runCase() {
  local name="$1" signal="$2" killServer="$3" developer="${4:-}"
  local at="$tmp/$name" ctestPid
  local asCaller=(env)
  [ -z "$developer" ] || asCaller+=("PULSE_SERVER=$developer")
  makeProject "$at"
  local folder="$at/build/sound-server"

  touch "$at/hold"
  "${asCaller[@]}" "$ctest" --test-dir "$at/build" --output-on-failure >"$at/killed.log" 2>&1 &
  ctestPid=$!
  for _ in $(seq 600); do
    [ -e "$at/hold.held" ] && break
    kill -0 "$ctestPid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -e "$at/hold.held" ]; then
    signalIfStill KILL "$ctestPid" "$at/build"
    wait "$ctestPid" 2>/dev/null || true
    fail "$name" "the first run never reached the server" "$at/killed.log"
    return
  fi
  signalIfStill "$signal" "$ctestPid" "$at/build"
  wait "$ctestPid" 2>/dev/null || true
  rm -f "$at/hold"

  if [ -n "$developer" ] && [ -n "$(serversIn "$folder")" ]; then
    fail "$name" "the fixture started a server although one answers"
  elif [ -z "$developer" ] && [ -z "$(serversIn "$folder")" ]; then
    fail "$name" "the killed run left no server, so nothing is shown"
    return
  fi
  [ "$killServer" = no ] || killServersIn "$folder"

  if ! "${asCaller[@]}" "$ctest" --test-dir "$at/build" --output-on-failure >"$at/full.log" 2>&1; then
    fail "$name" "the run after the killed one fails" "$at/full.log"
  fi
  if [ -n "$(serversIn "$folder")" ]; then
    fail "$name" "a server of the fixture's folder outlives the run"
  fi
  if [ -n "$developer" ] && ! "${asCaller[@]}" pactl info >/dev/null 2>&1; then
    fail "$name" "the developer's server was ended"
  fi
}

runCase ctest-killed KILL no
runCase ctest-terminated TERM no
runCase ctest-and-server-killed KILL yes

runCase developer-server KILL no "unix:$tmp/developer/native"

# Two fixtures at once with an X display of the test's own and no bus
# address: a D-Bus client there starts a bus for the display (dbus-launch),
# which the first daemon to reach it would share with the second.  Both must
# start and answer, and each "stop" must end its own server.
command -v dbus-launch >/dev/null || { echo "FAIL: dbus-launch is not installed" >&2; exit 1; }
: >"$tmp/display.auth"
Xvfb -displayfd 3 -nolisten tcp -auth "$tmp/display.auth" \
  3>"$tmp/display.number" >"$tmp/xvfb.log" 2>&1 &
xvfbPid=$!
for _ in $(seq 100); do
  [ -s "$tmp/display.number" ] && break
  sleep 0.1
done
if [ ! -s "$tmp/display.number" ]; then
  echo "FAIL: Xvfb does not start" >&2
  sed 's/^/    /' "$tmp/xvfb.log" >&2
  exit 1
fi
mkdir -m 700 "$tmp/home"
asDisplay=(env -u DBUS_SESSION_BUS_ADDRESS "DISPLAY=:$(cat "$tmp/display.number")" "HOME=$tmp/home")
for name in one two; do
  if ! "${asDisplay[@]}" "$script" start "$tmp/$name" 2>"$tmp/$name.log"; then
    fail two-at-once "the fixture of $name does not start" "$tmp/$name.log"
  elif ! PULSE_SERVER="unix:$tmp/$name/native" pactl info >/dev/null 2>&1; then
    fail two-at-once "no server answers for $name"
  fi
done
for name in one two; do
  "${asDisplay[@]}" "$script" stop "$tmp/$name" || fail two-at-once "stop of $name fails"
  [ -z "$(serversIn "$tmp/$name")" ] || fail two-at-once "the server of $name outlives stop"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures case(s) failed" >&2
  exit 1
fi
echo "all cases passed"
