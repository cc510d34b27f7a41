"""A game that is killed, again and again on one profile, keeps every level that was won."""

import random
import signal
import time

from game import Driver, GameTest, saved_level, share_of

# Far enough from the last level for all that is won between the kills.
PROFILES = (1, 18, 60, 200)
KILLS_A_PROFILE = 50
# A new player has to consent before the persistent nodes come.
START = ("play-until KeepAliveObj/Others", "level")
# Each answer is the level that follows a win whose dialog has been seen.
WIN = ("play", "level")
MOST_WRITE_STEPS = 250


class KillTest(GameTest):
    def kill_repeatedly(self, play_until_killed):
        for level in share_of(PROFILES):
            data = self.save_at(level)
            chance = random.Random(level)
            first_level = level
            for kill in range(KILLS_A_PROFILE):
                offered, *after_wins = play_until_killed(data, chance, kill) or [level]
                self.assertGreaterEqual(offered, level, f"before kill {kill} from level {first_level}")
                level = max([offered, *after_wins])
            self.assertGreaterEqual(saved_level(data), level)
            self.assertGreater(level, first_level, "no level was won between the kills")
            self.assertEqual(list(data.rglob("*.damaged*")), [])

    def test_at_random_moments(self):
        def play_until_killed(data, chance, seed):
            started = time.monotonic()
            driver = Driver(data, seed=seed)
            levels = [driver.ask(*START)]
            if chance.random() < 0.2:
                levels.append(driver.ask(*WIN))
            print(*WIN * 2, sep="\n", file=driver.process.stdin, flush=True)
            # Measured in what has just been done, so that a slow machine is killed in the same places.
            time.sleep(chance.uniform(0, 2) * min(time.monotonic() - started, 1))
            driver.process.kill()
            return levels + driver.finish(exit_codes=[-signal.SIGKILL])

        self.kill_repeatedly(play_until_killed)

    def test_in_the_middle_of_writes(self):
        def play_until_killed(data, chance, seed):
            driver = Driver(data, "--kill-at-write", chance.randint(1, MOST_WRITE_STEPS), seed=seed)
            return driver.finish(*START, *WIN * MOST_WRITE_STEPS, exit_codes=[-signal.SIGKILL])

        self.kill_repeatedly(play_until_killed)
