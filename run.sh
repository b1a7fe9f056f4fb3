#!/usr/bin/env bash
# Build one program with its sample data folder and start it.
#   ./run.sh humpswitch
#   ./run.sh fivewire
#   ./run.sh twowire
source "$(dirname "$0")/scripts/common.sh"

PROGRAM="${1:-humpswitch}"
case "$PROGRAM" in
  humpswitch|fivewire|twowire|typeflags) ;;
  *) echo "unknown program: $PROGRAM (known: humpswitch, fivewire, twowire, typeflags)" >&2; exit 2 ;;
esac

ensure_packages "${PACKAGES[@]}"
build_preset default
exec "$ROOT/build/bin/$PROGRAM/$PROGRAM"
