"""Finds the drawings and sprite lists below the art folder."""

import shlex
from dataclasses import dataclass
from xml.etree import ElementTree

from common import BakeError, shown

PART_SUFFIX = ".part.svg"
_SVG_NAMESPACE = "{http://www.w3.org/2000/svg}"


@dataclass
class SpriteSource:
    name: str
    atlas: str
    drawing: str
    parameters: dict
    origin: str  # The file, and for a list's row the line, that errors name.


@dataclass
class Drawing:
    root: ElementTree.Element
    origin: str


def _read_drawing(path):
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise BakeError(f"{shown(path)}: {error}") from None
    for element in root.iter():
        element.tag = element.tag.removeprefix(_SVG_NAMESPACE)
    return Drawing(root, shown(path))


def _split_row(line, origin):
    """The plain words and the `key=value` words of a line."""
    try:
        words = shlex.split(line) if '"' in line else line.split()
    except ValueError as error:
        raise BakeError(f"{origin}: {error}") from None
    return [word for word in words if "=" not in word], dict(word.split("=", 1) for word in words if "=" in word)


def _read_list(path, atlas):
    drawing = None
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        origin = f"{shown(path)}:{number}"
        words, named = _split_row(line, origin)
        if not words:
            raise BakeError(f"{origin}: a row starts with the sprite's name")
        name, *values = words
        if name.startswith("@"):
            drawing, columns, defaults = name[1:], values, named
        elif drawing is None:
            raise BakeError(f"{origin}: a row needs an '@drawing column...' line above it")
        elif len(values) > len(columns):
            raise BakeError(f"{origin}: {len(values)} values for {len(columns)} columns")
        else:
            yield SpriteSource(name, atlas, drawing, {**defaults, **dict(zip(columns, values)), **named}, origin)


def _add_unique(table, name, entry):
    if name in table:
        raise BakeError(f"{entry.origin}: the name '{name}' is already used by {table[name].origin}")
    table[name] = entry


def read_sources(folder):
    """The drawings and the sprites, each by name."""
    drawings, sprites = {}, {}
    for path in sorted(folder.glob("*/**/*.*")):
        atlas = path.relative_to(folder).parts[0]
        if path.name.endswith(PART_SUFFIX):
            _add_unique(drawings, path.name.removesuffix(PART_SUFFIX), _read_drawing(path))
        elif path.suffix == ".svg":
            _add_unique(drawings, path.stem, _read_drawing(path))
            _add_unique(sprites, path.stem, SpriteSource(path.stem, atlas, path.stem, {}, shown(path)))
        elif path.suffix == ".sprites":
            for sprite in _read_list(path, atlas):
                _add_unique(sprites, sprite.name, sprite)
    return drawings, sprites
