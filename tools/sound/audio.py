"""Signal helpers on numpy arrays: stereo float audio at 44.1 kHz, shape (samples, 2), values in [-1, 1]."""
import wave

import numpy as np

RATE = 44100


def seconds(n):
    return int(round(n * RATE))


def times(n):
    return np.arange(n) / RATE


def white(rng, n):
    return rng.standard_normal(n)


def brown(rng, n):
    """Red noise: white noise through a leaky integrator, so it has no drift and no DC."""
    w = rng.standard_normal(n)
    spectrum = np.fft.rfft(w)
    f = np.fft.rfftfreq(n, 1 / RATE)
    spectrum /= np.maximum(f, 20.0) / 20.0
    return np.fft.irfft(spectrum, n)


def band(x, lo=0.0, hi=None, slope=1.5):
    """Band-limits x through its spectrum; edges fall off smoothly (slope in octaves to -24 dB)."""
    n = len(x)
    spectrum = np.fft.rfft(x, axis=0)
    f = np.fft.rfftfreq(n, 1 / RATE)
    gain = np.ones_like(f)
    if lo > 0:
        below = np.log2(np.maximum(f, 1.0) / lo)
        gain *= np.clip(10 ** (np.minimum(below, 0) * 1.2 / slope), 0, 1)
    if hi is not None:
        above = np.log2(np.maximum(f, 1.0) / hi)
        gain *= np.clip(10 ** (-np.maximum(above, 0) * 1.2 / slope), 0, 1)
    if x.ndim == 2:
        gain = gain[:, None]
    return np.fft.irfft(spectrum * gain, n, axis=0)


def sweep(x, centre_of, width=1.0, frame=1024):
    """A band-pass whose centre moves with time: centre_of(t) in Hz for t in 0..1, width in octaves.
    Short-time spectra with Hann windows at half overlap add back to the original level."""
    hop = frame // 2
    n = len(x)
    padded = np.concatenate([np.zeros(frame), x, np.zeros(frame)])
    out = np.zeros_like(padded)
    window = np.hanning(frame + 1)[:-1]
    f = np.fft.rfftfreq(frame, 1 / RATE)
    for start in range(0, len(padded) - frame, hop):
        t = min(max((start - frame) / max(n, 1), 0.0), 1.0)
        centre = centre_of(t)
        octaves = np.log2(np.maximum(f, 1.0) / centre)
        gain = np.exp(-0.5 * (octaves / (width / 2)) ** 2)
        piece = np.fft.irfft(np.fft.rfft(padded[start:start + frame] * window) * gain, frame)
        out[start:start + frame] += piece
    return out[frame:frame + n]


def decay(n, tau, attack=0.002):
    t = times(n)
    env = np.exp(-t / tau)
    a = max(seconds(attack), 1)
    env[:a] *= np.linspace(0, 1, a)
    return env


def swell(n, peak_at=0.5, power=2.0):
    """A rise and fall over n samples, highest at peak_at (0..1)."""
    t = np.linspace(0, 1, n)
    rise = np.clip(t / peak_at, 0, 1) ** power
    fall = np.clip((1 - t) / (1 - peak_at), 0, 1) ** power
    return np.minimum(rise, fall)


def modes(n, partials, rng=None, jitter=0.0):
    """Struck resonances: each partial (frequency Hz, decay s, amplitude) rings as a damped sine."""
    t = times(n)
    out = np.zeros(n)
    for freq, tau, amp in partials:
        if rng is not None and jitter:
            freq *= 1 + rng.uniform(-jitter, jitter)
        phase = 0.0 if rng is None else rng.uniform(0, 2 * np.pi)
        out += amp * np.sin(2 * np.pi * freq * t + phase) * np.exp(-t / tau)
    a = seconds(0.001)
    out[:a] *= np.linspace(0, 1, a)
    return out


def pan(mono, position):
    """Equal-power pan: position -1 (left) .. 1 (right), a number or an array per sample."""
    angle = (np.asarray(position) + 1) * np.pi / 4
    return np.stack([mono * np.cos(angle), mono * np.sin(angle)], axis=1)


def place(target, clip, at):
    """Adds clip into target from sample `at`, cut at the end of target."""
    end = min(len(target), at + len(clip))
    if end > at:
        target[at:end] += clip[:end - at]


def fold_loop(audio, length):
    """Makes audio[:length] loop without a seam: what rings past the loop end is added onto its start."""
    loop = audio[:length].copy()
    tail = audio[length:]
    while len(tail):
        take = min(len(tail), length)
        loop[:take] += tail[:take]
        tail = tail[take:]
    return loop


def crossfade_loop(audio, length):
    """For textures with no notes (noise beds): the extra audio past `length` fades in over the start."""
    extra = len(audio) - length
    loop = audio[:length].copy()
    ramp = np.sin(np.linspace(0, np.pi / 2, extra))[:, None]
    loop[:extra] = loop[:extra] * ramp + audio[length:] * np.cos(np.linspace(0, np.pi / 2, extra))[:, None]
    return loop


def remove_dc(audio, loop):
    """A 25 Hz high-pass (the soundfont's low samples carry a DC offset). Through the spectrum it is circular,
    which suits a loop; anything else gets silence on both sides first so its end cannot leak into its start."""
    if loop:
        return band(audio, lo=25.0, slope=0.5)
    pad = np.zeros((seconds(1.0), audio.shape[1]))
    return band(np.concatenate([pad, audio, pad]), lo=25.0, slope=0.5)[len(pad):len(pad) + len(audio)]


def trim_front(audio, threshold_db=-50.0):
    """Drops the silence before the first sound of a one-shot, keeping 2 ms before it."""
    level = np.abs(audio).max(axis=1)
    loud = np.nonzero(level > 10 ** (threshold_db / 20) * level.max())[0]
    start = max(int(loud[0]) - seconds(0.002), 0) if len(loud) else 0
    return audio[start:]


def trim_end(audio, threshold_db=-60.0, fade=0.5):
    """Cuts a one-off once it has rung down below threshold_db of its peak, fading the last stretch."""
    level = np.abs(audio).max(axis=1)
    loud = np.nonzero(level > 10 ** (threshold_db / 20) * level.max())[0]
    end = min(int(loud[-1]) + seconds(fade), len(audio)) if len(loud) else len(audio)
    return fade_out(audio[:end], fade)


def fade_out(audio, duration):
    n = min(seconds(duration), len(audio))
    out = audio.copy()
    out[len(out) - n:] *= np.linspace(1, 0, n)[:, None] ** 2
    return out


def peak_normalise(audio, peak_db):
    return audio * (10 ** (peak_db / 20) / np.abs(audio).max())


def read_wav(path):
    with wave.open(str(path)) as w:
        assert w.getsampwidth() == 2, f"{path}: expected 16-bit samples"
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(np.float64) / 32768
        return data.reshape(-1, w.getnchannels())


def write_wav(path, audio):
    """16-bit stereo; a clip that would clip is an error in the generator, not something to hide."""
    if audio.ndim == 1:
        audio = np.stack([audio, audio], axis=1)
    peak = np.abs(audio).max()
    if peak > 1.0:
        raise ValueError(f"{path}: samples reach {peak:.3f}, above full scale")
    with wave.open(str(path), "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(np.round(audio * 32767).astype("<i2").tobytes())
