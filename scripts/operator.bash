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
# (scripts/moving-dots.keys, which the tests' operator's hand reads too): the full builds'
# line, or bouncewide's, which has neither the stimulus kinds nor the diagonals.
moving_dots_keys() {
  local build=full
  [ "$1" = bouncewide ] && build=reduced
  awk -v build="$build" '$1 == build { $1 = ""; print substr($0, 2) }' \
    "$(dirname "${BASH_SOURCE[0]}")/moving-dots.keys"
}
