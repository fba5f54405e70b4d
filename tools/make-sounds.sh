#!/usr/bin/env bash
# Synthesises the game's sound effects into media/ with sox.
#
# Every sound is built from layers (one synthesised tone or noise burst with
# its own envelope, delayed to its start), mixed, cut to its length with a
# short fade so that nothing clicks, normalised to a soft peak and written as
# 16-bit PCM. -R seeds sox's noise and dither the same way each time, so the
# files only change when this script does.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out="$top/media"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
SOX=(sox -R -q -V1)

# layer NAME START EFFECTS...: a stereo float layer, EFFECTS starting with
# synth; one tone is centred, two tones go left and right.
layer() {
  local name=$1 start=$2
  shift 2
  "${SOX[@]}" -n -r 44100 -c 2 -e floating-point -b 32 "$tmp/$name.wav" "$@" pad "$start" 0
}

# finish FILE RATE CHANNELS LENGTH PEAK_DB LAYERS...
finish() {
  local file=$1 rate=$2 channels=$3 length=$4 peak=$5
  shift 5
  local inputs=() name
  for name in "$@"; do inputs+=("$tmp/$name.wav"); done
  local mix=()
  if [ ${#inputs[@]} -gt 1 ]; then mix=(-m); fi
  "${SOX[@]}" "${mix[@]}" "${inputs[@]}" -b 16 -e signed-integer "$out/$file" \
    pad 0 "$length" trim 0 "$length" channels "$channels" rate -v "$rate" \
    fade t 0.001 "$length" 0.006 gain -n "$peak"
  rm -f "$tmp"/*.wav
}

# Horn: two slightly detuned sawtooths (left and right) through a low pass,
# swelling in and dying away.  horn NAME START LENGTH FREQ
horn() {
  local f=$4
  local g
  g=$(awk -v f="$f" 'BEGIN { printf "%.2f", f * 1.004 }')
  layer "$1" "$2" synth "$3" sawtooth "$f" sawtooth "$g" lowpass -2 1700 lowpass -2 2600 \
    tremolo 5.5 8 fade q 0.04 "$3" 0.08
}

# A win: three short C major chords, then F, G and a long C major chord.
t=0
for start in 0.00 0.17 0.34; do
  horn c1$t "$start" 0.15 261.63; horn c2$t "$start" 0.15 329.63; horn c3$t "$start" 0.15 392.00
  t=$((t + 1))
done
horn f1 0.52 0.48 349.23; horn f2 0.52 0.48 440.00; horn f3 0.52 0.48 523.25
horn g1 1.02 0.40 392.00; horn g2 1.02 0.40 493.88; horn g3 1.02 0.40 587.33
layer end1 1.44 synth 1.56 sawtooth 261.63 sawtooth 262.50 lowpass -2 1400 lowpass -2 2200 tremolo 5 10 fade q 0.05 1.56 1.1
horn end2 1.44 1.56 523.25; horn end3 1.44 1.56 659.25; horn end4 1.44 1.56 783.99
finish Game_Win_Horns.wav 44100 2 3.0 -3 c10 c20 c30 c11 c21 c31 c12 c22 c32 f1 f2 f3 g1 g2 g3 end1 end2 end3 end4

# A click: a short tick of a high tone on a soft low tap.
layer tick 0 synth 0.03 sine 1900 fade l 0.0008 0.03 0.029
layer tap 0 synth 0.03 sine 520 fade l 0.001 0.03 0.028
finish button-click.wav 22050 1 0.03 -6 tick tap

# A step: a small motor whirr rising in pitch, with a gear buzz in it.
layer whirr 0 synth 0.1 square 240:420 lowpass -2 1100 tremolo 70 50 fade q 0.008 0.1 0.045
layer hum 0 synth 0.1 sine 120:180 fade q 0.005 0.1 0.06
finish hero-move.wav 44100 1 0.1 -9 whirr hum

# Picking up a star: two bright bell notes going up.
layer n1 0 synth 0.7 sine 1318.5 fade l 0.002 0.7 0.698
layer n1h 0 synth 0.4 sine 3956 fade l 0.002 0.4 0.398 vol 0.25
layer n2 0.075 synth 0.9 sine 1975.5 fade l 0.002 0.9 0.898
layer n2h 0.075 synth 0.4 sine 5926 fade l 0.002 0.4 0.398 vol 0.2
layer n2o 0.075 synth 0.9 sine 2637 fade l 0.002 0.9 0.898 vol 0.35
finish Game_Thief_Item_4.wav 44100 2 0.24 -3 n1 n1h n2 n2h n2o

# A light switch: a click and, a moment later, a lower clack.
layer click 0 synth 0.03 pinknoise highpass 1800 lowpass 6000 fade l 0.0005 0.03 0.029
layer clickbody 0 synth 0.05 sine 2400 fade l 0.0005 0.05 0.049 vol 0.4
layer clack 0.085 synth 0.05 pinknoise bandpass 1500 900 fade l 0.0005 0.05 0.049
layer clackbody 0.085 synth 0.08 sine 310 fade l 0.001 0.08 0.079 vol 0.8
finish Domestic_Light_Switch.wav 44100 2 0.25 -4 click clickbody clack clackbody

# A repair: a struck metal bar; its partials lie at the ratios of a free bar
# and the higher ones die away sooner.
layer p1 0 synth 1.6 sine 880 fade l 0.002 1.6 1.598
layer p2 0 synth 1.0 sine 2425 fade l 0.002 1.0 0.998 vol 0.5
layer p3 0 synth 0.6 sine 4756 fade l 0.002 0.6 0.598 vol 0.25
layer p4 0 synth 0.35 sine 7861 fade l 0.001 0.35 0.349 vol 0.12
layer strike 0 synth 0.01 pinknoise highpass 3000 fade l 0 0.01 0.01 vol 0.3
finish Metal_Bar_Bell.wav 44100 2 0.55 -3 p1 p2 p3 p4 strike

# A trap: "oh no", a short note and a longer one sliding down and wobbling.
layer oh 0 synth 0.26 triangle 392 sine 392 lowpass 2000 fade q 0.02 0.26 0.06
layer no 0.25 synth 0.49 triangle 349:220 sine 349:220 lowpass 1800 tremolo 6 30 fade q 0.02 0.49 0.25
finish Negative_Live_Lost.wav 44100 2 0.74 -9 oh no

# Wrong code: two soft low buzzes, the second lower.
layer b1 0 synth 0.28 square 196 square 196.5 lowpass -2 700 lowpass -2 900 fade q 0.015 0.28 0.07
layer b2 0.33 synth 0.37 square 155.6 square 156 lowpass -2 650 lowpass -2 800 fade q 0.015 0.37 0.14
finish Game_Wrong_Action.wav 44100 2 0.70 -13 b1 b2

# A bridge: a hammer on wood, a dry knock with a hollow body.
layer knock 0 synth 0.04 pinknoise bandpass 1200 1000 fade l 0.0005 0.04 0.0395
layer wood1 0 synth 0.2 sine 210 fade l 0.001 0.2 0.199
layer wood2 0 synth 0.12 sine 580 fade l 0.001 0.12 0.119 vol 0.6
layer wood3 0 synth 0.07 sine 1150 fade l 0.001 0.07 0.069 vol 0.35
finish Hammer_On_Wood_2_Single.wav 44100 2 0.20 -3 knock wood1 wood2 wood3

# A wall: a hammer on metal. It loops while a wall breaks, so it starts on the
# hit and has died away before its end: the loop is a steady hammering.
layer hit 0 synth 0.02 whitenoise highpass 2500 fade l 0 0.02 0.02 vol 0.5
layer m1 0 synth 0.3 sine 1120 sine 1124 fade l 0.001 0.3 0.299
layer m2 0 synth 0.22 sine 1930 sine 1925 fade l 0.001 0.22 0.219 vol 0.6
layer m3 0 synth 0.16 sine 3070 fade l 0.001 0.16 0.159 vol 0.4
layer m4 0 synth 0.1 sine 4410 fade l 0.001 0.1 0.099 vol 0.25
finish "Hammer_On_Metal_-_Blacksmith_3.wav" 44100 2 0.15 -4 hit m1 m2 m3 m4

# A teleport: a rising whoosh over a swirl of air, with a sparkle at its end.
layer sweep 0 synth 1.02 sine 180:1500 sine 190:1560 tremolo 14 40 fade q 0.25 1.02 0.3
layer air 0 synth 1.02 pinknoise pinknoise highpass 600 lowpass 4000 flanger 0 4 0 80 0.8 sine 25 fade q 0.4 1.02 0.5 \
  remix 1v0.9 2v0.4 vol 0.6
layer shine1 0.62 synth 0.4 sine 2093 sine 2637 fade l 0.003 0.4 0.397 vol 0.3
layer shine2 0.72 synth 0.3 sine 3136 sine 4186 fade l 0.003 0.3 0.297 vol 0.25
finish Hybrid_Unlock.wav 44100 2 1.02 -6 sweep air shine1 shine2

echo "make-sounds: $(ls "$out"/*.wav | wc -l) files in $out"
