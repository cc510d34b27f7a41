"""Setting the system clock earns nothing. libfaketime moves it for the game alone."""

import glob
import json
import os

from game import Driver, GameTest, screen_options

WAITING = "Play in"
OPEN_CHALLENGE = ("await LobbyHome", "tap UI/Challenge", "await StartChallengeBtn")


class ClockTest(GameTest):
    def setUp(self):
        self.data = self.new_folder()
        self.clock = self.new_folder() / "clock"

    def set_clock(self, time):
        staged = self.clock.with_suffix(".new")
        staged.write_text(time)
        os.replace(staged, self.clock)

    def start(self, *options):
        (library,) = glob.glob("/usr/lib/*/faketime/libfaketimeMT.so.1")
        return Driver(self.data, *options, now=None, env={
            "LD_PRELOAD": library,
            "FAKETIME_TIMESTAMP_FILE": str(self.clock),
            "FAKETIME_NO_CACHE": "1",
            "FAKETIME_DONT_FAKE_MONOTONIC": "1",
        })

    def play_button(self, driver, *commands):
        """What the challenge's play button reads after the commands."""
        nodes = driver.ask(*commands, "await-gone TransitionLoading", "wait 1.1", "tree StartChallengeBtn")
        return " ".join(node["text"] for node in nodes)

    def test_the_wait_for_challenge_plays_cannot_be_cut_short(self):
        self.set_clock("2027-01-05 09:00:00")
        driver = self.start(*screen_options("challenge-wait"))
        self.assertIn(WAITING, self.play_button(driver, "await StartChallengeBtn", "await-gone StartLoading"))
        for time in ("2026-12-20 09:00:00", "2027-01-07 09:00:00", "2027-02-01 09:00:00"):
            self.set_clock(time)
            self.assertIn(WAITING, self.play_button(driver, "pause", "resume", "tap BackBtn", *OPEN_CHALLENGE), time)
        driver.finish("crash")

        driver = self.start(*screen_options("home"))
        self.assertIn(WAITING, self.play_button(driver, *OPEN_CHALLENGE), "after a restart of the game")
        driver.finish()

        # After a boot of the machine the system clock is believed, which shows that the game saw the false one.
        prefs = self.data / "prefs.json"
        prefs.write_text(json.dumps(json.loads(prefs.read_text()) | {"clock_anchor": "another-boot 0 0"}))
        driver = self.start(*screen_options("challenge"))
        self.assertNotIn(WAITING, self.play_button(driver, "await StartChallengeBtn"))
        driver.finish()
