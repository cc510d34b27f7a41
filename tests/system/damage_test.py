"""Damaged files and a full disk give a game that starts, says so, and destroys nothing."""

import random
import resource
import shutil

from game import Driver, GameTest, saved_level

LEVEL = 26
PROGRESS = "gamedata/0/usercache.data"
INVENTORY = "gamedata/0/userasset.data"
DAMAGES = {
    "cut": lambda content: content[: len(content) // 2 | 1],
    "empty": lambda content: b"",
    "random": lambda content: random.Random(1).randbytes(len(content) or 64),
}


def files_of(data):
    return {str(path.relative_to(data)): path.read_bytes() for path in data.rglob("*") if path.is_file()}


def can_be_told_from_sound(name, damage):
    """The log and the reports are never read back, the update notice is free text, and an action log may be empty."""
    if name.startswith(("log.txt", "reports/")) or name.endswith("UpdateApp.json"):
        return False
    return not (name.startswith("operatelog/") and damage == "empty")


def limit_file_size(process, size):
    """Writes past the limit fail as they do on a full disk."""
    resource.prlimit(process, resource.RLIMIT_FSIZE, (size, resource.RLIM_INFINITY))


class DamageTest(GameTest):
    def setUp(self):
        self.save = self.save_at(LEVEL, "--set", 'remote_config.values={"challenge_unlock": 20}')
        self.files = files_of(self.save)
        self.assertLessEqual({PROGRESS, INVENTORY, "prefs.json", "notifications.json", "remote_config.json"}, set(self.files))

    def start_on_full_disk(self, data):
        # Python ignores SIGXFSZ, and the game inherits that.
        return Driver(data, "--allow-errors", preexec_fn=lambda: limit_file_size(0, 0), restore_signals=False)

    def check_damage(self, name, damage):
        data = shutil.copytree(self.save, self.new_folder() / "data")
        damaged = DAMAGES[damage](self.files[name])
        (data / name).write_bytes(damaged)

        level = 1 if name == PROGRESS else LEVEL
        self.assertEqual(Driver(data).finish("level", "play", "level"), [level, level + 1])
        self.assertEqual(saved_level(data), level + 1)
        if can_be_told_from_sound(name, damage):
            self.assertEqual((data / f"{name}.damaged-1").read_bytes(), damaged)
            self.assertIn(f"{name} cannot be read", (data / "log.txt").read_text(errors="replace"))

    def test_each_file_damaged(self):
        for name in self.files:
            for damage in DAMAGES:
                with self.subTest(name, damage=damage):
                    self.check_damage(name, damage)

    def test_full_disk_leaves_the_files_as_they_were(self):
        driver = self.start_on_full_disk(self.save)
        self.assertEqual(driver.finish("play", "play", "level"), [LEVEL + 2])
        self.assertRegex(driver.console, f"cannot write .*{PROGRESS}")
        self.assertEqual(files_of(self.save), self.files)

    def test_new_player_starts_on_a_full_disk(self):
        self.assertEqual(self.start_on_full_disk(self.new_folder()).finish("play 2", "level"), [3])

    def test_what_was_won_on_a_full_disk_is_saved_once_there_is_room(self):
        driver = self.start_on_full_disk(self.save)
        level = driver.ask("play 31", "wait 10", "level")
        limit_file_size(driver.process.pid, resource.RLIM_INFINITY)
        driver.finish()
        self.assertNotEqual(files_of(self.save)[INVENTORY], self.files.get(INVENTORY))
        self.assertEqual(saved_level(self.save), level)
