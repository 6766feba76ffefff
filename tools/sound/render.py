"""The packages' side: fluidsynth renders MIDI, ffmpeg measures loudness and limits peaks, oggenc encodes."""
import re
import subprocess
import zlib
from dataclasses import dataclass
from pathlib import Path

import numpy as np

import audio
import music

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
MUSIC_LUFS = -18.0
PEAK_LIMIT_DB = -3.0
MUSIC_PEAK_DB = -4.5  # what the limiter holds music to, leaving room for the encoder's overshoot
EFFECT_PEAK_DB = -6.0


def run(args):
    done = subprocess.run(args, capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"{args[0]} failed ({done.returncode}): {done.stderr.strip()[-400:]}")
    return done


def synthesise(song, work, name, loop):
    """Renders a Song; a loop has its ringing tail folded onto its start, a one-off keeps its tail."""
    mid, wav = work / f"{name}.mid", work / f"{name}.raw.wav"
    music.write_midi(song, mid)
    run(["fluidsynth", "-ni", "-q", "-g", "1.2", "-r", str(audio.RATE), "-o", "synth.chorus.active=0",
         "-o", "synth.reverb.room-size=0.72", "-o", "synth.reverb.damp=0.45", "-o", "synth.reverb.width=1.0",
         "-o", "synth.reverb.level=0.7", "-F", str(wav), "-T", "wav", "-O", "s16", SOUNDFONT, str(mid)])
    sound = audio.read_wav(wav)
    if loop:
        length = audio.seconds(song.length())
        if len(sound) < length:
            sound = np.concatenate([sound, np.zeros((length - len(sound), 2))])
        return audio.remove_dc(audio.fold_loop(sound, length), loop=True)
    return audio.trim_end(audio.remove_dc(sound, loop=False))


def measure_wav(path):
    """(integrated LUFS or None when too short to gate, true peak dBFS, sample peak dBFS) from ffmpeg's ebur128."""
    done = run(["ffmpeg", "-nostats", "-hide_banner", "-i", str(path), "-af",
                "ebur128=peak=true+sample", "-f", "null", "-"])
    text = done.stderr[done.stderr.rfind("Summary:"):]
    integrated = float(re.search(r"I:\s+(-?[\d.]+|-inf) LUFS", text).group(1))
    true_peak = float(re.search(r"True peak:\s+Peak:\s+(-?[\d.]+|-inf)", text).group(1))
    sample_peak = float(re.search(r"Sample peak:\s+Peak:\s+(-?[\d.]+|-inf)", text).group(1))
    return (None if integrated <= -69.9 else integrated), true_peak, sample_peak


def limit(sound, work, name, ceiling_db, loop):
    """ffmpeg's look-ahead limiter. A loop goes through three times over and keeps the middle copy, so the
    limiter's state where the loop wraps is the same on both sides of the join."""
    source = np.concatenate([sound] * 3) if loop else sound
    scale = 1.0 / max(np.abs(source).max() * 1.001, 1.0)
    raw, out = work / f"{name}.lim-in.wav", work / f"{name}.lim-out.wav"
    audio.write_wav(raw, source * scale)
    ceiling = 10 ** (ceiling_db / 20)
    run(["ffmpeg", "-y", "-nostats", "-hide_banner", "-loglevel", "error", "-i", str(raw), "-af",
         f"volume={1 / scale:.6f},alimiter=limit={ceiling:.5f}:attack=4:release=80:level=disabled",
         "-c:a", "pcm_s16le", str(out)])
    limited = audio.read_wav(out)
    if loop:
        n = len(sound)
        limited = limited[n:2 * n]
    return limited[:len(sound)]


def loudness_normalise(sound, work, name, target_lufs, loop):
    """Brings a piece to the target integrated loudness, limiting the few peaks that would pass the ceiling."""
    probe = work / f"{name}.probe.wav"
    scale = 0.9 / np.abs(sound).max()
    audio.write_wav(probe, sound * scale)
    lufs, _, _ = measure_wav(probe)
    gain = 10 ** ((target_lufs - lufs) / 20) * scale
    sound = sound * gain
    if np.abs(sound).max() > 10 ** (MUSIC_PEAK_DB / 20):
        sound = limit(sound, work, name, MUSIC_PEAK_DB, loop)
    return sound


def encode(sound, out_path, work, quality=3):
    wav = work / (Path(out_path).stem + ".final.wav")
    audio.write_wav(wav, sound)
    out_path.parent.mkdir(parents=True, exist_ok=True)
    # a serial number of its own per clip, not a random one, so an unchanged clip is written byte for byte again
    serial = zlib.crc32(out_path.name.encode()) & 0x7FFFFFFF
    run(["oggenc", "-Q", "-q", str(quality), "-s", str(serial), "-o", str(out_path), str(wav)])


@dataclass
class Measure:
    lufs: object
    true_peak: float
    sample_peak: float
    seconds: float
    dc: float
    seam: float  # the step across the loop's wrap, in units of the clip's 99.9th-percentile step


def measure_ogg(path, work):
    """Decodes the encoded clip, as the game will, and measures that."""
    wav = work / (Path(path).stem + ".decoded.wav")
    run(["ffmpeg", "-y", "-nostats", "-hide_banner", "-loglevel", "error", "-i", str(path), "-c:a", "pcm_s16le",
         str(wav)])
    lufs, true_peak, sample_peak = measure_wav(wav)
    sound = audio.read_wav(wav)
    steps = np.abs(np.diff(sound, axis=0)).max(axis=1)
    wrap = np.abs(sound[0] - sound[-1]).max()
    seam = wrap / max(np.percentile(steps, 99.9), 1e-9)
    return Measure(lufs, true_peak, sample_peak, len(sound) / audio.RATE, float(np.abs(sound.mean(axis=0)).max()),
                   float(seam))
