# Sourced by the end-to-end tests: one deadline for the whole test, a private Xvfb, typing,
# screenshot measures, and clean-up of what a test started when its shell exits.

# Every wait of a test waits for its event (a window, a file, a colour on screen) until one
# deadline: the test's own timeout (E2E_TIMEOUT, given by tests/e2e/CMakeLists.txt) less a tenth,
# so that a wait that gives up still says what it waited for before the test is killed. A wait
# never gives up sooner because the machine is slow.
E2E_DEADLINE=$((SECONDS + ${E2E_TIMEOUT:-120} - ${E2E_TIMEOUT:-120} / 10))
# Seconds a wait that gave up had waited for, for its message.
waited() { echo "$((SECONDS - WAIT_START))"; }

# Runs a command until it succeeds, or until the deadline has passed; then returns 1.
# Usage: wait_until COMMAND [ARG...]
wait_until() {
  WAIT_START=$SECONDS
  until "$@"; do
    ((SECONDS < E2E_DEADLINE)) || return 1
    sleep 0.1
  done
}

# The helper programs built beside the game (xtype) are found through E2E_TOOLS.
xtype() { "${E2E_TOOLS:?}/xtype" "$@"; }

start_xvfb() {
  local size="$1"
  local fifo
  fifo="$(mktemp -u)"
  mkfifo "$fifo"
  # -noreset: by default the server starts over when its last client leaves, and the first to
  # leave is the key mapping below. Starting over undoes the mapping, and a game that connects
  # meanwhile can be dropped with the old generation's clients ("no display found").
  Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  local number
  read -r -t $((E2E_DEADLINE - SECONDS)) number <"$fifo" || {
    echo "Xvfb did not start" >&2
    return 1
  }
  rm -f "$fifo"
  export DISPLAY=":$number"
  # Every letter the tests type gets a key of its own before any game starts (see xtype.cpp).
  xtype --map "$TYPED_LETTERS"
}
# The letters typed into games: Hungarian names in capitals and small letters.
TYPED_LETTERS='ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz ÁÉÍÓÖŐÚÜŰ áéíóöőúüű 0123456789.-'

# Weston with its x11 back end, its output a window at the top left of the Xvfb: a Wayland
# desktop inside the test's own X display. The Xvfb is to be taller than the output, by the
# strip that weston_pointer_to needs. Sets WAYLAND_DISPLAY (and a private XDG_RUNTIME_DIR for
# its socket). Usage: start_weston WIDTHxHEIGHT
start_weston() {
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
  CLEANUP_DIRS+=("$XDG_RUNTIME_DIR")
  weston --no-config --backend=x11-backend.so --use-pixman --idle-time=0 --socket=wayland-test \
    --width="${1%x*}" --height="${1#*x}" >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
  WESTON_PID=$!
  wait_until test -S "$XDG_RUNTIME_DIR/wayland-test" ||
    { echo "Weston did not start in $(waited) s" >&2; return 1; }
  export WAYLAND_DISPLAY=wayland-test
  WESTON_HEIGHT="${1#*x}"
}

# Puts Weston's pointer at X Y of its output. Its x11 back end takes an absolute place only as
# the X pointer enters its window, and moves its own pointer by the difference between X's motion
# events from then on; where that first entry came while its output was still being set up, the
# two pointers part for good (Weston's stayed in its corner while X's was in the middle), and
# every later move lands in the wrong place. Leaving the window below its bottom and coming back
# in gives Weston the place itself, whatever it thought before.
weston_pointer_to() {
  xdotool mousemove 0 $((WESTON_HEIGHT + 10))
  xdotool mousemove "$1" "$2"
}

window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# Openbox on the test's display, as a desktop has a window manager: it frames the game's window
# and places it. Returns once it manages the screen.
start_window_manager() {
  local log
  log="$(mktemp)"
  CLEANUP_DIRS+=("$log")
  openbox --sm-disable >"$log" 2>&1 &
  WM_PID=$!
  wait_until window_manager_up || true
  window_manager_running && return 0
  local status=running
  if ! job_running "$WM_PID"; then
    status=0
    wait "$WM_PID" || status=$?
  fi
  echo "the window manager did not start in $(waited) s (status $status): $(cat "$log")" >&2
  return 1
}
# Until the window manager manages the screen; an ended one ends the wait at once.
window_manager_up() { window_manager_running || ! job_running "$WM_PID"; }

