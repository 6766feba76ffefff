"""Sound effects synthesised from noise and struck resonances. One-shots return their sound; loops return
`length + extra` samples for the caller to crossfade into a seamless loop."""
import numpy as np

from ambience import drops, stereo_noise
from audio import RATE, band, brown, decay, modes, pan, place, seconds, sweep, swell, white


def thud(rng, n, freq=90, tau=0.08):
    """The low body of an impact: a falling sine."""
    t = np.arange(n) / RATE
    f = freq * (1 + 0.6 * np.exp(-t / 0.02))
    return np.sin(2 * np.pi * np.cumsum(f) / RATE) * np.exp(-t / tau)


def knock(rng, n, body=180, tau=0.05, bright=2500):
    """Wood struck: a click of filtered noise over a couple of hollow resonances."""
    click = band(white(rng, n), 800, bright) * decay(n, 0.006)
    wood = modes(n, [(body, tau, 1.0), (body * 2.3, tau * 0.6, 0.5), (body * 3.9, tau * 0.3, 0.25)], rng)
    return click * 0.6 + wood


def bell(rng, n, freq, tau=1.2, partials=((1, 1.0), (2.76, 0.5), (5.4, 0.25), (8.93, 0.12))):
    """A small bell's inharmonic partials, the high ones dying first."""
    return modes(n, [(freq * r, tau / (1 + 0.6 * i), a) for i, (r, a) in enumerate(partials)], rng, jitter=0.003)


def door_open(rng):
    n = seconds(1.6)
    out = np.zeros((n, 2))
    place(out, pan(knock(rng, seconds(0.3), 170, 0.05), -0.1), 0)  # the latch
    place(out, pan(knock(rng, seconds(0.3), 140, 0.07) * 0.5, 0.1), seconds(0.09))
    creak = sweep(white(rng, seconds(0.35)), lambda t: 500 + 300 * t, width=0.4) * swell(seconds(0.35), 0.5) * 0.15
    place(out, pan(creak, 0.0), seconds(0.05))
    ring = bell(rng, seconds(1.4), 2093, 0.5) + bell(rng, seconds(1.4), 2637, 0.45) * 0.7
    for i, at in enumerate((0.12, 0.22, 0.36)):
        place(out, pan(ring * (0.45 / (1 + i)), 0.25), seconds(at))
    return out


def door_close(rng):
    n = seconds(0.6)
    out = np.zeros((n, 2))
    place(out, pan(knock(rng, n, 110, 0.09) + thud(rng, n, 70, 0.07) * 0.8, 0.0), 0)
    place(out, pan(knock(rng, seconds(0.2), 260, 0.02) * 0.35, 0.1), seconds(0.07))  # the latch catching
    return out


def whoosh(rng, rising, length=0.32):
    """Fabric swept through air: a band of noise gliding up (opening) or down (closing)."""
    n = seconds(length)
    low, high = (400, 2600) if rising else (2200, 350)
    air = sweep(white(rng, n), lambda t: low * (high / low) ** t, width=1.8)
    air *= swell(n, 0.65 if rising else 0.35, 1.5)
    out = pan(air, np.linspace(-0.3, 0.3, n))
    if rising:  # the canopy snapping taut
        snap = band(white(rng, seconds(0.05)), 300, 3000) * decay(seconds(0.05), 0.008)
        snap += thud(rng, seconds(0.05), 160, 0.015) * 0.6
        out = np.concatenate([out, np.zeros((seconds(0.08), 2))])
        place(out, pan(snap * 1.5, 0.0), n - seconds(0.04))
    return out


def crack(rng, n, freq, tau):
    """One crack of ice: a sharp broadband tick ringing a few glassy resonances."""
    tick = band(white(rng, n), 1500, 12000) * decay(n, 0.003)
    ring = modes(n, [(freq * r, tau / r ** 0.5, 1 / r) for r in (1, 1.59, 2.41, 3.7)], rng, jitter=0.05)
    return tick + ring * 0.35


def ice_break(rng, stage):
    """Three stages, each louder, brighter and fuller than the last; the third shatters."""
    n = seconds(0.5 + 0.35 * stage)
    out = np.zeros((n, 2))
    count = (2, 4, 7)[stage - 1]
    base = (1400, 1900, 2500)[stage - 1]
    for k in range(count):
        at = seconds(0.03 * k * (1 + rng.uniform(0, 0.8))) if k else 0
        piece = crack(rng, seconds(0.3), base * rng.uniform(0.85, 1.2), 0.06 + 0.03 * stage)
        place(out, pan(piece * rng.uniform(0.5, 1.0), rng.uniform(-0.4, 0.4)), at)
    place(out, pan(thud(rng, seconds(0.25), 70 + 20 * stage, 0.06) * (0.3 + 0.2 * stage), 0.0), 0)
    if stage == 3:
        shards = drops(rng, n, 40, 3500, 7000, tau=(0.03, 0.09), level=1.0)
        shards[:seconds(0.05)] = 0
        out += shards * 0.35 * np.linspace(1, 0.2, n)[:, None]
    return out


