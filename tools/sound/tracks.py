"""The pieces. Each is a Song built from a key, a tempo, a progression and a melody over a few GM instruments."""
from dataclasses import dataclass

import numpy as np

from music import (Key, MelodyWriter, Note, Part, Song, accompany, melody_notes, pad, place_beats, progression,
                   waltz)

# General MIDI programs (zero-based)
PIANO, E_PIANO, CELESTA, GLOCKEN, MUSIC_BOX, VIBES, MARIMBA = 0, 4, 8, 9, 10, 11, 12
NYLON, ACOUSTIC_BASS, FRETLESS, CELLO, PIZZICATO, HARP = 24, 32, 35, 42, 45, 46
STRINGS, SLOW_STRINGS, CHOIR, OBOE, CLARINET, FLUTE, RECORDER = 48, 49, 52, 68, 71, 73, 74
PAN_FLUTE, SHAKUHACHI, OCARINA, NEW_AGE_PAD, WARM_PAD, HALO_PAD, KOTO, KALIMBA = 75, 77, 79, 88, 89, 94, 107, 108

# The town's theme, F major: (beat, length, degree) per bar; degree 0 is the key's first note.
TOWN_THEME = [
    [(0, 1.5, 4), (1.5, 0.5, 3), (2, 2, 2)], [(0, 1.5, 5), (1.5, 0.5, 4), (2, 2, 2)],
    [(0, 1.5, 3), (1.5, 0.5, 5), (2, 2, 4)], [(0, 3, 1), (3, 1, 2)],
    [(0, 1.5, 4), (1.5, 0.5, 3), (2, 2, 2)], [(0, 1.5, 5), (1.5, 0.5, 4), (2, 2, 2)],
    [(0, 1.5, 3), (1.5, 0.5, 4), (2, 2, 5)], [(0, 1, 4), (1, 1, 3), (2, 2, 1)],
    [(0, 1.5, 7), (1.5, 0.5, 8), (2, 2, 9)], [(0, 1.5, 8), (1.5, 0.5, 7), (2, 2, 6)],
    [(0, 1.5, 6), (1.5, 0.5, 4), (2, 2, 2)], [(0, 3, 5), (3, 1, 4)],
    [(0, 1.5, 4), (1.5, 0.5, 3), (2, 2, 2)], [(0, 1.5, 5), (1.5, 0.5, 4), (2, 2, 2)],
    [(0, 1, 3), (1, 1, 2), (2, 2, 1)], [(0, 4, 0)],
]
TOWN_CHORDS = "I9 | vi7 | IV9 | Vsus4 V | I9 | vi7 | ii7 | V | IV9 | V | iii7 | vi7 | I9 | vi7 | ii7 | IV iv"


@dataclass
class Voice:
    program: int
    volume: int = 100
    pan: int = 64
    reverb: int = 70
    velocity: int = 60


@dataclass
class Piece:
    """What a track is made of; compose() turns it into a Song."""
    seed: int
    tonic: int
    bpm: float
    per_bar: int
    chords: str
    lead: Voice
    form: str = "A A2 B A2"  # four bars a section; "-" is a section without melody
    theme: list = None  # a written melody in place of the generated one
    accompaniment: tuple = None  # (Voice, pattern name or "waltz")
    pad: Voice = None
    bass: Voice = None
    bell: Voice = None  # rings the top of the chord at the start of every other bar
    lead_octave: int = 0
    centre: int = 4
    pentatonic: bool = False


def lead_lines(piece, key, bars, rng):
    if piece.theme is not None:
        return [(0, [(i, b, l, d) for i, bar in enumerate(piece.theme) for b, l, d in bar])]
    writer = MelodyWriter(key, piece.per_bar, rng, centre=piece.centre, pentatonic=piece.pentatonic)
    phrases, lines = {}, []
    for section, token in enumerate(piece.form.split()):
        chords = bars[section * 4:section * 4 + 4]
        if token == "-":
            continue
        letter = token[0]
        lift = 2 if letter == "B" else 0
        if letter not in phrases:
            phrases[letter] = writer.phrase(chords, close_on_root=False, lift=lift)
        line = phrases[letter]
        if token.endswith("2"):
            close = writer.phrase(chords[3:], close_on_root=True, lift=lift)
            line = [n for n in line if n[0] < 3] + [(3, b, l, d) for _, b, l, d in close]
        lines.append((section * 4, line))
    return lines