# True while PID is a process this shell started and that has not ended. Once a process has
# ended, the system hands its id to the next process started anywhere; on a busy machine that
# is soon (ids wrap at 32768 by default), and a signal sent to the old id would end another
# test's game or display. The shell's own list of running jobs never names a process that has
# ended. Usage: job_running PID
job_running() {
  local pid
  for pid in $(jobs -pr); do [[ $pid == "$1" ]] && return 0; done
  return 1
}
# Sends a signal (TERM by default) to a process this shell started, if it still runs.
# Usage: stop_job PID [SIGNAL]
stop_job() {
  if [[ -n "${1:-}" ]] && job_running "$1"; then kill -"${2:-TERM}" "$1" 2>/dev/null || true; fi
}

# Everything a test started goes when its shell exits, however it exits.
CLEANUP_DIRS=()
cleanup() {
  stop_job "${GAME_PID:-}"
  # Weston goes before its X display: its x11 back end spins once the display is gone.
  if [[ -n "${WESTON_PID:-}" ]]; then
    stop_job "$WESTON_PID"
    wait "$WESTON_PID" 2>/dev/null || true
  fi
  stop_job "${WM_PID:-}"
  stop_job "${XVFB_PID:-}"
  for d in "${CLEANUP_DIRS[@]}"; do rm -rf "$d"; done
  return 0
}
trap cleanup EXIT

# Prints the mean red, green and blue (0..255) of a box of a screenshot: file x y w h.
mean_rgb() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -scale 1x1\! -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]\n' info:
}

# True once the window named "Tallerion" is mapped.
window_shown() { xdotool search --onlyvisible --name '^Tallerion$' >/dev/null 2>&1; }
# True while the game started by start_game (GAME_PID) runs.
game_running() { [[ -n "${GAME_PID:-}" ]] && job_running "$GAME_PID"; }

# Waits until the game's window is mapped. A game that ends first is reported at once, with what
# it said.
wait_for_window() {
  WAIT_START=$SECONDS
  until window_shown; do
    if [[ -n "${GAME_PID:-}" ]] && ! game_running; then
      # Its status tells an exit of its own (0, 1) from a signal (128 + the signal's number).
      local status=0
      wait "$GAME_PID" 2>/dev/null || status=$?
      echo "the game ended before its window came up, with status $status; it said:" >&2
      cat "${GAME_STDERR:-/dev/null}" >&2 2>/dev/null || true
      return 1
    fi
    if ((SECONDS >= E2E_DEADLINE)); then
      echo "the game window never came up in $(waited) s" >&2
      return 1
    fi
    sleep 0.1
  done
}

# Takes screenshots into FILE until the mean colour of a box passes a test, or the deadline.
# Usage: wait_for_box FILE x y w h TEST, where TEST is an arithmetic condition on r, g and b.
wait_for_box() {
  local file="$1" x="$2" y="$3" w="$4" h="$5" condition="$6"
  local r g b
  WAIT_START=$SECONDS
  for (( ; ; )); do
    import -window root "$file"
    read -r r g b < <(mean_rgb "$file" "$x" "$y" "$w" "$h")
    if (( condition )); then return 0; fi
    ((SECONDS < E2E_DEADLINE)) || break
    sleep 0.2
  done
  echo "after $(waited) s the box $x,$y ${w}x$h is still ($r $g $b)" >&2
  return 1
}

# Prints the share (0..1) of a box's pixels within FUZZ percent of a colour: file x y w h colour fuzz.
colour_share() {
  # Everything not near the colour turns black first, so only pixels near it end up white.
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -alpha off -fuzz "${7}%" -fill black \
    +opaque "$6" -fill white -opaque "$6" -colorspace gray -format '%[fx:mean]\n' info:
}

