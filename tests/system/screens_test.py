"""Every developer screen opens, takes a monkey's taps, and gives way to a level."""

import subprocess
import zlib

from game import BUILD, Driver, GameTest, screen_options, share_of

TAPS = 40
# These are there to hold the player up, and only the game takes them away.
CURTAINS = {"saying", "waiting"}


class ScreensTest(GameTest):
    def test_every_screen(self):
        names = subprocess.check_output([BUILD / "tovanji-drive", "--dev", "--screen", "list"], text=True).split()
        self.assertIn("home", names)
        for name in share_of(names):
            with self.subTest(name):
                # A seed of its own, so that a new screen changes nothing for the others.
                driver = Driver(self.new_folder(), *screen_options(name), seed=zlib.crc32(name.encode()))
                leave = [] if name in CURTAINS else ["monkey-to-board"]
                driver.finish("await StartLoading", "await-gone StartLoading", f"monkey {TAPS}", *leave)
