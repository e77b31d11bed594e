#!/bin/sh
# Regenerates every picture, animation strip, sound and font under data/
# from the sources in tools/resources/. The results are committed, so a
# build needs none of the tools used here:
#   python3, rsvg-convert (librsvg2-bin), sox, espeak-ng, oggenc
#   (vorbis-tools), bc, fonts-liberation2.
# Reruns give identical files: the PNG writer stores no time stamps, random
# choices use fixed seeds, sox runs in repeatable mode and every Ogg stream
# gets a fixed serial number.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
src="$root/tools/resources"
data="$root/data"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export PYTHONDONTWRITEBYTECODE=1
for tool in python3 rsvg-convert sox espeak-ng oggenc bc; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done

mkdir -p "$data/images" "$data/animations" "$data/sons"

# --- pictures -------------------------------------------------------------
python3 "$src/pictures.py" "$data" "$work"

# --- the programs' icons: the desktop's (icons/hicolor/) and the windows' (images/) ---
python3 "$src/icons.py" "$data" "$work"

# --- fonts: TrueType files under the names the programs load ---------------
fonts=/usr/share/fonts/truetype/liberation2
cp "$fonts/LiberationSerif-Regular.ttf" "$data/images/tm.lif"
cp "$fonts/LiberationSans-Regular.ttf" "$data/images/ar.lif"
cp "$fonts/LiberationSans-Italic.ttf" "$data/images/ari.lif"
cp "$fonts/LiberationSans-Bold.ttf" "$data/images/arb.lif"
{
  echo "tm.lif, ar.lif, ari.lif and arb.lif are unmodified copies of"
  echo "LiberationSerif-Regular.ttf, LiberationSans-Regular.ttf,"
  echo "LiberationSans-Italic.ttf and LiberationSans-Bold.ttf (Liberation"
  echo "Fonts 2, as packaged by Debian in fonts-liberation2), renamed only."
  echo "Their licence follows."
  echo
  cat /usr/share/doc/fonts-liberation2/copyright
} > "$data/images/LICENSE-fonts.txt"

# --- sounds ---------------------------------------------------------------
# Every sound goes through the same last step: 44100 Hz, peak at -1 dB,
# then Ogg Vorbis at a fixed quality with a fixed serial number.
serial=1
finish() {  # finish NAME INPUT.wav
  sox -R "$2" -b 16 "$work/$1.norm.wav" gain -6 rate 44100 gain -n -1
  oggenc -Q -q 4 --serial "$serial" -o "$data/sons/$1.lsf" "$work/$1.norm.wav"
  serial=$((serial + 1))
}

# the four spoken words, with a bright voice
speak() {  # speak NAME TEXT PITCH
  espeak-ng -v fr+f3 -p "$3" -s 140 -w "$work/$1.raw.wav" "$2"
  sox -R "$work/$1.raw.wav" "$work/$1.wav" rate 44100 gain -3 highpass 120 \
    silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse pad 0.02 0.05
  finish "$1" "$work/$1.wav"
}
speak oups "oups !" 70
speak attention "attention !" 60
speak etvoila "et voilà !" 65
speak coucou "coucou !" 80

synth() {  # synth NAME SOX-EFFECTS...  (mono, 44100 Hz, from silence)
  name=$1; shift
  sox -R -n -r 44100 -c 1 -b 16 "$work/$name.wav" "$@"
  finish "$name" "$work/$name.wav"
}

# a short dry click
synth click synth 0.025 sine 2400 synth 0.025 noise mix fade q 0.001 0.025 0.022 gain -3 \
  highpass 800
# a two-stage mechanical switch
sox -R -n -r 44100 -c 1 -b 16 "$work/sw1.wav" synth 0.03 noise lowpass 3000 fade q 0.001 0.03 0.027
sox -R -n -r 44100 -c 1 -b 16 "$work/sw2.wav" synth 0.05 sine 180 fade q 0.001 0.05 0.045
sox -R "$work/sw1.wav" "$work/sw2.wav" "$work/switchraw.wav" pad 0 0.05
finish switch "$work/switchraw.wav"
# boing: a falling tone that wobbles
synth boing synth 0.7 sine 420-140 synth 0.7 sine amod 14 40 \
  fade q 0.005 0.7 0.35
# footsteps: soft low thumps, the left one a little lower
synth piedg synth 0.12 brownnoise lowpass 500 fade q 0.002 0.12 0.1 gain -8 \
  bass 6 120 pad 0 0.05
synth piedd synth 0.12 brownnoise lowpass 620 fade q 0.002 0.12 0.1 gain -8 \
  bass 6 140 pad 0 0.05
# broom: a swish of filtered noise that rises and falls
synth balai synth 0.45 pinknoise bandpass 4000 1.5q fade h 0.18 0.45 0.25 tremolo 9 30
# squeak of the cloth on the glass
synth vitre synth 0.32 sine 1500-2300 synth 0.32 sine amod 22 60 fade q 0.02 0.32 0.08 \
  gain -6
# option beep
synth autoscore synth 0.12 sine 880 fade q 0.005 0.12 0.05 gain -4
# success: two bright bell notes
sox -R -n -r 44100 -c 1 -b 16 "$work/r1.wav" synth 0.5 sine 1318.5 fade q 0.002 0.5 0.48
sox -R -n -r 44100 -c 1 -b 16 "$work/r2.wav" synth 0.6 sine 1760 fade q 0.002 0.6 0.58 pad 0.09
sox -R -m "$work/r1.wav" "$work/r2.wav" "$work/reussiraw.wav"
finish reussi "$work/reussiraw.wav"
# score chime: a rising arpeggio with a sparkle
i=0
for f in 1046.5 1318.5 1568 2093; do
  sox -R -n -r 44100 -c 1 -b 16 "$work/c$i.wav" synth 0.9 sine "$f" \
    fade q 0.002 0.9 0.85 pad "$(echo "$i * 0.09" | bc -l)"
  i=$((i + 1))
done
sox -R -m "$work/c0.wav" "$work/c1.wav" "$work/c2.wav" "$work/c3.wav" "$work/chime.wav"
finish scoreplus "$work/chime.wav"
# the intro jingle
python3 "$src/jingle.py" "$work/jingle.wav"
finish intromusiquec "$work/jingle.wav"

rm -f "$data/images/.keep" "$data/animations/.keep" "$data/sons/.keep"
echo "resources written to $data"
