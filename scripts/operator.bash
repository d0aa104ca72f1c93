# What the scripts that work the programs from outside share, sourced by them. Needs xdotool
# and an X session with a window manager.

# Prints the id of the visible window titled exactly $1, waiting up to ten seconds for it.
window() {
  local id=""
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "$(basename "$0"): no window \"$1\" appeared" >&2
  return 1
}

# The keys that pick moving dots in "Eigenschaften" for deliverable $1, starting from "ok"
# and walking the dialog's tab order: diagonal dots over the random background on both sides
# in the full builds; horizontal and vertical dots in bouncewide, which has neither.
moving_dots_keys() {
  if [ "$1" = bouncewide ]; then
    echo Tab Tab Down Down Tab Tab Down Down Down
  else
    echo Tab Tab Down Down Down Down Down Tab Down Tab Tab Down Down Down Down
  fi
}