# Takes screenshots into FILE until the share of a box's pixels near a colour passes a test
# (">= 0.05": a thing has come; "<= 0.001": it has gone), or the deadline passes.
# Usage: wait_for_share FILE x y w h colour fuzz test
wait_for_share() {
  local file="$1" share
  WAIT_START=$SECONDS
  for (( ; ; )); do
    import -window root "$file"
    share=$(colour_share "$file" "$2" "$3" "$4" "$5" "$6" "$7")
    if (( $(echo "$share $8" | bc -l) )); then return 0; fi
    # A game that has ended draws nothing more: say so now, not at the deadline.
    if [[ -n "${GAME_PID:-}" ]] && ! game_running; then
      local status=0
      wait "$GAME_PID" 2>/dev/null || status=$?
      echo "the game ended with status $status while the box $2,$3 ${4}x$5 was awaited;" \
        "it said: $(game_errors)" >&2
      return 1
    fi
    ((SECONDS < E2E_DEADLINE)) || break
    sleep 0.2
  done
  echo "after $(waited) s the share of the box $2,$3 ${4}x$5 near $6 is $share, not $8" >&2
  return 1
}
# Until at least SHARE of the box is near the colour. Usage: wait_for_colour FILE x y w h colour
# fuzz share
wait_for_colour() { wait_for_share "$1" "$2" "$3" "$4" "$5" "$6" "$7" ">= $8"; }
# Until at most SHARE is: a screen has gone. Same arguments.
wait_for_no_colour() { wait_for_share "$1" "$2" "$3" "$4" "$5" "$6" "$7" "<= $8"; }

# Prints what the game said on standard error, less the sound library's complaints on a machine
# without a sound card.
game_errors() { grep -v '^ALSA lib' "${GAME_STDERR:-$work/stderr.txt}" | sed -e '/^$/d' || true; }

# A copy of the game's folder to play in, without state files, removed when the test ends (kept
# when KEEP_E2E is set, for a look at its screenshots); sets $work. Usage: copy_game GAME_DIR
copy_game() {
  work="$(mktemp -d)"
  [[ -n "${KEEP_E2E:-}" ]] || CLEANUP_DIRS+=("$work")
  cp -r "$1"/. "$work"/
  (cd "$work" && rm -f tart.ker jovalasz.xxx name.szl volt.hlp hoho.hel hoho1.hel hoho2.hel \
    hoho3.hel hohoh.hel kozi.yyy xxx.xxx xyx.xxx)
}

# Waits for the game to end by itself; then sets GAME_STATUS to its exit status and forgets its
# pid. Returns 1, the game still running, if it has not ended by the deadline, or within SECONDS
# when given (for an end that must come at once, where the only other outcome is a hang).
# Usage: wait_for_game_end [SECONDS]
wait_for_game_end() {
  local saved=$E2E_DEADLINE
  if [[ -n "${1:-}" ]] && ((SECONDS + $1 < E2E_DEADLINE)); then E2E_DEADLINE=$((SECONDS + $1)); fi
  wait_until game_ended || { E2E_DEADLINE=$saved; return 1; }
  E2E_DEADLINE=$saved
  GAME_STATUS=0
  wait "$GAME_PID" || GAME_STATUS=$?
  GAME_PID=""
}
game_ended() { ! job_running "$GAME_PID"; }
# True once FILE exists and is not empty.
has_content() { [[ -s "$1" ]]; }

# Starts the game in $work on a private 1280x720 Xvfb (16:9: the 4:3 screens sit at 0.1 px per
# twip between 160 px bars) and waits for its window.
# Usage: start_game [ARG...] (the arguments go to the game)
start_game() {
  start_xvfb 1280x720 || return 1
  GAME_STDERR="$work/stderr.txt"
  # A raster cache of the test's own: no test meets another's pictures, warm or cold.
  (cd "$work" && XDG_CACHE_HOME="$work/cache" exec ./tallerion "$@") 2>"$GAME_STDERR" &
  GAME_PID=$!
  wait_for_window
}
