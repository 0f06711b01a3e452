#!/usr/bin/env bash
# The real program on a virtual X server, driven with the mouse and keyboard as a user would:
# its plot region on screen must be, pixel for pixel, what saddleplot-render writes for the
# same inputs.
#
# Usage: e2e_test.sh SADDLEPLOT SADDLEPLOT_RENDER [FOLDER_FOR_FAILURE_SHOTS]
# Exits 77 (skipped) when the X tools are missing.
set -euo pipefail

program=$1
render=$2
shots=${3:-$PWD}

for tool in xvfb-run Xvfb xauth xdotool import compare identify; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

# xdotool reads window titles through the locale: in plain C the Cyrillic title is unreadable.
export LC_ALL=C.UTF-8

if [[ ${4:-} != --on-virtual-display ]]; then
    # A private server for this run; -a picks a display number no one else uses.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
        "$0" "$program" "$render" "$shots" --on-virtual-display
fi

work=$(mktemp -d)

# The program and the renderer get this environment and nothing else of the caller's: a
# QT_QPA_PLATFORM=offscreen or a Wayland session would keep the window off the virtual screen,
# a scale factor, font resolution or style would move its pixels, a palette the user saved
# would change its colours. The same locale gives both the same decimal mark.
qt_env=(env -i "PATH=$PATH" "HOME=${HOME:-/}" "DISPLAY=$DISPLAY" "XAUTHORITY=${XAUTHORITY:-}"
    "XDG_CONFIG_HOME=$work/config" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb)

# Where controls are on screen: the window's inner area starts at (-4, -4) without a window
# manager, so a control at (left, top) in the window is at (left - 4, top - 4).
readonly draw_button=(233 436)
readonly axes_box=(24 489)
readonly edit_a=(132 120)
readonly edit_x0=(140 183)
readonly plot_region=500x500+292+36
readonly window_title='^Гиперболический параболоид'
message_title=$(basename "$program")
readonly message_title

pid=
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    import -window root "$shots/e2e-failure-screen.png" 2>/dev/null &&
        echo "screen kept in $shots/e2e-failure-screen.png"
    exit 1
}

