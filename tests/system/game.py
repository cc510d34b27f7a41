"""Runs the built programs from outside, as the tests of this folder do. CTest names the build in TOVANJI_BUILD."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(os.environ.get("TOVANJI_BUILD", ROOT / "build/release")).resolve()
MONDAY = "2027-01-04T09:00"


def share_of(items):
    """This process's share of the items: with TOVANJI_SHARD=2/4, every fourth from the second on."""
    number, count = map(int, os.environ.get("TOVANJI_SHARD", "1/1").split("/"))
    return list(items)[number - 1 :: count]


def screen_options(screen, level=0):
    return ["--dev", "--screen", screen, "--set", f"dev.level={level}"]


class Driver:
    """One run of tovanji-drive. Without `now` it runs on the system's clock."""

    def __init__(self, data, *options, seed=1, now=MONDAY, env=None, **popen):
        clock = ["--now", now] if now else ["--real-time"]
        self.arguments = [str(word) for word in (BUILD / "tovanji-drive", "--data-dir", data, "--seed", seed, *clock, *options)]
        self.process = subprocess.Popen(
            self.arguments, cwd=ROOT, env=os.environ | {"TZ": "UTC"} | (env or {}), text=True, errors="replace",
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **popen)
        self.console = ""

    def ask(self, *commands):
        """Runs the commands, of which the last must answer, and returns that answer."""
        print(*commands, sep="\n", file=self.process.stdin, flush=True)
        answer = self.process.stdout.readline()
        if not answer:
            self.finish()
            raise AssertionError(f"the game quit during {commands}")
        return json.loads(answer)

    def finish(self, *commands, exit_codes=(0,)):
        """Runs the commands, quits, and returns their answers."""
        answers, self.console = self.process.communicate("".join(f"{command}\n" for command in commands))
        if self.process.returncode not in exit_codes:
            raise AssertionError(f"{' '.join(self.arguments)}\nended with {self.process.returncode}:\n{self.console}")
        return [json.loads(answer) for answer in answers.splitlines()]


def saved_level(data):
    """The level that a start on this data folder offers."""
    return Driver(data).finish("level")[0]


class GameTest(unittest.TestCase):
    def new_folder(self):
        return Path(self.enterContext(tempfile.TemporaryDirectory()))

    def save_at(self, level, *options):
        """The data folder of a player who has just won the level below."""
        data = self.new_folder()
        if level > 1:
            Driver(data, *screen_options("level", level - 1), *options).finish(f"play {level - 1}")
        return data
