"""Composition: keys, chords and voicings, a phrase-wise melody writer, accompaniment patterns, MIDI output.

Every piece speaks the same harmonic language: major keys, diatonic chords coloured with added ninths and major
sevenths, and the borrowed minor four (iv) that gives the rain its wistful turn before home.
"""
from dataclasses import dataclass, field

import mido
import numpy as np

MAJOR = (0, 2, 4, 5, 7, 9, 11)
ROMAN = {"i": 0, "ii": 1, "iii": 2, "iv": 3, "v": 4, "vi": 5, "vii": 6}
TICKS = 480


@dataclass
class Chord:
    degree: int  # 0 = the key's first degree
    minor_borrowed: bool = False  # lower-case iv in a major key: the third is lowered
    extra: str = ""  # "", "7" (diatonic seventh), "9" (added ninth), "sus4", "sus2"


def parse_chord(text):
    """"IV", "iv" (borrowed minor), "vi7", "I9", "Vsus4"."""
    letters = "".join(c for c in text if c in "IViv")
    extra = text[len(letters):]
    degree = ROMAN[letters.lower()]
    borrowed = letters.islower() and degree in (3, 4, 0)
    return Chord(degree, borrowed, extra)


@dataclass
class Key:
    tonic: int  # midi note of the first degree in the melody's home octave

    def pitch(self, degree):
        octave, step = divmod(degree, 7)
        return self.tonic + 12 * octave + MAJOR[step]

    def chord_classes(self, chord):
        """Pitch classes root first: root, third, fifth, then the colour tone."""
        d = chord.degree
        third = self.pitch(d + 2) - (1 if chord.minor_borrowed else 0)
        if chord.extra == "sus4":
            third = self.pitch(d + 3)
        if chord.extra == "sus2":
            third = self.pitch(d + 1)
        classes = [self.pitch(d), third, self.pitch(d + 4)]
        if chord.extra == "7":
            classes.append(self.pitch(d + 6))
        if chord.extra == "9":
            classes.append(self.pitch(d + 8))
        return [p % 12 for p in classes]


@dataclass
class Note:
    beat: float
    length: float
    pitch: int
    velocity: int


@dataclass
class Part:
    program: int
    volume: int = 100
    pan: int = 64
    reverb: int = 60
    notes: list = field(default_factory=list)


@dataclass
class Song:
    bpm: float
    beats_per_bar: int
    bars: int
    parts: list = field(default_factory=list)
    tempo_changes: list = field(default_factory=list)  # (beat, bpm) after the start

    def seconds_at(self, beat):
        """Clock time of a beat, through the tempo changes."""
        changes = [(0.0, self.bpm)] + sorted(self.tempo_changes)
        elapsed, last_beat, bpm = 0.0, 0.0, self.bpm
        for at, new_bpm in changes[1:]:
            if at >= beat:
                break
            elapsed += (at - last_beat) * 60 / bpm
            last_beat, bpm = at, new_bpm
        return elapsed + (beat - last_beat) * 60 / bpm

    def length(self):
        return self.seconds_at(self.bars * self.beats_per_bar)


def nearest_with_class(target, classes, low=0, high=127):
    best = None
    for p in range(low, high + 1):
        if p % 12 in classes and (best is None or abs(p - target) < abs(best - target)):
            best = p
    return best


def voicing(key, chord, bass_floor=36, mid_floor=55):
    """(bass note, close upper voicing above mid_floor)."""
    classes = key.chord_classes(chord)
    bass = bass_floor + (classes[0] - bass_floor) % 12
    upper = sorted(mid_floor + (c - mid_floor) % 12 for c in classes)
    return bass, upper


def broken(key, chord, bass_floor=36):
    """The rising shape a harp or a pianist's left hand rolls through: root, fifth, octave, tenth, colour."""
    classes = key.chord_classes(chord)
    root = bass_floor + (classes[0] - bass_floor) % 12
    fifth = root + (classes[2] - classes[0]) % 12
    third = root + 12 + (classes[1] - classes[0]) % 12
    top = root + 12 + (classes[3] - classes[0]) % 12 if len(classes) > 3 else fifth + 12
    if top <= third:
        top += 12
    return [root, fifth, root + 12, third, top]


ACCOMPANIMENT = {
    # name: (beats per bar, [(beat, length, index into the broken chord)])
    "arp4": (4, [(i * 0.5, 1.5, ix) for i, ix in enumerate([0, 1, 2, 3, 4, 3, 2, 1])]),
    "arp4_sparse": (4, [(0, 3, 0), (0.5, 2.5, 1), (1, 2, 3), (2, 2, 2), (2.5, 1.5, 4), (3, 1, 3)]),
    "arp3": (3, [(i * 0.5, 1.5, ix) for i, ix in enumerate([0, 1, 2, 3, 4, 3])]),
    "arp3_sparse": (3, [(0, 3, 0), (1, 2, 2), (1.5, 1.5, 3), (2, 1, 4)]),
    "walk4": (4, [(0, 1, 0), (1, 1, 2), (2, 1, 1), (3, 1, 3)]),
}


