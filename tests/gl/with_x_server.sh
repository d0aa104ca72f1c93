#!/usr/bin/env bash
# Runs a command against a private X server: Xvfb on a display number of its own choosing,
# with the openbox window manager, so that maximising, focus and frames behave as on a desktop.
#
#   with_x_server.sh [--depth 24|16] [--size 1280x1024] [--no-wm] -- command [args...]
#
# The command's exit status is the script's. Both servers are stopped afterwards, also when
# the command fails or the script is interrupted.
set -euo pipefail

depth=24
size=1280x1024
window_manager=yes
while [ $# -gt 0 ]; do
  case "$1" in
    --depth) depth="$2"; shift 2 ;;
    --size) size="$2"; shift 2 ;;
    --no-wm) window_manager=no; shift ;;
    --) shift; break ;;
    *) echo "with_x_server.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
if [ $# -eq 0 ]; then
  echo "usage: with_x_server.sh [--depth 24|16] [--size WxH] [--no-wm] -- command [args...]" >&2
  exit 2
fi

workdir="$(mktemp -d "${TMPDIR:-/tmp}/with_x_server.XXXXXX")"
xvfb_pid=""
wm_pid=""
cleanup() {
  # Only the two servers this script started are stopped, by their process ids.
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display number itself and writes it once it accepts connections, so that
# several runs at once never race for the same number.
mkfifo "$workdir/displayfd"
Xvfb -displayfd 3 -screen 0 "${size}x${depth}" -nolisten tcp -noreset \
  3>"$workdir/displayfd" >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
display_number=""
if ! read -r -t 30 display_number <"$workdir/displayfd" || [ -z "$display_number" ]; then
  echo "with_x_server.sh: Xvfb did not start" >&2
  cat "$workdir/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$display_number"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# Qt wants a private runtime directory; a headless session may have none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$workdir/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

if [ "$window_manager" = yes ]; then
  openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
  wm_pid=$!
  # The window manager is ready once it has announced itself on the root window.
  for _ in $(seq 1 300); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      break
    fi
    if ! kill -0 "$wm_pid" 2>/dev/null; then
      echo "with_x_server.sh: openbox did not start" >&2
      cat "$workdir/openbox.log" >&2
      exit 1
    fi
    sleep 0.1
  done
fi

status=0
"$@" || status=$?
exit "$status"
