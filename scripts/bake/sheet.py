"""Contact sheets, for looking at sprites without starting the game."""

import math
from fnmatch import fnmatch

from PIL import Image, ImageDraw

from art import draw_all
from common import BakeError
from expand import expand
from sources import SpriteSource, read_sources

_SHEET_WIDTH = 1600
_CAPTION_HEIGHT = 26
_GAP = 8
_ICON_PREFIX = "icon:"


def _select(sprites, patterns):
    """The sprites whose name or atlas matches a pattern; `icon:NAME` stands for an icon of the set."""
    for pattern in patterns:
        if pattern.startswith(_ICON_PREFIX):
            icon = pattern.removeprefix(_ICON_PREFIX)
            yield SpriteSource(icon, "", "icon", {"icon": icon}, pattern)
        else:
            yield from (s for s in sprites.values() if fnmatch(s.name, pattern) or s.atlas == pattern)


def write_sheet(folder, patterns, target, cell, background, cache):
    drawings, sprites = read_sources(folder)
    pictures = {sprite.name: expand(sprite, drawings) for sprite in _select(sprites, patterns)}
    if not pictures:
        raise BakeError(f"no sprite matches {' '.join(patterns)}")
    images = {name: Image.open(file).convert("RGBA") for name, file in draw_all(pictures, cache).items()}
    for image in images.values():
        image.thumbnail((cell, cell), Image.LANCZOS)
    step_x = max(100, *(image.width for image in images.values())) + _GAP
    step_y = max(image.height for image in images.values()) + _CAPTION_HEIGHT + _GAP
    columns = max(1, min(len(images), _SHEET_WIDTH // step_x))
    sheet = Image.new("RGB", (columns * step_x + _GAP, math.ceil(len(images) / columns) * step_y + _GAP), background)
    for number, (name, image) in enumerate(images.items()):
        x, y = _GAP + number % columns * step_x, _GAP + number // columns * step_y
        sheet.paste(image, (x, y + _CAPTION_HEIGHT), image)
        width, height = pictures[name].size
        ImageDraw.Draw(sheet).text((x, y), f"{name}\n{width:g}x{height:g}", "white", spacing=0)
    sheet.save(target)
