#!/bin/bash
# Records what the game really plays and measures the mix, since nobody can listen on a build machine.
#
# The game runs in a window under Xvfb with SDL's "disk" sound driver, which writes the mixed output to a
# file at the pace of a sound card, in the format SdlMixer opens the device with: signed 16-bit
# little-endian, 44.1 kHz, stereo. sox turns it into a WAV; ffmpeg's ebur128 filter measures it every
# 0.1 s (momentary loudness M over 0.4 s, short-term S over 3 s, true peak); the run's trace says where the
# figure was and which sources sounded, so the report splits the recording into the street, inside shops
# and the moments after each effect.
#
# Usage: tools/sound/record_mix.sh [LEVEL [OUT_DIR]]   from the repository root, after building into build/
#   LEVEL    1, 2 or 3: plays that street's walk, tests/data/walks/LevelN.txt (default 1)
#   OUT_DIR  recordings (*.wav), traces, ebur128 logs and report.txt (default build/mix)
# Before the walk it records 20 seconds of each street layer alone (the street music, the rain bed, the
# rain on the umbrella) from a copy of the level in which every other source is muted.
# The report: per layer and per place the median short-term loudness, per effect the rise of the
# momentary loudness in the second after it starts over the short-term loudness just before it, and the
# highest true peak. Targets: true peak below -1 dBFS, the street around -18 LUFS short-term, effects
# heard above it by no more than about 6 LU, no rain inside.
# Needs xvfb-run, sox, ffmpeg and python3 (scripts/bootstrap sound); takes the walk's length plus a minute.
set -euo pipefail

level=${1:-1}
out=${2:-build/mix}
walk=tests/data/walks/Level$level.txt
game=build/homeward
[ -x "$game" ] || { echo "record_mix.sh: no $game: build first" >&2; exit 1; }
[ -f "$walk" ] || { echo "record_mix.sh: no walk $walk" >&2; exit 1; }
mkdir -p "$out"
# The walk's second line names its run: "--seconds S" is how long it lasts.
seconds=$(sed -n 2p "$walk" | sed -E 's/.*--seconds ([0-9.]+).*/\1/')

# record NAME ARGS...: plays the game in a window with the disk driver, then makes NAME.wav and NAME.ebur128.
record() {
    local name=$1
    shift
    rm -rf "$out/$name.raw" "$out/store-$name"
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/$name.raw" \
        xvfb-run -a -s "-screen 0 1920x1080x24" "$game" --window 1280x720 --seed 3 --sample-every 6 \
        --store "$out/store-$name" --trace "$out/$name.jsonl" "$@" >"$out/$name.out" 2>&1
    sox -t raw -r 44100 -e signed -b 16 -c 2 -L "$out/$name.raw" "$out/$name.wav"
    rm -f "$out/$name.raw"
    ffmpeg -nostats -hide_banner -v verbose -i "$out/$name.wav" -af ebur128=peak=true:framelog=verbose \
        -f null - 2>&1 | grep ' t: ' >"$out/$name.ebur128"
}

# A copy of the level where only the named sources of "AudioSources" sound, in a folder of its own: the
# game reads the level from the file's name.
solo_scene() {
    mkdir -p "$out/solo_$2"
    python3 - "$level" "$out/solo_$2/Level$level.json" "$1" <<'EOF'
import json, sys
level, path, keep = sys.argv[1], sys.argv[2], sys.argv[3].split(",")
scene = json.load(open(f"assets/Scenes/Level{level}.json", encoding="utf-8"))
for o in scene["objects"]:
    if o.get("name") == "AudioSources":
        for child in o["children"]:
            for c in child.get("components", []):
                if c["type"] == "AudioSource":
                    c["mute"] = child["name"] not in keep
json.dump(scene, open(path, "w", encoding="utf-8"), ensure_ascii=False)
EOF
}

# Off the bus and a few steps into the open street, then standing under the raised umbrella.
printf '5 key down D\n6.5 key up D\n' >"$out/solo_input.txt"
for layer in BGM_Main BGM_Rain SFX_Rain "BGM_Main,BGM_Rain,SFX_Rain"; do
    name=${layer//,/+}
    solo_scene "$layer" "$name"
    record "solo_$name" --scene-file "$out/solo_$name/Level$level.json" --input-script "$out/solo_input.txt" --seconds 20
done
record walk --scene "Level$level" --input-script "$walk" --seconds "$seconds"

python3 "$(dirname "$0")/mix_report.py" "$out" | tee "$out/report.txt"
