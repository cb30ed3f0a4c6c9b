# Sourced by the end-to-end tests that play: where the game screen's parts are at 1280x720 and
# how a player asks, answers and reads the screen. Needs x_session.sh, $work and fail().

# 16:9, so the 4:3 screens are pillarboxed: 0.1 px per twip, 160 px bars left and right.
px() { echo $((160 + $1 / 10)); }
py() { echo $(($1 / 10)); }
# Clicks a point given in the screen's twips.
click() { xdotool mousemove "$(px "$1")" "$(py "$2")" click 1; }

# The option labels by letter: a point inside each text label, and a box of the letter label.
declare -A text_x=([A]=3007 [B]=7267 [C]=3007 [D]=7267)
declare -A text_y=([A]=5527 [B]=5527 [C]=6487 [D]=6487)
declare -A box_x=([A]=1000 [B]=5320 [C]=1000 [D]=5320)
declare -A box_y=([A]=5470 [B]=5470 [C]=6430 [D]=6430)
other() { case "$1" in A) echo B ;; *) echo A ;; esac; }

# The word on the "Következő" face is white once the button is enabled (dimmed before).
next_ready() {
  wait_for_colour "$1" "$(px 400)" "$(py 3100)" 160 40 white 8 0.05
}

# Asks the next question and prints its correct letter, read from jovalasz.xxx.
ask() {
  click 1207 3307  # Következő
  wait_until has_content "$work/jovalasz.xxx" ||
    fail "no correct letter $(waited) s after the question was asked"
  wait_for_colour "$work/question.png" "$(px 1080)" "$(py 4200)" 745 60 white 10 0.004 ||
    fail "no question text on screen"
  head -c 1 "$work/jovalasz.xxx"
}

# Answers with a letter and checks the marks: the choice, then the correct option in green.
answer() {
  local letter="$1" correct="$2"
  click "${text_x[$letter]}" "${text_y[$letter]}"
  wait_for_colour "$work/chosen.png" "$(px "${box_x[$letter]}")" "$(py "${box_y[$letter]}")" 50 10 \
    'rgb(228,136,45)' 8 0.5 || fail "the chosen option $letter is not marked"
  wait_for_colour "$work/correct.png" "$(px "${box_x[$correct]}")" "$(py "${box_y[$correct]}")" \
    50 10 'rgb(10,250,10)' 8 0.5 || fail "the correct option $correct is not revealed in green"
}

# Waits for the continue screen (its prize in cyan) and goes on with "Tovább".
go_on() {
  wait_for_colour "$work/continue.png" "$(px 1800)" "$(py 4560)" 637 61 cyan 10 0.02 ||
    fail "no continue screen after a right answer"
  click 2167 6487  # Tovább
  next_ready "$work/ready.png" || fail "the next-question button did not come back"
}