def compose(piece):
    rng = np.random.default_rng(piece.seed)
    key = Key(piece.tonic)
    bars = place_beats(progression(piece.chords), piece.per_bar)
    song = Song(piece.bpm, piece.per_bar, len(bars))
    lead = piece.lead
    notes = melody_notes(key, piece.per_bar, lead_lines(piece, key, bars, rng), velocity=lead.velocity,
                         octave=piece.lead_octave, humanise=rng)
    song.parts.append(Part(lead.program, lead.volume, lead.pan, lead.reverb, notes))
    if piece.accompaniment:
        voice, pattern = piece.accompaniment
        if pattern == "waltz":
            notes = waltz(key, bars, velocity=voice.velocity)
        else:
            notes = accompany(key, bars, pattern, velocity=voice.velocity, humanise=rng)
        song.parts.append(Part(voice.program, voice.volume, voice.pan, voice.reverb, notes))
    if piece.pad:
        v = piece.pad
        song.parts.append(Part(v.program, v.volume, v.pan, v.reverb, pad(key, bars, piece.per_bar, 52, v.velocity)))
    if piece.bass:
        v = piece.bass
        notes = pad(key, bars, piece.per_bar, 33, v.velocity, bass=True)
        song.parts.append(Part(v.program, v.volume, v.pan, v.reverb, notes))
    if piece.bell:
        v = piece.bell
        notes = []
        for i in range(0, len(bars), 2):
            top = pad_top(key, bars[i][0][1])
            notes.append(Note(i * piece.per_bar + 0.5, 2, top, v.velocity + int(rng.integers(-4, 5))))
        song.parts.append(Part(v.program, v.volume, v.pan, v.reverb, notes))
    return song


def pad_top(key, chord):
    """The chord's colour tone (or fifth) in the octave above middle E."""
    return 76 + (key.chord_classes(chord)[-1] - 76) % 12


def piece_town():
    return Piece(1, 65, 72, 4, TOWN_CHORDS, Voice(PIANO, 100, 60, 70, 62), theme=TOWN_THEME,
                 accompaniment=(Voice(PIANO, 80, 68, 70, 40), "arp4"), pad=Voice(WARM_PAD, 58, 64, 90, 40),
                 bass=Voice(FRETLESS, 62, 64, 40, 50), bell=Voice(CELESTA, 48, 84, 100, 44))