def accompany(key, chords, pattern, bass_floor=36, velocity=50, humanise=None):
    """chords: one list of (beat in bar, chord) per bar; the pattern's notes take the chord sounding at them."""
    per_bar, shape = ACCOMPANIMENT[pattern]
    notes = []
    for bar, changes in enumerate(chords):
        for beat, length, index in shape:
            chord = sounding(changes, beat)
            ends = next_change(changes, beat, per_bar)
            pitch = broken(key, chord, bass_floor)[index]
            vel = velocity + (8 if beat == 0 else 0) + jitter(humanise, 4)
            notes.append(Note(bar * per_bar + beat, min(length, ends - beat), pitch, vel))
    return notes


def pad(key, chords, per_bar, floor=52, velocity=45, bass=False):
    """Held chords (or just their roots, for a bass line), re-struck at each change."""
    notes = []
    for bar, changes in enumerate(chords):
        for i, (beat, chord) in enumerate(changes):
            ends = changes[i + 1][0] if i + 1 < len(changes) else per_bar
            low, upper = voicing(key, chord, bass_floor=floor, mid_floor=floor)
            for pitch in ([low] if bass else upper):
                notes.append(Note(bar * per_bar + beat, ends - beat, pitch, velocity))
    return notes


def waltz(key, chords, floor=40, velocity=46):
    """Bass on one, a soft chord on two and three."""
    notes = []
    for bar, changes in enumerate(chords):
        low, upper = voicing(key, sounding(changes, 0), bass_floor=floor, mid_floor=floor + 15)
        notes.append(Note(bar * 3, 1.8, low, velocity + 8))
        for beat in (1, 2):
            _, upper = voicing(key, sounding(changes, beat), bass_floor=floor, mid_floor=floor + 15)
            notes += [Note(bar * 3 + beat, 0.7, p, velocity - 6) for p in upper[:3]]
    return notes


def sounding(changes, beat):
    chord = changes[0][1]
    for at, c in changes:
        if at <= beat:
            chord = c
    return chord


def next_change(changes, beat, per_bar):
    later = [at for at, _ in changes if at > beat]
    return later[0] if later else per_bar + 4  # the last chord of the bar may ring over the bar line


def jitter(rng, amount):
    return 0 if rng is None else int(rng.integers(-amount, amount + 1))


def progression(text):
    """"I | vi | IV iv | V" -> per bar a list of (beat, Chord); a bar with two chords splits it in half,
    "V:3" in a bar starts that chord on beat 3."""
    bars = []
    for bar in text.split("|"):
        names = bar.split()
        changes = []
        for i, name in enumerate(names):
            at = None
            if ":" in name:
                name, at = name.split(":")
                at = float(at)
            changes.append((at, parse_chord(name)))
        bars.append(changes)
    return bars


def place_beats(bars, per_bar):
    out = []
    for changes in bars:
        n = len(changes)
        out.append([(at if at is not None else i * per_bar / n, c) for i, (at, c) in enumerate(changes)])
    return out


# Calm rhythms for one bar of melody: (beat, length). The last of a phrase is always long.
RHYTHMS = {
    4: [[(0, 1.5), (1.5, 0.5), (2, 2)], [(0, 1), (1, 1), (2, 2)], [(0, 2), (2, 1), (3, 1)],
        [(0, 1.5), (1.5, 0.5), (2, 1), (3, 1)], [(1, 1), (2, 1), (3, 1)], [(0, 3), (3, 1)],
        [(0.5, 0.5), (1, 1), (2, 2)]],
    3: [[(0, 2), (2, 1)], [(0, 1), (1, 1), (2, 1)], [(0, 1.5), (1.5, 0.5), (2, 1)], [(1, 1), (2, 1)],
        [(0, 1), (1, 2)]],
}
CADENCE_RHYTHMS = {4: [[(0, 4)], [(0, 3)], [(0, 1), (1, 3)]], 3: [[(0, 3)], [(0, 1), (1, 2)]]}