# Runs "$@" every 0.2 s until it succeeds or the seconds run out.
poll() {
    local seconds=$1
    shift
    local tries=$((seconds * 5))
    while ((tries-- > 0)); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

visible_window() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
no_visible_window() { ! visible_window "$1"; }

shoot_plot() { import -window root -crop "$plot_region" +repage "$work/plot.png"; }
colour_count() { identify -format %k "$1"; }
differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

plot_matches() {
    shoot_plot
    [[ $(differing_pixels "$work/plot.png" "$1") == 0 ]]
}
plot_empty() {
    shoot_plot
    [[ $(colour_count "$work/plot.png") == 1 ]]
}
# Painted once the draw button's caption is on screen.
window_painted() {
    import -window root -crop 99x56+180+404 +repage "$work/button.png"
    (($(colour_count "$work/button.png") > 2))
}

start_program() {
    # From its build folder, where the help page lies beside it.
    (cd "$(dirname "$program")" && exec "${qt_env[@]}" "$program") &
    pid=$!
    # Generous: CTest runs the browser's tests beside this one, and a loaded machine starts
    # Qt slowly; a window that works appears in a second or two.
    poll 45 visible_window "$window_title" || fail "the main window did not appear"
    poll 20 window_painted || fail "the main window was not painted"
    plot_empty || fail "the plot image is not empty at start-up"
}

stop_program() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

click() { xdotool mousemove "$1" "$2" click 1; }
# Keys go to the window under the pointer: there is no window manager to give the focus.
type_text() { xdotool type --delay 20 -- "$1"; }
press() { xdotool key "$@"; }

expect_picture() {
    local what=$1
    shift
    "${qt_env[@]}" "$render" "$@" -o "$work/reference.png" || fail "$what: saddleplot-render failed"
    if ! poll 30 plot_matches "$work/reference.png"; then
        cp "$work/plot.png" "$shots/e2e-failure-plot.png"
        fail "$what: $(differing_pixels "$work/plot.png" "$work/reference.png") pixels differ" \
            "from saddleplot-render's picture (plot kept in $shots/e2e-failure-plot.png)"
    fi
    echo "ok: $what"
}

# 1. The defaults, drawn with the button.
start_program
click "${draw_button[@]}"
expect_picture "defaults drawn with the button"
stop_program

# 2. Values typed in, Enter walking a -> b -> x = p -> z = q, the axes on, drawn by Enter in x0.
start_program
click "${edit_a[@]}"
type_text "2"
press Return
type_text "1.5"
press Return
type_text "2"
press Return
type_text "-3"
click "${axes_box[@]}"
click "${edit_x0[@]}"
press End BackSpace
type_text "-1"
press Return
expect_picture "typed values with the axes, drawn by Enter" \
    --a 2 --b 1.5 --p 2 --q -3 --x0 -1 --axes
stop_program

# 3. A rejected value: a message box under the program's name, dismissed with Enter, and no
# picture.
start_program
click "${edit_a[@]}"
type_text "0"
click "${draw_button[@]}"
poll 20 visible_window "^$message_title\$" || fail "no message box appeared"
box=$(xdotool search --onlyvisible --name "^$message_title\$" | head -1)
[[ $(xdotool getwindowname "$box") == "$message_title" ]] || fail "the message box has the wrong title"
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
press Return
poll 20 no_visible_window "^$message_title\$" || fail "Enter did not dismiss the message box"
sleep 0.5 # any drawing the dismissal might wrongly set off would show by now
plot_empty || fail "a picture was drawn after the rejected value"
echo "ok: rejected value shows a message and draws nothing"
stop_program

# 4. The picture explains itself: the pointer resting on the parabola highlights it on screen,
# and leaving the picture takes the highlight away again.
screen_pixel() { # colour of the screen at a pixel of the plot, as #RRGGBB
    import -window root -crop "1x1+$((292 + $1))+$((36 + $2))" +repage -depth 8 txt:- |
        sed -n 's/.*\(#[0-9A-F]\{6\}\).*/\1/p'
}
highlighted() { [[ $(screen_pixel 90 15) == "#FFFFFF" ]]; }
start_program
click "${draw_button[@]}"
expect_picture "defaults drawn before pointing at a curve"
xdotool mousemove $((292 + 300)) $((36 + 159)) # on the parabola, away from its ends
poll 20 highlighted || fail "resting on the parabola did not highlight it (#$(screen_pixel 90 15))"
xdotool mousemove 10 700
expect_picture "the highlight gone when the pointer left the picture"
stop_program

# 5. The section explorer: a double-click on a section x = const opens it at that plane, lit
# white over the picture; → in the explorer moves the lit section on to the next plane.
readonly explorer_title='^Сечение поверхности$'
readonly clicked=(195 144)      # on the section x = −0,4
readonly next_section=(203 150) # on the next one, x = −0,35, away from the first
lit() { [[ $(screen_pixel "$1" "$2") == "#FFFFFF" ]]; }
unlit() { ! lit "$@"; }
# x = −0,4 is lit and x = −0,35 not; → lights the one and not the other.
expect_right_lights_the_next_section() {
    unlit "${next_section[@]}" || fail "the next section is lit before →"
    press Right
    poll 20 lit "${next_section[@]}" ||
        fail "→ did not light the next section ($(screen_pixel "${next_section[@]}"))"
    poll 20 unlit "${clicked[@]}" || fail "→ left the section before lit"
}
start_program
click "${draw_button[@]}"
expect_picture "defaults drawn before exploring a section"
unlit "${next_section[@]}" || fail "the next section is white before any is lit"
xdotool mousemove $((292 + clicked[0])) $((36 + clicked[1])) click --repeat 2 --delay 80 1
poll 20 visible_window "$explorer_title" || fail "a double-click on a curve opened no explorer"
explorer=$(xdotool search --onlyvisible --name "$explorer_title" | head -1)
eval "$(xdotool getwindowgeometry --shell "$explorer")"
# Over the explorer's controls, so that its keys go there and the picture's readout goes.
xdotool mousemove $((X + 20)) $((Y + 60))
sleep 0.5 # the readout's own light, gone with the pointer, must not pass for the explorer's
poll 20 lit "${clicked[@]}" || fail "the section double-clicked is not lit ($(screen_pixel "${clicked[@]}"))"
expect_right_lights_the_next_section
echo "ok: a double-click opens the explorer, → moves the lit section on"
stop_program

# 6. The keyboard alone: Enter in z = draws, Ctrl+E with the focus still in the field opens the
# explorer; Tab on from there reaches the picture after «Справка» and lights its first curve,
# and → walks to the next plane.
readonly edit_q=(140 351)
start_program
click "${edit_q[@]}"
type_text "-1"
press Return
expect_picture "drawn by Enter in z =" --q -1
press ctrl+e
poll 20 visible_window "$explorer_title" || fail "Ctrl+E from the field opened no explorer"
explorer=$(xdotool search --onlyvisible --name "$explorer_title" | head -1)
eval "$(xdotool getwindowgeometry --shell "$explorer")"
xdotool mousemove $((X + 20)) $((Y + 60))
press Escape
poll 20 no_visible_window "$explorer_title" || fail "Esc did not close the explorer"
# Back in z = (without a window manager only a click gives the window the keys again), then
# z = → по оси Ox → … → «Справка» → the picture: eight stops on.
click "${edit_q[@]}"
press Tab Tab Tab Tab Tab Tab Tab Tab
first_section=(158 180) # on x = −1, away from the readout beside its top
poll 20 lit "${first_section[@]}" ||
    fail "Tab onto the picture did not light its first curve ($(screen_pixel "${first_section[@]}"))"
for ((step = 0; step < 12; ++step)); do press Right; done # x = −1 + 12 · 0.05 = −0.4
poll 20 lit "${clicked[@]}" || fail "→ did not walk to x = −0,4 ($(screen_pixel "${clicked[@]}"))"
expect_right_lights_the_next_section
echo "ok: Enter in z = draws, Ctrl+E opens the explorer, Tab reaches the picture, → walks on"
stop_program
