"""Short synthesised tunes. Music is WAV data too, whatever its name says: players go by the content."""

import io
import math
import re
import wave
from array import array
from functools import partial
from pathlib import Path

from ..errors import unknown
from ..fields import REQUIRED, Fields, number, text
from ..pack import digest_of
from . import kind

SAMPLE_RATE = 22050
CODE = digest_of(Path(__file__).read_bytes())
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# Notes, and seconds a note.
TUNES = {
    "click": ("A5", 0.05), "open": ("E5 A5", 0.07), "close": ("A5 E5", 0.07), "page": ("D5 F5", 0.04),
    "coin": ("B5 E6 -", 0.08), "notify": ("G5 C6 -", 0.12), "success": ("C5 E5 G5 C6 -", 0.09),
    "fail": ("E4 Eb4 C4 -", 0.14), "hit": ("G2 C2", 0.05), "magic": ("C5 G5 D6 A5 E6 B6 -", 0.05),
    "fanfare": ("G4 C5 E5 G5 - E5 G5 - - -", 0.14), "lament": ("A4 - G4 - F4 - E4 - - -", 0.2),
    "calm": ("C4 G4 E5 G4 A3 E4 C5 E4 F3 C4 A4 C4 G3 D4 B4 D4", 0.42),
    "march": ("A3 A3 E4 A3 C4 A3 E4 G4 F3 F3 C4 F3 G3 G3 D4 B3", 0.22),
}


def _frequency(note):
    if not (parts := re.fullmatch(r"([A-G])([#b]?)([1-7])", note)):
        raise unknown("tune or note", note, TUNES)
    key = 12 * (int(parts[3]) + 1) + SEMITONES[parts[1]] + {"": 0, "#": 1, "b": -1}[parts[2]]
    return 440 * 2 ** ((key - 69) / 12)


def _read_notes(notes, beat):
    """Answers (frequency, seconds) pairs; a dash holds the note before it."""
    tones = []
    for note in notes.split():
        if note == "-" and tones:
            tones[-1] = (tones[-1][0], tones[-1][1] + beat)
        else:
            tones.append((_frequency(note), beat))
    return tones


def _pluck(frequency, seconds):
    count = round(seconds * SAMPLE_RATE)
    for index in range(count):
        phase = math.tau * frequency * index / SAMPLE_RATE
        loudness = min(index / 60, 1) * (1 - index / count) ** 2
        yield round(7000 * loudness * (math.sin(phase) + 0.3 * math.sin(2 * phase)))


def _synthesise(tones):
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((1, 2, SAMPLE_RATE, 0, "NONE", ""))
        for tone in tones:
            file.writeframes(array("h", _pluck(*tone)).tobytes())
    return data.getvalue()


@kind("music", "sound/background/", (".mp3",))
@kind("sound", "sound/effect/", (".wav",))
def build_sound(pack, definition):
    if isinstance(definition.body, str):
        tones = _read_notes(*TUNES.get(definition.body, (definition.body, 0.1)))
    else:
        with Fields(definition.body) as fields:
            tones = _read_notes(fields.get("notes", text, REQUIRED), fields.get("beat", number, 0.1))
    pack.add_lazily(definition.path, (tones, CODE), partial(_synthesise, tones))
