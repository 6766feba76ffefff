#!/usr/bin/env python3
"""Measures the player-visible figures of two builds of homeward side by side, in rounds that take
turns between the builds (so a busy machine hurts both alike), and prints the medians as a table.

    bench/compare_builds.py BEFORE/homeward AFTER/homeward [--rounds 5] [--seconds 8] [--levels 1,3] [--cpu-only]
                            [--no-window]

Needs a 1920x1080 X display (DISPLAY), e.g. `Xvfb :57 -screen 0 1920x1080x24 &` and DISPLAY=:57.
Every run gets a store of its own, removed once the run is read. The picture cache lives beside the store, so each run but the
cold start gets a copy of one filled before (a player's second start and after).
The "after" build is also measured with the world drawn at two thirds of the screen ("after, 2/3").
Figures, per level where it says so:
  peak memory       the largest resident size of a walking run of S seconds in a 1920x1080 window
  start             a plain start (full screen, stored level) to its first drawn frame and exit
                    (--frames 1), warm (picture cache filled) and cold (empty cache)
  CPU per frame     CPU seconds (every thread) over frames, default renderer, of the run less a
                    run of 2 s: the start and its picture loads fall out
  software fps      frames a second the same way with SDL's software renderer (60 is the cap)
  headless          game seconds per wall second, runs of 60 s and 300 s of a level, walking and idle
Single rounds of CPU per frame on llvmpipe spread by a fifth either way on a loaded machine, so the
table also gives, for each figure, the median of the rounds' own differences (after less before).
--cpu-only measures nothing but CPU per frame, at full scale: a quick look at one level's frame.
--no-window measures nothing but the starts and headless speed.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

WALK = "0 key down D\n"


def run(binary, args, env_extra=None, home=None, store=None, keep=False):
    """Runs the game once; returns (wall seconds, peak MiB, cpu seconds, frames). The store goes once
    read, unless kept: each holds a copy of a picture cache, and a few hundred runs fill a disk."""
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    env.update(env_extra or {})
    env["XDG_DATA_HOME"] = home
    dump = os.path.join(store, "dump.json")
    cmd = [binary, "--store", store, "--dump", dump] + args
    start = time.monotonic()
    proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.monotonic() - start
    if status != 0:
        print("failed:", " ".join(cmd), file=sys.stderr)
    frames = 0
    try:
        with open(dump) as f:
            frames = json.load(f)["frame"]
    except (OSError, ValueError, KeyError):
        pass
    if not keep:
        shutil.rmtree(store, ignore_errors=True)
    return wall, usage.ru_maxrss / 1024.0, usage.ru_utime + usage.ru_stime, frames


def fresh_store(root, scale=None, cache=None):
    """A store of its own; with `cache`, holding a copy of that filled picture cache (a warm start)."""
    store = tempfile.mkdtemp(dir=root)
    if cache:
        shutil.copytree(cache, os.path.join(store, "cache"))
        os.sync()  # or the run's own save, which syncs, would wait for the copy to reach the disk
    data = {"Level": 1}
    if scale is not None:
        data["RenderScale"] = scale
    with open(os.path.join(store, "store.json"), "w") as f:
        json.dump(data, f)
    return store


def measure(name, binary, scale, opts, root, walk, warm_home, warm_cache, results):
    def add(key, value):
        results.setdefault((name, key), []).append(value)

    for level in [] if opts.no_window else opts.levels:
        def window(seconds):
            return ["--scene", f"Level{level}", "--seconds", str(seconds), "--windowed", "--window", "1920x1080",
                    "--input-script", walk]

        renderers = (("default", {}), ("software", {"SDL_RENDER_DRIVER": "software"}))
        for renderer, env in renderers[:1] if opts.cpu_only else renderers:
            wall, peak, cpu, frames = run(binary, window(opts.seconds), env, warm_home,
                                          fresh_store(root, scale, warm_cache))
            wall2, _, cpu2, frames2 = run(binary, window(2), env, warm_home, fresh_store(root, scale, warm_cache))
            if not opts.cpu_only:
                add(f"peak memory L{level}, {renderer} (MiB)", peak)
            if renderer == "default":
                add(f"CPU per frame L{level}, default (ms)", 1000 * (cpu - cpu2) / max(1, frames - frames2))
            else:
                add(f"software fps L{level}", (frames - frames2) / max(0.1, wall - wall2))
    if opts.cpu_only or (scale is not None and scale != 100):
        return  # start and headless do not depend on the scale
    # A plain start: the stored level, full screen as stored by default.
    add("start, warm (s)", run(binary, ["--frames", "1"], {}, warm_home, fresh_store(root, scale, warm_cache))[0])
    cold_home = tempfile.mkdtemp(dir=root)
    add("start, cold (s)", run(binary, ["--frames", "1"], {}, cold_home, fresh_store(root, scale))[0])
    shutil.rmtree(cold_home, ignore_errors=True)
    # A one-frame headless run already takes 45 to 50 ms (loading the libraries, opening a scene), which
    # is most of a 60 s run's wall time; a 300 s run shows the playing speed itself.
    for level in (1, 2, 3):
        for how, extra in (("walking", ["--input-script", walk]), ("idle", [])):
            for seconds in (60, 300):
                wall = run(binary, ["--headless", "--scene", f"Level{level}", "--seconds", str(seconds)] + extra, {},
                           warm_home, fresh_store(root, scale))[0]
                add(f"headless L{level} {how}, {seconds} s run (game s / s)", seconds / wall)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("before")
    p.add_argument("after")
    p.add_argument("--rounds", type=int, default=5)
    p.add_argument("--seconds", type=float, default=8)
    p.add_argument("--levels", default="1,3")
    p.add_argument("--cpu-only", action="store_true", help="only CPU per frame, before and after at full scale")
    p.add_argument("--no-window", action="store_true", help="only the starts and headless speed")
    opts = p.parse_args()
    opts.levels = [int(x) for x in opts.levels.split(",")]
    if not os.environ.get("DISPLAY"):
        sys.exit("No DISPLAY: start Xvfb with a 1920x1080 screen first.")
    root = tempfile.mkdtemp(prefix="homeward-compare-")
    walk = os.path.join(root, "walk.txt")
    with open(walk, "w") as f:
        f.write(WALK)
    builds = [("before", opts.before, None), ("after", opts.after, 100), ("after, 2/3", opts.after, 67)]
    if opts.cpu_only or opts.no_window:
        builds = builds[:2]
    homes, caches = {}, {}
    for name, binary, scale in builds:
        homes[binary] = homes.get(binary) or tempfile.mkdtemp(dir=root)
        # Fills a picture cache with every level's pictures, full screen and in the 1080p window.
        store = fresh_store(root, scale)
        run(binary, ["--frames", "1"], {}, homes[binary], store, keep=True)
        for level in [] if opts.no_window else opts.levels:
            run(binary, ["--scene", f"Level{level}", "--seconds", str(opts.seconds), "--windowed", "--window",
                         "1920x1080", "--input-script", walk], {}, homes[binary], store, keep=True)
        caches[name] = os.path.join(store, "cache")
    results = {}
    print("load before:", os.getloadavg(), flush=True)
    for r in range(opts.rounds):
        for name, binary, scale in builds:
            measure(name, binary, scale, opts, root, walk, homes[binary], caches[name], results)
        print(f"round {r + 1} of {opts.rounds} done, load {os.getloadavg()}", flush=True)
    keys = []
    for (_, key) in results:
        if key not in keys:
            keys.append(key)
    names = [b[0] for b in builds]
    print("\nmedians of", opts.rounds, "interleaved rounds\n")
    print("| | " + " | ".join(names) + " | after less before, per round |")
    print("|---" * (len(names) + 2) + "|")
    for key in keys:
        cells = []
        for n in names:
            v = results.get((n, key))
            cells.append(f"{statistics.median(v):.2f} ({min(v):.2f}–{max(v):.2f})" if v else "—")
        before, after = results.get(("before", key)), results.get(("after", key))
        # Rounds run the builds back to back, so a round's difference carries less of the load's swings.
        cells.append(f"{statistics.median([a - b for a, b in zip(after, before)]):+.2f}" if before and after else "—")
        print(f"| {key} | " + " | ".join(cells) + " |")
    print("\nload after:", os.getloadavg())
    shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