def tap(rng, length=0.05, low=600, high=4000, body=1100):
    """A fingertip on paper: a dry, short noise tick with a little papery body."""
    n = seconds(length)
    tick = band(white(rng, n), low, high) * decay(n, length / 6)
    return pan(tick + modes(n, [(body, 0.008, 0.4)], rng), 0.0)


def coins(rng):
    """A few coins set down on a counter: bright inharmonic clinks, the first the loudest."""
    n = seconds(0.9)
    out = np.zeros((n, 2))
    at = 0
    for k in range(5):
        f = rng.uniform(3200, 5200)
        clink = modes(seconds(0.35), [(f, 0.12, 1.0), (f * 1.48, 0.07, 0.6), (f * 2.13, 0.04, 0.4)], rng)
        clink += band(white(rng, seconds(0.35)), 3000, 10000) * decay(seconds(0.35), 0.003) * 0.6
        place(out, pan(clink * (1.0 / (1 + 0.35 * k)), rng.uniform(-0.3, 0.3)), at)
        at += seconds(rng.uniform(0.04, 0.13))
    place(out, pan(knock(rng, seconds(0.15), 300, 0.02) * 0.3, 0.0), 0)
    return out


def service_bell(rng):
    n = seconds(2.2)
    strike = band(white(rng, seconds(0.01)), 2000, 9000) * 0.4
    ring = bell(rng, n, 2350, 1.3, ((1, 1.0), (2.32, 0.45), (4.25, 0.25), (6.63, 0.1)))
    ring[:len(strike)] += strike
    tremolo = 1 + 0.08 * np.sin(2 * np.pi * 5.5 * np.arange(n) / RATE)
    return pan(ring * tremolo, 0.1)


def wind_chime(rng):
    """A string of five tubes tuned to the pentatonic of F, knocked by a gust one after another."""
    n = seconds(4.0)
    out = np.zeros((n, 2))
    notes = [1397, 1568, 1760, 2093, 2349]
    at = 0
    for k in range(9):
        f = notes[int(rng.integers(len(notes)))]
        tube = bell(rng, seconds(2.5), f, 1.6, ((1, 1.0), (2.76, 0.35), (5.4, 0.15)))
        place(out, pan(tube * rng.uniform(0.4, 1.0), rng.uniform(-0.6, 0.6)), at)
        at += seconds(rng.uniform(0.08, 0.3))
    return out


def bicycle_bell(rng):
    """Ring-ring: the clapper rattling twice against a thin dome."""
    n = seconds(1.4)
    out = np.zeros((n, 2))
    for start in (0.0, 0.42):
        for k in range(6):
            hit = bell(rng, seconds(1.0), 3400, 0.5, ((1, 1.0), (1.02, 0.8), (2.4, 0.3), (4.1, 0.15)))
            place(out, pan(hit * (0.6 + 0.4 * (k == 0)), 0.2), seconds(start + k * 0.028))
    return out


def horn(rng):
    """A small car's two-tone horn, two short friendly toots."""
    n = seconds(0.75)
    out = np.zeros(n)
    for start, length in ((0.0, 0.16), (0.26, 0.3)):
        m = seconds(length)
        t = np.arange(m) / RATE
        tone = sum(np.sign(np.sin(2 * np.pi * f * t)) * 0.5 + np.sin(2 * np.pi * f * t) for f in (415, 523))
        env = np.minimum(1, np.minimum(t / 0.01, (length - t) / 0.03))
        place_mono(out, band(tone, 200, 2500) * env, seconds(start))
    return pan(out, 0.0)


def place_mono(target, clip, at):
    end = min(len(target), at + len(clip))
    target[at:end] += clip[:end - at]


def vehicle_pass(rng, engine_hz, length, buzz):
    """A vehicle passing left to right on a wet road: engine hum with a Doppler fall, tyre hiss on water."""
    n = seconds(length)
    t = np.linspace(-1, 1, n)
    closeness = 1 / (1 + (t * 3.5) ** 2)
    doppler = 1 + 0.06 * -np.tanh(t * 4)
    f = engine_hz * doppler
    phase = 2 * np.pi * np.cumsum(f) / RATE
    hum = sum(np.sin(k * phase) / k ** buzz for k in range(1, 9))
    hum = band(hum, 40, 3000)
    hiss = sweep(white(rng, n), lambda x: 1500 + 2000 * (1 / (1 + ((x * 2 - 1) * 3.5) ** 2)), width=2.5)
    spray = band(white(rng, n), 800, 9000) * (closeness ** 2) * 0.4
    # the tyres' hiss is the wet road's sound, but soft-edged: rain-damped air takes the top off it
    wet = band(hiss / np.abs(hiss).max() + spray, 60, 6500)
    mono = (hum / np.abs(hum).max() * 1.1 + wet) * closeness
    return pan(mono, np.clip(t * 1.2, -1, 1))


