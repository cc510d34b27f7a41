"""Bakes ABC scores into levelled Ogg files."""

import re
import struct
import tempfile
from dataclasses import dataclass
from fractions import Fraction
from pathlib import Path

from common import BakeError, digest, in_parallel, installed, publish, recipe, run_tool, shown

_SOUND_FONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
_SAMPLE_RATE = 44100
_PEAK_CEILING_DB = -3
_LOOP_TAIL_SECONDS = 6
_FADED_SHARE = 0.4


@dataclass
class Score:
    path: Path
    text: str
    beats_per_minute: int
    seconds: float
    loops: bool
    level: float  # dB: of an effect's loudest moment, of music's average.
    reverb: float  # Per cent.


def read_score(path):
    text = path.read_text()

    def field(pattern, example):
        if not (match := re.search(pattern, text, re.MULTILINE)):
            raise BakeError(f"{shown(path)}: a line like '{example}' is missing or malformed")
        return match[1]

    words = field(r"^% bake:((?: +(?:seconds|bars|level|reverb)=-?\d+(?:\.\d+)?)+) *$", "% bake: seconds=1 level=-18")
    settings = {key: float(value) for key, value in (word.split("=") for word in words.split())}
    if ("seconds" in settings) == ("bars" in settings):
        raise BakeError(f"{shown(path)}: give either seconds (an effect) or bars (a loop)")
    tempo = int(field(r"^Q:1/4=([1-9]\d*)", "Q:1/4=120"))
    loops = "bars" in settings
    seconds = settings["bars"] * 4 * Fraction(field(r"^M:(\d+/[248])", "M:4/4")) * 60 / tempo if loops else settings["seconds"]
    return Score(path, text, tempo, seconds, loops, settings.get("level", -28 if loops else -17), settings.get("reverb", 35))


def _lengthened(midi, beats):
    """The MIDI file with a silent track of that length, since the synthesiser stops where the file does."""
    tracks, ticks_per_beat = struct.unpack_from(">2H", midi, 10)
    ticks = round(beats * ticks_per_beat)
    track = bytes([0x80 | ticks >> 21 & 0x7F, 0x80 | ticks >> 14 & 0x7F, 0x80 | ticks >> 7 & 0x7F, ticks & 0x7F]) + b"\xff\x2f\x00"
    return midi[:8] + struct.pack(">2H", 1, tracks + 1) + midi[12:] + b"MTrk" + struct.pack(">I", len(track)) + track


class _Rendering:
    """The stages from one score to its sound, each a file in a scratch folder."""

    def __init__(self, score, folder):
        self.score = score
        self.folder = Path(folder)
        self.origin = shown(score.path)

    def _sox(self, inputs, name, *effects):
        run_tool(["sox", "-R", *inputs, self.folder / name, *effects], self.origin)
        return self.folder / name

    def synthesise(self):
        midi, wave = self.folder / "score.mid", self.folder / "dry.wav"
        report = run_tool(["abc2midi", self.score.path, "-o", midi], self.origin).decode()
        faults = re.findall(r"^(?:Error|Warning).*", report, re.MULTILINE)
        # An effect's voices may end when they like; a loop's have to keep step.
        if faults := [fault for fault in faults if self.score.loops or "quarter notes long" not in fault]:
            raise BakeError(f"{self.origin}: {faults[0]}")
        seconds = self.score.seconds + (_LOOP_TAIL_SECONDS if self.score.loops else 1)
        midi.write_bytes(_lengthened(midi.read_bytes(), seconds * self.score.beats_per_minute / 60))
        run_tool(["fluidsynth", "-niq", "-R0", "-C0", "-g0.3", "-r", _SAMPLE_RATE, "-o", "synth.dynamic-sample-loading=1",
                  "-O", "float", "-F", wave, installed(_SOUND_FONT), midi], self.origin)
        room = ["reverb", self.score.reverb, 60, 80, 80, 12, -3] if self.score.reverb else []
        return self._sox([wave], "wet.wav", "highpass", 45, *room)

    def cut_effect(self, wave):
        """Starts with the first note, so that the sound answers a tap at once, and dies away on time."""
        seconds = self.score.seconds
        return self._sox([wave], "cut.wav", "norm", -6, "silence", 1, "1s", "-60d", "fade", "h", 0.001, seconds,
                         seconds * _FADED_SHARE)

    def close_loop(self, wave):
        """Lays what rings on past the last bar over the first, as a second round would sound."""
        end = f"{round(self.score.seconds * _SAMPLE_RATE)}s"
        body, tail = self._sox([wave], "body.wav", "trim", 0, end), self._sox([wave], "tail.wav", "trim", end)
        return self._sox(["-m", body, tail], "loop.wav", "trim", 0, end)

    def level(self, wave):
        # The meter ignores its first quarter of a second, which is all there is of a click.
        report = run_tool(["sox", wave, "-n", "pad", 0.3, "stats"], self.origin, output="stderr").decode()
        figures = dict(re.findall(r"^(.+) dB +(-?\d+\.\d+)", report, re.MULTILINE))
        if "Pk lev" not in figures:
            raise BakeError(f"{self.origin}: the score is silent")
        loudness = float(figures["RMS lev" if self.score.loops else "RMS Pk"])
        gain = min(self.score.level - loudness, _PEAK_CEILING_DB - float(figures["Pk lev"]))
        return self._sox([wave, "-C", 5], "sound.ogg", "gain", gain)


def _render(score):
    with tempfile.TemporaryDirectory() as folder:
        rendering = _Rendering(score, folder)
        wave = rendering.synthesise()
        return rendering.level(rendering.close_loop(wave) if score.loops else rendering.cut_effect(wave)).read_bytes()


def bake_audio(folder, output, cache):
    scores = {}
    for path in sorted(folder.rglob("*.abc")):
        name = f"{path.stem}.ogg"
        if name in scores:
            raise BakeError(f"{shown(path)}: the name '{path.stem}' is already used by {shown(scores[name].path)}")
        scores[name] = read_score(path)
    method = recipe("audio")
    files = in_parallel(lambda score: cache.get(f"{digest(method, score.text)}.ogg", lambda: _render(score)), scores.values())
    publish(output / "audio", dict(zip(scores, files)))
