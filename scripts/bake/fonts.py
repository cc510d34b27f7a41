"""The game's typefaces, for the game and for `<text>` in drawings."""

import os
import struct
import zlib
from pathlib import Path

from common import PACKAGES, digest, installed, publish

_MAIN_FONT = PACKAGES / "@fontsource/fredoka/files/fredoka-latin-600-normal.woff"
_FALLBACK_FONT = Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")


def bake_fonts(output):
    publish(output / "fonts", {"main.woff": installed(_MAIN_FONT), "fallback.ttc": installed(_FALLBACK_FONT)})


def _unpack_woff(woff):
    """The plain font inside a WOFF file, which the SVG renderer cannot open."""
    flavour, count = struct.unpack_from(">4x4s4xH", woff)
    power = count.bit_length() - 1
    header = struct.pack(">4s4H", flavour, count, 16 << power, power, 16 * count - (16 << power))
    tables = b""
    for index in range(count):
        tag, offset, stored, length, checksum = struct.unpack_from(">4s4I", woff, 44 + 20 * index)
        table = woff[offset:offset + stored]
        header += struct.pack(">4s3I", tag, checksum, 12 + 16 * count + len(tables), length)
        tables += (zlib.decompress(table) if stored < length else table) + bytes(-length % 4)
    return header + tables


def renderer_environment(cache):
    """An environment in which the main font is the only one, so a drawing is the same on every machine."""
    woff = installed(_MAIN_FONT).read_bytes()
    font = cache.get(f"{digest(woff)}/main.ttf", lambda: _unpack_woff(woff))
    text = f"<fontconfig><dir>{font.parent}</dir><cachedir>{cache.folder}/fontconfig</cachedir></fontconfig>"
    return {**os.environ, "FONTCONFIG_FILE": str(cache.get(f"{digest(text)}.conf", text.encode)), "RAYON_NUM_THREADS": "1"}