PIECES = {
    "Main": piece_town,
    # woodier: harp rolling in three, flute singing, nylon guitar underneath
    "Forest": lambda: Piece(2, 67, 76, 3, "I | IV9 | vi7 | V | I | IV9 | ii7 | V | vi | IV | I | V | IV9 | iv | "
                            "Isus2 | V", Voice(FLUTE, 82, 58, 70, 64), "A A2 B A2",
                            accompaniment=(Voice(HARP, 92, 70, 70, 50), "arp3"),
                            pad=Voice(SLOW_STRINGS, 50, 64, 90, 38), bass=Voice(NYLON, 70, 50, 50, 52), centre=5),
    # warm and close: electric piano over cello and a warm pad, slow
    "Home": lambda: Piece(3, 60, 64, 4, "I9 | iii7 | IV9 | I | vi7 | ii7 | IV | Vsus4 V | I9 | IV9 | iv | I",
                          Voice(E_PIANO, 96, 64, 60, 60), "A - A2", lead_octave=1,
                          accompaniment=(Voice(PIANO, 70, 64, 60, 38), "arp4_sparse"),
                          pad=Voice(WARM_PAD, 60, 64, 80, 42), bass=Voice(CELLO, 56, 56, 50, 46)),
    # the bakery: a warm waltz, clarinet over piano
    "Bakery": lambda: Piece(4, 70, 80, 3, "I | vi | IV | V | I | vi | ii | V | IV | iv | I | V | I | vi | ii | V",
                            Voice(CLARINET, 84, 60, 60, 62), "A A2 B A2", accompaniment=(Voice(PIANO, 84, 68, 60, 46),
                                                                                         "waltz"),
                            bass=Voice(ACOUSTIC_BASS, 70, 64, 30, 54), pad=Voice(WARM_PAD, 40, 64, 80, 34)),
    # the grocer: marimba and pizzicato, a little more step in it
    "Grocer": lambda: Piece(5, 72, 78, 4, "I | IV | ii7 | V | I | IV | ii7 | V | vi | IV | Vsus4 V | I",
                            Voice(MARIMBA, 100, 64, 50, 70), "A B A2",
                            accompaniment=(Voice(PIZZICATO, 86, 70, 50, 54), "walk4"),
                            bass=Voice(ACOUSTIC_BASS, 70, 64, 30, 54), pad=Voice(STRINGS, 40, 64, 80, 32)),
    # accessories: vibraphone over electric piano, major sevenths
    "AccessoryShop": lambda: Piece(6, 63, 70, 4, "I7 | vi7 | ii7 | V7 | I7 | vi7 | IV7 | iv | iii7 | vi7 | ii7 | V",
                                   Voice(VIBES, 96, 60, 70, 62), "A A2 B",
                                   accompaniment=(Voice(E_PIANO, 78, 68, 70, 44), "arp4_sparse"),
                                   bass=Voice(FRETLESS, 64, 64, 40, 50), pad=Voice(HALO_PAD, 40, 64, 90, 34)),
    # paper and pencils: nylon guitar picking, a recorder
    "Stationer": lambda: Piece(7, 62, 72, 4, "I | V | vi | IV | I | V | IV | I | ii7 | V | IV9 | Vsus4",
                               Voice(RECORDER, 78, 58, 60, 60), "A A2 B",
                               accompaniment=(Voice(NYLON, 96, 70, 50, 52), "arp4"),
                               pad=Voice(SLOW_STRINGS, 42, 64, 80, 32)),
    # flowers: a music box in three over soft strings
    "FlowerStall": lambda: Piece(8, 64, 76, 3, "I | iii | IV | I | vi | ii | IV | V | I | iii | IV | iv | "
                                 "I | vi | ii | V", Voice(MUSIC_BOX, 92, 64, 70, 64), "A A2 B A2",
                                 accompaniment=(Voice(HARP, 72, 70, 70, 40), "arp3_sparse"),
                                 pad=Voice(STRINGS, 46, 64, 90, 34), lead_octave=1),
    # the pharmacy: clean celesta over a quiet string pad, nothing more
    "Pharmacy": lambda: Piece(9, 60, 70, 4, "I | IV | vi | V | I | IV | ii | V | IV | I | ii7 | V",
                              Voice(CELESTA, 96, 64, 60, 66), "A A2 B",
                              accompaniment=(Voice(CELESTA, 62, 72, 60, 40), "arp4_sparse"),
                              pad=Voice(SLOW_STRINGS, 54, 64, 80, 36), lead_octave=1),
    # the tea shop: pentatonic, koto and shakuhachi
    "TeaShop": lambda: Piece(10, 62, 66, 4, "Isus2 | vi7 | IVsus2 | Isus2 | vi7 | ii7 | IVsus2 | Vsus4 | Isus2 | "
                             "vi7 | IVsus2 | Isus2", Voice(SHAKUHACHI, 80, 58, 80, 60), "A - A2",
                             accompaniment=(Voice(KOTO, 90, 72, 70, 52), "arp4_sparse"),
                             pad=Voice(NEW_AGE_PAD, 40, 64, 90, 32), pentatonic=True),
}


def dead(seed, tonic, lead, under, line):
    """A short resigned phrase over IV, iv and home, ringing out."""
    key = Key(tonic)
    bars = place_beats(progression("IV9 | iv | I9"), 4)
    song = Song(60, 4, 3)
    rng = np.random.default_rng(seed)
    song.parts.append(Part(lead, 96, 60, 80, melody_notes(key, 4, [(0, line)], velocity=58, humanise=rng)))
    song.parts.append(Part(under, 70, 68, 80, accompany(key, bars, "arp4_sparse", velocity=38, humanise=rng)))
    song.parts.append(Part(SLOW_STRINGS, 50, 64, 90, pad(key, bars, 4, 52, 34)))
    return song


