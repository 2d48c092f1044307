#!/usr/bin/env bash
# Measures the synthesised sounds with sox: length, peak and RMS level, and for looping
# sounds how smoothly the last sample runs into the first one.
#
#     content/audio/measure-audio.sh build/assets/audio
#
# The seam figure is the jump from the last frame to the first one divided by the largest
# frame-to-frame step within 20 ms on either side of the seam: below 1 the loop point is
# no sharper than the sound around it; a click shows as a value above 1.
set -euo pipefail

root=${1:-build/assets/audio}
window=0.02

# Largest frame-to-frame step of a `sox -t dat` listing, then its first and last frame.
steps() {
    awk '!/^;/ { n++
                 if (n > 1) { d = $2 - l; if (d < 0) d = -d; if (d > m) m = d
                              d = $3 - r; if (d < 0) d = -d; if (d > m) m = d }
                 if (n == 1) { fl = $2; fr = $3 }
                 l = $2; r = $3 }
         END { printf "%.8f %.8f %.8f %.8f %.8f\n", m, fl, fr, l, r }'
}

printf '%-28s %8s %8s %8s %6s\n' sound seconds peak_dB rms_dB seam
for file in "$root"/sfx/*.ogg "$root"/music/*.ogg; do
    name=$(basename "$file" .ogg)
    stats=$(sox "$file" -n stats 2>&1)
    length=$(awk '/^Length s/ { print $3 }' <<<"$stats")
    peak=$(awk '/^Pk lev dB/ { print $4 }' <<<"$stats")
    rms=$(awk '/^RMS lev dB/ { print $4 }' <<<"$stats")
    seam=-
    case "$name" in
    *_Loop | SFX_Footsteps | Music_MainMenu | Music_Overworld | Music_Island | Music_Battle | Music_GameOver)
        read -r headStep headLeft headRight _ _ < <(sox "$file" -t dat - trim 0 "$window" | steps)
        read -r tailStep _ _ tailLeft tailRight < <(sox "$file" -t dat - trim "-$window" | steps)
        seam=$(awk -v a="$headStep" -v b="$tailStep" -v hl="$headLeft" -v hr="$headRight" \
                   -v tl="$tailLeft" -v tr="$tailRight" \
               'BEGIN { jl = hl - tl; if (jl < 0) jl = -jl; jr = hr - tr; if (jr < 0) jr = -jr
                        j = jl > jr ? jl : jr; m = a > b ? a : b
                        printf "%.2f", (m > 0 ? j / m : 0) }')
        ;;
    esac
    printf '%-28s %8s %8s %8s %6s\n' "$name" "$length" "$peak" "$rms" "$seam"
done
