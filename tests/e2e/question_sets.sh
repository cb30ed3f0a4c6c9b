#!/usr/bin/env bash
# Question sets from the command line, without any display: exporting the built-in bank,
# checking a set (exit 0 or 1), the faults of a set named at start on standard error, and the
# messages' language. Usage: question_sets.sh GAME_DIR
set -uo pipefail
game="$1/tallerion"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
# expect STATUS WHAT COMMAND...: runs the command with no display, keeping its output.
expect() {
  local want="$1" what="$2"
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY "$@" >"$work/out" 2>"$work/err"
  local got=$?
  if [[ $got -ne $want ]]; then
    echo "FAIL: $what: exit $got, expected $want" >&2
    cat "$work/out" "$work/err" >&2
    failures=$((failures + 1))
  fi
}
# has FILE TEXT WHAT: the output file holds the text.
has() {
  if ! grep -qF -- "$2" "$work/$1"; then
    echo "FAIL: $3: no \"$2\" in:" >&2
    cat "$work/$1" >&2
    failures=$((failures + 1))
  fi
}

expect 0 "export" "$game" --export-questions "$work/bank.csv"
has out "the built-in 345 questions are written" "export"
if [[ "$(head -n 1 "$work/bank.csv")" != $'\xEF\xBB\xBFszint;kérdés;A;B;C;D;helyes\r' ]]; then
  echo "FAIL: the export does not start with a byte-order mark and the header" >&2
  failures=$((failures + 1))
fi
expect 1 "export over an existing file" "$game" --export-questions "$work/bank.csv"
has err "already exists" "export over an existing file"

expect 0 "check of the export" "$game" --check-questions "$work/bank.csv"
has out "bank.csv: 345 questions, every level has some: the set can be played" "check"

cp "$work/bank.csv" "$work/bad.csv"
printf '16;Mi ez ?;a;b;c;c;E\r\n' >>"$work/bad.csv"
expect 1 "check of a faulty set" "$game" --check-questions "$work/bad.csv"
has out "bad.csv: A347 (szint): the level is \"16\"" "check of a faulty set"
has out "E347 (C answer) and F347 (D answer): the two answers are the same" "check of a faulty set"
has out "the set cannot be played; faults found: 3" "check of a faulty set"

# At start: the faults on standard error, then the game opens on the menu with them; with no
# display here, that is the one line saying a desktop is needed, exit 1.
for form in "--questions" "--questions=" ""; do
  if [[ "$form" == "--questions=" ]]; then
    expect 1 "start with $form" "$game" "--questions=$work/bad.csv"
  elif [[ -n "$form" ]]; then
    expect 1 "start with $form" "$game" "$form" "$work/bad.csv"
  else
    expect 1 "start with the file alone" "$game" "$work/bad.csv"
  fi
  has err "tallerion: $work/bad.csv: G347 (helyes)" "start with '$form'"
  has err "xvfb-run" "start with '$form'"
done
expect 1 "a set that is not there" "$game" --questions "$work/gone.csv"
has err "there is no such file" "a set that is not there"
expect 1 "a folder" "$game" "$work"
has err "this is not a file but a folder or a device" "a folder"
expect 2 "two sets" "$game" "$work/bank.csv" "$work/bad.csv"
expect 2 "option without its file" "$game" --check-questions

# In Hungarian when the locale says so.
LC_ALL=C.UTF-8 LANGUAGE=hu expect 1 "check in Hungarian" "$game" --check-questions "$work/bad.csv"
has out "G347 (helyes): a helyes válasz betűje „E”" "check in Hungarian"

# LANGUAGE=hu alone, whatever the locale: no LANG at all, or the plain C locale; the system's own
# texts come through whole.
# (An empty variable counts as unset.)
for locale in "" C POSIX; do
  LANG= LC_MESSAGES= LC_CTYPE= LC_ALL=$locale LANGUAGE=hu expect 1 \
    "LANGUAGE=hu with LC_ALL='$locale'" "$game" --check-questions "$work/bad.csv"
  has out "G347 (helyes): a helyes válasz betűje „E”" "LANGUAGE=hu with LC_ALL='$locale'"
done
LANG= LC_MESSAGES= LC_CTYPE= LC_ALL= LANGUAGE=hu expect 1 "export to a missing folder" \
  "$game" --export-questions "$work/nonexistent-dir/x.csv"
has err "Nincs ilyen fájl vagy könyvtár" "the system's reason in Hungarian"

if ((failures)); then
  exit 1
fi
echo "question sets from the command line: all exit codes and reports as expected"
