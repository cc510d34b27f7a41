"""The real window, on a display of its own, takes real mouse clicks and saves when it is told to end."""

import json
import os
import shutil
import subprocess
import time

from game import BUILD, Driver, GameTest, saved_level

DESIGN_WIDTH = 720
PATIENCE_SECONDS = 400


def centre(node):
    x, y, width, height = node["rect"]
    return x + width / 2, y + height / 2


class WindowTest(GameTest):
    def setUp(self):
        self.data = self.new_folder()
        # Small, as it is drawn without a graphics card. Xvfb picks a free display and names it once it is ready.
        server = self.spawn(["Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp", "-noreset"],
                            stdout=subprocess.PIPE, text=True)
        display = f":{server.stdout.readline().strip()}"
        self.env = os.environ | {"DISPLAY": display, "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
        # The desktop's libraries keep memory to the end. The game's own leaks show in the driver's runs.
        self.env["ASAN_OPTIONS"] = "detect_leaks=0"

    def spawn(self, arguments, **popen):
        process = self.enterContext(subprocess.Popen(arguments, **popen))
        self.addCleanup(process.terminate)
        return process

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.env, stdout=subprocess.PIPE, text=True).stdout

    def repeat_until(self, condition, action=lambda: None):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (result := condition()):
            self.assertIsNone(self.game.poll(), "the game has ended")
            self.assertLess(time.monotonic(), deadline, "the game does not get on")
            action()
            time.sleep(0.1)
        return result

    def click(self, *points):
        geometry = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", self.window).split())
        scale = int(geometry["WIDTH"]) / DESIGN_WIDTH
        for x, y in points:
            self.xdotool("mousemove", "--window", self.window, round(x * scale), round(y * scale), "click", 1)

    def rehearse(self):
        """Where the consent button and the tiles of level 1 are."""
        driver = Driver(self.new_folder())
        accept = centre(driver.ask("await SingleButton", "wait 1", "tree SingleButton")[0])
        board = driver.ask("tap SingleButton", "await GuidePlayRoot", "wait 2", "tree Transform_TilePar")
        driver.finish()
        return accept, [centre(node) for node in board if node["path"].rsplit("/", 1)[1].isdigit()]

    def has_begun_a_level(self):
        prefs = self.data / "prefs.json"
        return prefs.exists() and "key_game_guide_level1" in json.loads(prefs.read_text())

    def level_on_disk(self):
        copy = self.new_folder()
        if (self.data / "gamedata").exists():
            shutil.copytree(self.data / "gamedata", copy / "gamedata", ignore=shutil.ignore_patterns("*.tmp"))
        return saved_level(copy) if (copy / "gamedata/0/usercache.data").exists() else 1

    def test_level_one_by_mouse_and_sigterm(self):
        accept, tiles = self.rehearse()
        self.game = self.spawn([BUILD / "tovanji", "--data-dir", self.data], env=self.env)
        self.window = self.repeat_until(lambda: self.xdotool("search", "--onlyvisible", "--name", "^Tovanji$").strip())

        self.repeat_until(self.has_begun_a_level, lambda: self.click(accept))
        # With three faces the bar cannot fill, so any order wins.
        self.repeat_until(lambda: self.level_on_disk() > 1, lambda: self.click(*tiles))

        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE_SECONDS), 0)
        self.assertIn("key_local_outgametime", json.loads((self.data / "prefs.json").read_text()), "written only on quit")
        self.assertNotIn("[error]", (self.data / "log.txt").read_text())
        self.assertEqual(saved_level(self.data), 2)
