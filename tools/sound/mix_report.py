#!/usr/bin/env python3
"""The report of tools/sound/record_mix.sh: loudness of each street layer alone, of the walk by place, and
of each effect over what it plays on, from ffmpeg's ebur128 frame log and the run's trace.

    python3 tools/sound/mix_report.py OUT_DIR
"""
import bisect
import json
import re
import statistics
import sys

out = sys.argv[1]
LINE = re.compile(r"t: *([\d.]+).*M: *(-?[\d.inf]+) S: *(-?[\d.inf]+).*FTPK: *(-?[\d.inf]+) *(-?[\d.inf]+) dBFS")
LAYERS = ("BGM_Main", "BGM_Rain", "SFX_Rain", "BGM_Main+BGM_Rain+SFX_Rain")


def frames(name):
    """(t, M, S, true peak of the 0.1 s frame) every 0.1 s of the recording."""
    rows = []
    for line in open(f"{out}/{name}.ebur128"):
        m = LINE.search(line)
        if m:
            t, mom, short, pl, pr = (float(v) for v in m.groups())
            rows.append((t, mom, short, max(pl, pr)))
    return rows


def trace(name):
    samples, logs = [], []
    for line in open(f"{out}/{name}.jsonl"):
        r = json.loads(line)
        if r["kind"] == "sample":
            samples.append(r)
        elif r["kind"] == "log":
            logs.append(r)
    return samples, logs


def offset(rows):
    """Where the game's first frame falls in the recording: the music starts with the scene."""
    return next((t - 0.1 for t, m, s, p in rows if m > -70), 0.0)


def median(values):
    return statistics.median(values) if values else float("nan")


def window(rows, lo, hi, column):
    return [r[column] for r in rows if lo <= r[0] < hi and r[column] > -70]


def layers():
    print("layer alone, standing in the open street   short-term LUFS (median, 8-20 s)   true peak dBFS")
    for layer in LAYERS:
        rows = frames(f"solo_{layer}")
        at = offset(rows)
        print(f"  {layer:40s} {median(window(rows, at + 8, at + 20, 2)):8.1f} {max(r[3] for r in rows):18.1f}")


def walk():
    rows = frames("walk")
    samples, logs = trace("walk")
    at = offset(rows)
    clock = [(s["frame"], s["state"]["unscaledTime"]) for s in samples]
    frames_at = [f for f, _ in clock]

    def when(frame):
        """Recording time of a game frame, between the samples around it."""
        i = max(0, min(len(clock) - 2, bisect.bisect_right(frames_at, frame) - 1))
        (f0, t0), (f1, t1) = clock[i], clock[i + 1]
        return at + t0 + (t1 - t0) * (frame - f0) / max(1, f1 - f0)

    places = {}
    rain_inside = 0
    for a, b in zip(samples, samples[1:]):
        state = a["state"]
        building = state.get("building", "")
        place = "street" if building == "" else ("home" if "Home" in building else "in a shop")
        if state.get("panels") and "Panel_Dialog" in state["panels"]:
            place += " (remark)"
        places.setdefault(place, []).extend(window(rows, when(a["frame"]), when(b["frame"]), 2))
        sounds = state.get("sounds", {})
        if building and (sounds.get("SFX_Rain") or sounds.get("BGM_Rain", {}).get("volume", 0) > 0):
            rain_inside += 1
    print("\nthe walk, by place                          short-term LUFS (median)   10th-90th percentile")
    for place, values in places.items():
        values = sorted(values)
        if values:
            lo, hi = values[len(values) // 10], values[len(values) * 9 // 10]
            print(f"  {place:40s} {median(values):8.1f}        {lo:6.1f} .. {hi:.1f}")
    print(f"  samples inside with rain sounding: {rain_inside}")

    starts = {}
    for r in logs:
        line = r["line"]
        if line.startswith("SoundEffectType"):
            starts.setdefault(line[len("SoundEffectType"):], []).append(when(r["frame"]))
    for a, b in zip(samples, samples[1:]):
        for loop in ("SFX_Splash", "SFX_SplashProtected"):
            if loop in b["state"].get("sounds", {}) and loop not in a["state"].get("sounds", {}):
                starts.setdefault(loop[4:] + " (loop)", []).append(when(b["frame"]))
    print("\neffect                 times   rise of M over the S before it, LU (median, highest)")
    for name, times in sorted(starts.items()):
        rises = []
        for t in times:
            before = window(rows, t - 0.3, t, 2)
            after = window(rows, t, t + 1.0, 1)
            if before and after:
                rises.append(max(after) - before[-1])
        if rises:
            print(f"  {name:22s} {len(times):5d}   {median(rises):6.1f} {max(rises):8.1f}")
    print(f"\ntrue peak of the walk: {max(r[3] for r in rows):.1f} dBFS; "
          f"recording {rows[-1][0]:.0f} s, game from {at:.2f} s")


layers()
walk()