DEAD_LINE = [(0, 0, 1, 5), (0, 1, 1, 4), (0, 2, 2, 3), (1, 0, 1.5, 3), (1, 1.5, 0.5, 2), (1, 2, 2, 1),
             (2, 0, 4, 0)]
DEAD = {
    "Dead1": lambda: dead(11, 65, PIANO, PIANO, DEAD_LINE),
    "Dead2": lambda: dead(12, 67, FLUTE, HARP, DEAD_LINE),
    "Dead3": lambda: dead(13, 72, CELESTA, MUSIC_BOX, DEAD_LINE),
}


def ending():
    """The town theme a tone higher, in G: the piano alone at first, strings joining it an octave up for the
    second half, then a cadence that stays home, slowing into a long bright chord."""
    key, per_bar, intro = Key(67), 4, 1
    theme = [(i, b, l, d) for i, bar in enumerate(TOWN_THEME) for b, l, d in bar]
    second_half = [(i - 8, b, l, d) for i, b, l, d in theme if i >= 8]
    coda_line = [(0, 0, 2, 5), (0, 2, 2, 4), (1, 0, 2, 3), (1, 2, 2, 1), (2, 0, 8, 2)]
    chords = place_beats(progression("I9 | " + TOWN_CHORDS.replace("IV iv", "IV V") + " | IV9 | Vsus4 V | I9 | I9"),
                         per_bar)
    song = Song(72, per_bar, len(chords))
    rng = np.random.default_rng(31)
    lead = melody_notes(key, per_bar, [(intro, theme), (intro + 16, coda_line)], velocity=62, humanise=rng)
    strings = melody_notes(key, per_bar, [(intro + 8, second_half), (intro + 16, coda_line)], velocity=54, octave=1)
    song.parts.append(Part(PIANO, 100, 60, 70, lead))
    song.parts.append(Part(PIANO, 80, 68, 70, accompany(key, chords[:-2], "arp4", velocity=42, humanise=rng)))
    song.parts.append(Part(STRINGS, 54, 56, 90, strings))
    song.parts.append(Part(WARM_PAD, 58, 64, 90, pad(key, chords, per_bar, 52, 40)))
    song.parts.append(Part(FRETLESS, 62, 64, 40, pad(key, chords, per_bar, 33, 50, bass=True)))
    song.parts.append(Part(CELESTA, 50, 84, 100, [Note((len(chords) - 2) * per_bar + 0.5 * i, 4, p, 44)
                                                  for i, p in enumerate((74, 79, 83, 86))]))
    coda = (intro + 16) * per_bar
    song.tempo_changes = [(coda, 68), (coda + 4, 62), (coda + 8, 54)]
    return song


def twice(chords):
    return chords + " | " + chords

# The landscapes of the walk home: each a loop of music laid over its ambience (see ambience.py).
LANDSCAPES = {
    "Sea": lambda: Piece(21, 62, 66, 3, twice("I9 | IV9 | vi7 | V | I9 | IV9 | ii7 | Vsus4"), Voice(HARP, 84, 56, 90, 54),
                         "A A2 B A2", pad=Voice(WARM_PAD, 52, 64, 100, 36), centre=5),
    "Desert": lambda: Piece(22, 62, 66, 4, twice("vi | vi | IV9 | V | vi | iii | IV9 | iv"), Voice(PAN_FLUTE, 80, 60, 90, 56),
                            "A A2 B A2", pad=Voice(NEW_AGE_PAD, 44, 64, 100, 32), pentatonic=True, centre=3),
    "Mountain": lambda: Piece(23, 67, 64, 4, twice("I9 | V | IV9 | I | vi7 | IV9 | ii7 | Vsus4"),
                              Voice(OCARINA, 76, 56, 90, 56), "A A2 B A2", pad=Voice(SLOW_STRINGS, 52, 64, 100, 34),
                              bass=Voice(CELLO, 44, 64, 60, 40)),
    "Rainforest": lambda: Piece(24, 65, 72, 4, twice("I | vi7 | IV9 | V | I | vi7 | ii7 | V"),
                                Voice(KALIMBA, 96, 60, 70, 62), "A A2 B A2",
                                accompaniment=(Voice(MARIMBA, 66, 70, 70, 40), "arp4_sparse"),
                                pad=Voice(HALO_PAD, 40, 64, 100, 30)),
}
