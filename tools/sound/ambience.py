"""Textures without notes: rain, waves, wind, birds. Each returns `length` samples plus `extra` more, so the
caller can crossfade the extra over the start and loop it without a seam."""
import numpy as np

import audio
from audio import RATE, band, brown, modes, pan, place, seconds, sweep, swell, white


def stereo_noise(rng, n, colour=brown, width=0.7):
    """Two channels sharing part of their noise: wide but not hollow."""
    common = colour(rng, n)
    left, right = colour(rng, n), colour(rng, n)
    return np.stack([common * (1 - width) + left * width, common * (1 - width) + right * width], axis=1)


def slow_wobble(rng, n, depth=0.3, period=6.0):
    """A gentle random level drift, smoothed to a few seconds."""
    steps = max(int(n / RATE / period * 4) + 2, 3)
    points = 1 + depth * rng.uniform(-1, 1, steps)
    return np.interp(np.arange(n), np.linspace(0, n, steps), points)


def drops(rng, n, per_second, low, high, tau=(0.01, 0.03), level=0.3):
    """Single drops: tiny pitched plinks, each somewhere in the stereo field."""
    out = np.zeros((n, 2))
    for at in np.sort(rng.uniform(0, n, int(per_second * n / RATE))):
        length = seconds(0.12)
        f = rng.uniform(low, high)
        t = rng.uniform(*tau)
        plink = modes(length, [(f, t, 1.0), (f * 1.5, t * 0.5, 0.3)], rng) * rng.uniform(0.3, 1.0)
        glide = np.exp(-np.arange(length) / seconds(0.02)) * 0.1
        plink *= 1 + glide
        place(out, pan(plink, rng.uniform(-0.8, 0.8)), int(at))
    return out * level


def rain_bed(rng, n):
    """The soft, wide rain over the street: brown noise with a little hiss on top and the odd drop."""
    bed = band(stereo_noise(rng, n), 60, 4000)
    hiss = band(stereo_noise(rng, n, colour=white, width=0.9), 2500, 9000) * 0.02
    body = (bed / np.abs(bed).max() + hiss * 2) * slow_wobble(rng, n, 0.15)[:, None]
    return band(body + drops(rng, n, 2.5, 1500, 3800, level=0.25), 50, 5000, slope=0.8)  # soft: no sizzle on top


def waves(rng, n):
    """Waves coming in every eight seconds or so, each a swell of noise that brightens as it breaks."""
    out = np.zeros((n, 2))
    at = 0
    while at < n:
        length = seconds(rng.uniform(6.5, 9.5))
        noise = white(rng, length)
        breaking = sweep(noise, lambda t: 300 + 1400 * np.sin(np.pi * t) ** 2, width=3.0)
        wave = breaking * swell(length, rng.uniform(0.4, 0.6), 1.6) * rng.uniform(0.6, 1.0)
        place(out, pan(wave, rng.uniform(-0.5, 0.5)), at)
        at += int(length * rng.uniform(0.55, 0.75))
    wash = band(stereo_noise(rng, n), 80, 900) * 0.5
    out = band(out, 40, 5000)
    return out / np.abs(out).max() + wash / np.abs(wash).max() * 0.3


def wind(rng, n, low=250, high=900, gusts=7.0):
    """Wind: band noise whose centre and level follow slow gusts."""
    steps = max(int(n / RATE / gusts) + 2, 3)
    path = rng.uniform(0, 1, steps)
    shape = lambda t: np.interp(t, np.linspace(0, 1, steps), path)
    channels = []
    for _ in range(2):
        noise = brown(rng, n) + white(rng, n) * 0.05
        channels.append(sweep(noise, lambda t: low + (high - low) * shape(t), width=1.6))
    air = np.stack(channels, axis=1)
    level = 0.35 + 0.65 * np.interp(np.arange(n), np.linspace(0, n, steps), path) ** 1.5
    return air / np.abs(air).max() * level[:, None]


def birds(rng, n, per_minute, low=2500, high=5000, level=0.25):
    """Little calls of two to five chirps, each a quick falling or rising glide."""
    out = np.zeros((n, 2))
    for at in rng.uniform(0, n - seconds(2), int(per_minute * n / RATE / 60)):
        start = int(at)
        f0 = rng.uniform(low, high)
        position = rng.uniform(-0.9, 0.9)
        for k in range(int(rng.integers(2, 6))):
            length = seconds(rng.uniform(0.05, 0.12))
            t = np.arange(length) / RATE
            glide = f0 * (1 + rng.uniform(-0.35, 0.35) * t / t[-1])
            chirp = np.sin(2 * np.pi * np.cumsum(glide) / RATE) * np.sin(np.pi * t / t[-1]) ** 2
            place(out, pan(chirp * rng.uniform(0.5, 1.0), position), start)
            start += length + seconds(rng.uniform(0.03, 0.12))
    return out * level


# how loud each landscape's ambience sits against its music, by RMS
AMBIENCE_LEVEL = {"Sea": 0.45, "Desert": 0.5, "Mountain": 0.5, "Rainforest": 0.55}


def landscape(name, rng, n):
    """The ambience under each landscape's music."""
    if name == "Sea":
        return waves(rng, n)
    if name == "Desert":
        return wind(rng, n, 300, 1100, 6.0)
    if name == "Mountain":
        return wind(rng, n, 200, 700, 9.0) * 0.8 + birds(rng, n, 4, 2000, 3500, 0.15)
    if name == "Rainforest":
        bed = rain_bed(rng, n)
        return bed / np.abs(bed).max() * 0.7 + birds(rng, n, 14, 2500, 6000, 0.3)
    raise ValueError(f"no ambience for the landscape {name!r}")


def normalised(sound):
    return sound / np.sqrt(np.mean(sound ** 2)) * 0.1


def looped(make, rng, length, extra):
    return audio.crossfade_loop(make(rng, length + extra), length)
