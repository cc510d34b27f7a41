"""Monkeys on several saves and settings. TOVANJI_SEED and TOVANJI_TAPS make other and longer runs by hand."""

import itertools
import os
import socket

from game import Driver, GameTest, share_of

SEED = int(os.environ.get("TOVANJI_SEED", 1))
TAPS = int(os.environ.get("TOVANJI_TAPS", 600))
LEVELS = (1, 25, 310)
SITTINGS = ("2027-01-04T10:00", "2028-01-04T10:00", "2029-01-04T10:00")


def set_all(settings):
    return [word for key, value in settings.items() for word in ("--set", f"{key}={value}")]


class MonkeyTest(GameTest):
    def all_services(self):
        """Ads, the store, and servers that take a connection and never answer."""
        port = self.enterContext(socket.create_server(("127.0.0.1", 0))).getsockname()[1]
        return ["--settings", "content/ads_and_store.json"] + set_all({
            "ads.consent": "form",
            "server.host": "127.0.0.1",
            "server.assist_port": port,
            "server.ai_port": port,
            "web.data_center_host": f"http://127.0.0.1:{port}",
        })

    def test_no_crash_and_no_dead_end(self):
        services = self.all_services()
        settings = {"default": [], "services": services, "offline": services + set_all({"device.network": "none"})}
        for number, (level, name) in share_of(enumerate(itertools.product(LEVELS, settings))):
            with self.subTest(level=level, settings=name):
                data = self.save_at(level)
                seed = SEED * 100 + number * 2
                # The first sitting ends wherever the monkey is.
                Driver(data, *settings[name], seed=seed, now=SITTINGS[0]).finish(f"monkey {TAPS}")
                Driver(data, *settings[name], seed=seed + 1, now=SITTINGS[1]).finish(f"monkey {TAPS}", "monkey-to-board")
                Driver(data, now=SITTINGS[2]).finish("play")
