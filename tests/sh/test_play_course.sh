#!/usr/bin/env bash
# Plays the start of the course through mouse clicks alone, as a child would,
# in a 1024 x 768 window of an X server of its own, and reads the screens
# back from screenshot pixels: intro, introduction, menu, the first lesson to
# its last page, level 1's instruction, its board, a program built on the
# tool bar and played to the end-of-level screen, Next to level 2's
# instruction, and on level 2 a failing run whose banner closes back to the
# level's start. The program must print no QML warning on the way.
#   test_play_course.sh GAME_BINARY
set -u
. "$(dirname "$0")/play-helpers.sh"
game=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")

light='#d1f4ff' gold='#e6c200'
# Places, in design points (the window is 1024 x 768, so one to one).
next_btn='925 670'        # bottom-right button face (Next, ROZPOCZNIJ)
back_btn='25 670'         # bottom-left button face (Back, LEKCJA)
close_btn='990 20'        # top-right close button face
menu_first='365 205'      # face of the menu's first button
board_buttons='990 70'    # the board screen's instruction button, below its close button

play_start "$game"

# Intro: its title in gold, shown while the bar fills by itself, then the
# introduction follows.
play_wait_for intro 512 300 "$gold" $next_btn "!$light"
play_click 512 600
play_wait_for intro-clicked $menu_first "!$light"
play_wait_for introduction $next_btn "$light" $menu_first "!$light"

play_click 960 705
play_wait_for menu $menu_first "$light" $next_btn "!$light"

# ROZPOCZNIJ: the first lesson, page one (no Back), then to its last page.
play_click 512 244
play_wait_for lesson-1 $close_btn "$light" $next_btn "$light" $back_btn "!$light"
for page in 2 3 4 5; do
    play_click 960 705
    play_wait_for "lesson-$page" $back_btn "$light" $next_btn "$light"
done

# Next on the last page: level 1's instruction with Back and ROZPOCZNIJ.
play_click 960 705
play_wait_for instruction-1 $close_btn "$light" $back_btn "$light" 825 670 "$light"

# ROZPOCZNIJ: level 1's board with its buttons column.
play_click 900 705
play_wait_for board-1 $close_btn "$light" $board_buttons "$light" $back_btn "!$light"

# Five steps right on the tool bar: five cells in the main line, the play
# button moved along after them.
for step in 1 2 3 4 5; do
    play_click 487 743
done
play_wait_for program 372 598 "$light" 572 598 "$light" 676 595 "$gold"

# Play: the bot walks to the flag and the end-of-level screen follows.
play_click 692 611
play_wait_for end-level-1 $next_btn "$light" $close_btn "$light" $board_buttons "!$light" 676 595 "!$gold"

# Next: level 2's instruction, with ROZPOCZNIJ and no Back.
play_click 960 705
play_wait_for instruction-2 825 670 "$light" $back_btn "!$light" $close_btn "$light"

# Level 2's board, played with an empty program: the banner across the
# whole window, then OK puts the board back to the level's start.
play_click 900 705
play_wait_for board-2 $board_buttons "$light" 551 595 "$gold"
play_click 567 611
play_wait_for banner 5 384 "$gold" 1018 384 "$gold" 5 300 "!$gold"
ok_y=$(play_find column 512 310 460 "$light")
[ -n "$ok_y" ] || play_fail "banner: no OK button"
play_click 512 $((ok_y + 20))
play_wait_for banner-closed 5 384 "!$gold" $board_buttons "$light" 551 595 "$gold"

play_check_log
play_pass "the course played through $play_shot_count screenshots"
