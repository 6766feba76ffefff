"""Writes every music and effect clip of the game to assets/Resources/Audio and prints their measurements.

    python3 tools/sound/make_sound.py [--work DIR] [--only NAME ...]

Needs python3-mido, python3-numpy, fluidsynth, fluid-soundfont-gm, vorbis-tools and ffmpeg (`scripts/bootstrap
sound`). Fails (exit 1) when a music clip's integrated loudness is off -18 LUFS by more than 2 LU, when any clip
peaks above -3 dBFS, or when a loop's wrap jumps."""
import os
import sys

try:
    import mido  # noqa: F401  (Debian's python3-mido lives with the system interpreter)
except ImportError:
    if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

import argparse
import tempfile
import zlib
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

import ambience
import audio
import effects
import render
import tracks

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "Resources" / "Audio"
TABLE = Path(__file__).resolve().parent / "loudness.txt"
RAIN_BED_SECONDS = 40.0
CROSSFADE_SECONDS = 2.0
RAIN_BED_LUFS = -19.0  # it sits under the street music


def rng_for(name):
    return np.random.default_rng(zlib.crc32(name.encode()))


def clips():
    """(output path relative to Audio, kind, loop, maker name). Kinds: music, landscape, effect."""
    out = [(f"Music/Music_{name}.ogg", "music", True, name) for name in tracks.PIECES]
    out.append(("Music/Music_Rain.ogg", "music", True, "RainBed"))
    out += [(f"Music/Music_{name}.ogg", "music", False, name) for name in tracks.DEAD]
    out.append(("Music/Music_Ending.ogg", "music", False, "Ending"))
    out += [(f"SoundEffect/Ending/Audio_{name}.ogg", "landscape", True, name) for name in tracks.LANDSCAPES]
    out += [(f"SoundEffect/Audio_{name}.ogg", "effect", False, name) for name in effects.ONE_SHOTS]
    out += [(f"SoundEffect/Audio_{name}.ogg", "effect", True, name) for name in effects.LOOPS]
    return out


def make_music(name, work):
    if name == "RainBed":
        length = audio.seconds(RAIN_BED_SECONDS)
        bed = ambience.looped(ambience.rain_bed, rng_for(name), length, audio.seconds(CROSSFADE_SECONDS))
        return render.loudness_normalise(audio.remove_dc(bed, loop=True), work, name, RAIN_BED_LUFS, True)
    if name == "Ending":
        song, loop = tracks.ending(), False
    elif name in tracks.DEAD:
        song, loop = tracks.DEAD[name](), False
    else:
        song, loop = tracks.compose(tracks.PIECES[name]()), True
    sound = render.synthesise(song, work, name, loop)
    return render.loudness_normalise(sound, work, name, render.MUSIC_LUFS, loop)


def make_landscape(name, work):
    song = tracks.compose(tracks.LANDSCAPES[name]())
    tune = render.synthesise(song, work, name, loop=True)
    air = ambience.looped(lambda rng, n: ambience.landscape(name, rng, n), rng_for(name), len(tune),
                          audio.seconds(CROSSFADE_SECONDS))
    mix = ambience.normalised(tune) + ambience.normalised(audio.remove_dc(air, loop=True)) * ambience.AMBIENCE_LEVEL[name]
    return render.loudness_normalise(mix, work, name, render.MUSIC_LUFS, True)


def make_effect(name, loop):
    rng = rng_for(name)
    if loop:
        maker, length, peak = effects.LOOPS[name]
        n = audio.seconds(length)
        sound = audio.crossfade_loop(maker(rng, n + audio.seconds(0.5)), n)
        return audio.peak_normalise(audio.remove_dc(sound, loop=True), peak)
    maker, peak = effects.ONE_SHOTS[name]
    sound = audio.trim_end(audio.trim_front(audio.remove_dc(maker(rng), loop=False)), -50, 0.05)
    return audio.peak_normalise(sound, peak)


def build(entry, work):
    path, kind, loop, name = entry
    if kind == "music":
        sound = make_music(name, work)
    elif kind == "landscape":
        sound = make_landscape(name, work)
    else:
        sound = make_effect(name, loop)
    target = OUT / path
    render.encode(sound, target, work)
    return entry, render.measure_ogg(target, work)


def problems(entry, m):
    path, kind, loop, _ = entry
    found = []
    if kind != "effect" and (m.lufs is None or abs(m.lufs - render.MUSIC_LUFS) > 2.0):
        found.append(f"{path}: integrated loudness {m.lufs} LUFS, wanted {render.MUSIC_LUFS} +/- 2")
    if max(m.true_peak, m.sample_peak) > render.PEAK_LIMIT_DB:
        found.append(f"{path}: peaks at {max(m.true_peak, m.sample_peak)} dBFS, above {render.PEAK_LIMIT_DB}")
    if loop and m.seam > 1.0:
        found.append(f"{path}: the loop's wrap jumps {m.seam:.2f} times the clip's 99.9th-percentile step")
    if m.dc > 0.002:
        found.append(f"{path}: DC offset {m.dc:.4f}")
    return found


def table(results):
    lines = [f"{'clip':<46} {'kind':<9} {'LUFS':>6} {'true pk':>8} {'sample pk':>9} {'seconds':>8} {'loop':>4}"
             f" {'seam':>5} {'DC':>7}"]
    for (path, kind, loop, _), m in results:
        lufs = "-" if m.lufs is None else f"{m.lufs:.1f}"
        seam = f"{m.seam:.2f}" if loop else "-"
        lines.append(f"{path:<46} {kind:<9} {lufs:>6} {m.true_peak:>8.1f} {m.sample_peak:>9.1f} {m.seconds:>8.2f}"
                     f" {'yes' if loop else 'no':>4} {seam:>5} {m.dc:>7.5f}")
    size = sum(f.stat().st_size for f in OUT.rglob("*.ogg"))
    lines.append(f"total {len(results)} clips, {size / 1e6:.1f} MB")
    lines.append("LUFS: integrated (ITU-R BS.1770, '-' when too short to gate); peaks in dBFS; seam: the step across "
                 "a loop's wrap over the clip's 99.9th-percentile step; DC: mean sample, full scale 1")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--work", help="keep the intermediate MIDI and WAV files in this folder")
    parser.add_argument("--only", nargs="*", help="make only these clips (names without prefix), keep the table")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        work = Path(args.work or scratch)
        work.mkdir(parents=True, exist_ok=True)
        chosen = [c for c in clips() if not args.only or c[3] in args.only or Path(c[0]).stem.split("_", 1)[1] in
                  args.only]
        with ProcessPoolExecutor(args.jobs) as pool:
            results = list(pool.map(build, chosen, [work] * len(chosen)))
    text = table(results)
    print(text)
    if not args.only:
        TABLE.write_text(text + "\n")
    found = [p for entry, m in results for p in problems(entry, m)]
    for p in found:
        print("error:", p, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