def patter(rng, n, per_second, low, high, tau, fabric_hz=None):
    """Many drops on a surface: short noise bursts, and on fabric a soft drum note under each."""
    out = np.zeros((n, 2))
    burst = seconds(0.06)
    for at in rng.uniform(0, n - burst, int(per_second * n / RATE)):
        hit = band(white(rng, burst), low, high) * decay(burst, tau)
        if fabric_hz:
            hit += modes(burst, [(fabric_hz * rng.uniform(0.9, 1.1), 0.015, 0.6)], rng)
        place(out, pan(hit * rng.uniform(0.2, 1.0), rng.uniform(-0.7, 0.7)), int(at))
    return out


def umbrella_rain(rng, n):
    """Rain drumming on the canopy overhead: a bright patter over a soft wash."""
    wash = band(stereo_noise(rng, n, colour=white), 800, 7000)
    return patter(rng, n, 90, 1200, 8000, 0.006, fabric_hz=420) + wash / np.abs(wash).max() * 0.12


def splash(rng, n, protected):
    """A sheet of water thrown up by a tyre: surging noise with thuds; on the umbrella brighter, drummed."""
    lo, hi = (600, 9000) if protected else (200, 3500)
    water = band(stereo_noise(rng, n, colour=white), lo, hi)
    surge = np.interp(np.arange(n), np.linspace(0, n, 16), rng.uniform(0.4, 1.0, 16))
    out = water / np.abs(water).max() * surge[:, None] * 0.5
    thuds = np.zeros((n, 2))
    for at in np.arange(0, n - seconds(0.3), seconds(0.45)) + rng.integers(0, seconds(0.1)):
        body = thud(rng, seconds(0.3), 150 if protected else 80, 0.05)
        place(thuds, pan(body * rng.uniform(0.5, 1.0), rng.uniform(-0.3, 0.3)), int(at))
    hits = patter(rng, n, 60 if protected else 25, lo, hi, 0.01, fabric_hz=380 if protected else None)
    return out + thuds * 0.8 + hits * 0.6


def jet(rng, n, protected):
    """A hydrant's jet: a steady hiss fluttering as the stream wavers; on the umbrella a fast fabric drumroll."""
    lo, hi = (1000, 11000) if protected else (300, 4000)
    stream = band(stereo_noise(rng, n, colour=white), lo, hi)
    flutter = 1 + 0.3 * np.sin(2 * np.pi * 7 * np.arange(n) / RATE + rng.uniform(0, 6))
    out = stream / np.abs(stream).max() * flutter[:, None] * 0.5
    if protected:
        out += patter(rng, n, 160, 1500, 9000, 0.004, fabric_hz=450) * 0.6
    body = band(brown(rng, n), 60, 400)
    return out + pan(body / np.abs(body).max() * 0.25, 0.0)


# name: (maker, peak dBFS). One-shots take only the generator.
ONE_SHOTS = {
    "DoorOpen": (door_open, -6),
    "DoorClose": (door_close, -6),
    "UmbrellaUp": (lambda rng: whoosh(rng, True), -8),
    "UmbrellaDown": (lambda rng: whoosh(rng, False), -8),
    "IceBreak1": (lambda rng: ice_break(rng, 1), -10),
    "IceBreak2": (lambda rng: ice_break(rng, 2), -7.5),
    "IceBreak3": (lambda rng: ice_break(rng, 3), -5),
    "Click": (lambda rng: tap(rng), -10),
    "Buy": (coins, -8),
    "ServiceBell": (service_bell, -8),
    "AeolianBell": (wind_chime, -9),
    "Typing": (lambda rng: tap(rng, 0.03, 1500, 7000, 2200), -16),
    "BicycleBell": (bicycle_bell, -8),
    "Horn": (horn, -8),
    "MotorcyclePass": (lambda rng: vehicle_pass(rng, 95, 1.8, 0.7), -6),
    "CarPass": (lambda rng: vehicle_pass(rng, 45, 2.2, 1.2), -6),
}
# name: (maker(rng, samples), seconds, peak dBFS)
LOOPS = {
    "Rain": (umbrella_rain, 12.0, -8),
    "Splash": (lambda rng, n: splash(rng, n, False), 4.0, -6),
    "SplashProtected": (lambda rng, n: splash(rng, n, True), 4.0, -7),
    "SplashParticle": (lambda rng, n: jet(rng, n, False), 4.0, -8),
    "SplashProtectedParticle": (lambda rng, n: jet(rng, n, True), 4.0, -8),
}