class MelodyWriter:
    """Writes four-bar phrases: chord tones on strong beats, steps between them, an arch in each phrase,
    and a long note on a chord tone to close it (the root when the phrase closes a section)."""

    def __init__(self, key, per_bar, rng, centre=4, span=(-3, 9), pentatonic=False):
        self.key, self.per_bar, self.rng = key, per_bar, rng
        self.centre, self.span, self.pentatonic = centre, span, pentatonic

    def allowed(self, degree):
        return not self.pentatonic or degree % 7 not in (3, 6)

    def chord_degrees(self, chord):
        classes = self.key.chord_classes(chord)
        lo, hi = self.span
        return [d for d in range(lo, hi + 1) if self.key.pitch(d) % 12 in classes and self.allowed(d)]

    def phrase(self, bars, close_on_root, lift=0):
        """bars: four bars of (beat, chord) changes. Returns [(bar, beat, length, degree)]."""
        out = []
        prev = self.centre + lift
        n = len(bars)
        for i, changes in enumerate(bars):
            last = i == n - 1
            pool = CADENCE_RHYTHMS if last else RHYTHMS
            rhythm = pool[self.per_bar][int(self.rng.integers(len(pool[self.per_bar])))]
            rising = i < n / 2
            for j, (beat, length) in enumerate(rhythm):
                chord = sounding(changes, beat)
                # long notes count as strong too: a held note off the chord sounds like a mistake, not a colour
                strong = beat in (0, self.per_bar / 2) or length >= 1.5 or (last and j == len(rhythm) - 1)
                prev = self.next_degree(prev, chord, strong, rising, last and j == len(rhythm) - 1,
                                        close_on_root, lift)
                out.append((i, beat, length, prev))
        return out

    def next_degree(self, prev, chord, strong, rising, closing, close_on_root, lift):
        direction = 1 if rising else -1
        if self.rng.random() < 0.25:
            direction = -direction
        target = prev + direction * int(self.rng.integers(1, 3))
        centre = self.centre + lift
        target = min(max(target, centre - 4), centre + 4)
        if closing:
            choices = [d for d in self.chord_degrees(chord) if not close_on_root or d % 7 == chord.degree % 7]
            return min(choices or self.chord_degrees(chord), key=lambda d: (abs(d - prev), d))
        if strong:
            return min(self.chord_degrees(chord), key=lambda d: (abs(d - target), -d * direction))
        step = prev + direction
        while not self.allowed(step):
            step += direction
        return step


def melody_notes(key, per_bar, lines, velocity=70, octave=0, humanise=None):
    """lines: (bar offset, [(bar, beat, length, degree)]) pairs."""
    notes = []
    for offset, line in lines:
        for bar, beat, length, degree in line:
            accent = 6 if beat == 0 else 0
            notes.append(Note((offset + bar) * per_bar + beat, length, key.pitch(degree) + 12 * octave,
                              velocity + accent + jitter(humanise, 5)))
    return notes


def write_midi(song, path, tail_beats=8):
    """One track per part on its own channel (9, the drums, is skipped), the tempo on the first."""
    mid = mido.MidiFile(ticks_per_beat=TICKS)
    conductor = mido.MidiTrack()
    conductor.append(mido.MetaMessage("time_signature", numerator=song.beats_per_bar, denominator=4))
    events = [(0, mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(song.bpm)))]
    events += [(int(b * TICKS), mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(t))) for b, t in song.tempo_changes]
    end_tick = int((song.bars * song.beats_per_bar + tail_beats) * TICKS)
    conductor += delta(events, end_tick)
    mid.tracks.append(conductor)
    for i, part in enumerate(song.parts):
        channel = i if i < 9 else i + 1
        track = mido.MidiTrack()
        events = [(0, mido.Message("program_change", channel=channel, program=part.program)),
                  (0, mido.Message("control_change", channel=channel, control=7, value=part.volume)),
                  (0, mido.Message("control_change", channel=channel, control=10, value=part.pan)),
                  (0, mido.Message("control_change", channel=channel, control=91, value=part.reverb)),
                  (0, mido.Message("control_change", channel=channel, control=93, value=0))]
        for note in part.notes:
            start = max(int(round(note.beat * TICKS)), 0)
            stop = start + max(int(round(note.length * TICKS)) - 10, 30)
            vel = int(np.clip(note.velocity, 1, 127))
            events.append((start, mido.Message("note_on", channel=channel, note=note.pitch, velocity=vel)))
            events.append((stop, mido.Message("note_off", channel=channel, note=note.pitch, velocity=0)))
        track += delta(events, end_tick)
        mid.tracks.append(track)
    mid.save(str(path))


def delta(events, end_tick):
    # note-offs sort before note-ons at the same tick, so a repeated note is struck again
    events = sorted(events, key=lambda e: (e[0], 0 if e[1].type == "note_off" else 1))
    out, now = [], 0
    for tick, msg in events:
        out.append(msg.copy(time=tick - now))
        now = tick
    out.append(mido.MetaMessage("end_of_track", time=max(end_tick - now, 0)))
    return out
