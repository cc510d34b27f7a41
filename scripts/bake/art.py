"""Bakes the art folder into pages and their index, `sprites.json`."""

import json

from atlas import compose, pack
from common import copy_if_changed, digest, in_parallel, publish, recipe, write_file
from expand import expand
from raster import Rasteriser
from sources import read_sources

WINDOW_ICON = "app_icon"
_LARGEST_PACKED_AREA = 640 * 640
# A page is read whole when any of its sprites is drawn, so only small sprites share one, except in the atlases that
# have to be drawn in one call.
_LARGEST_SMALL_AREA = 140 * 140
_ONE_CALL_ATLASES = {"board"}
_LARGEST_PACKED_SIDE = 2000
_JPEG_MAGIC = b"\xff\xd8"


def _is_large(picture):
    width, height = picture.pixels
    return picture.own_page or width * height > _LARGEST_PACKED_AREA or max(width, height) > _LARGEST_PACKED_SIDE


def _is_packed(picture, atlas):
    width, height = picture.pixels
    return not _is_large(picture) and (atlas in _ONE_CALL_ATLASES or width * height <= _LARGEST_SMALL_AREA)


def draw_all(pictures, cache):
    """The image file of each picture, by name."""
    rasteriser = Rasteriser(cache)
    files = in_parallel(lambda picture: rasteriser.draw(picture, _is_large(picture)), pictures.values())
    return dict(zip(pictures, files))


def _suffix(image_file):
    with open(image_file, "rb") as file:
        return "jpg" if file.read(2) == _JPEG_MAGIC else "png"


class _Index:
    def __init__(self, pictures):
        self.pictures = pictures
        self.pages, self.sprites, self.files = [], {}, {}

    def add_page(self, stem, atlas, image_file, size, rects):
        file_name = f"{stem}.{_suffix(image_file)}"
        for name, rect in rects.items():
            picture = self.pictures[name]
            self.sprites[name] = {"page": len(self.pages), "rect": rect, "size": picture.size}
            if picture.border:
                self.sprites[name]["border"] = picture.border
        self.pages.append({"file": f"art/{file_name}", "atlas": atlas, "size": size})
        self.files[file_name] = image_file


def _add_atlas(index, atlas, names, files, cache):
    sizes = {name: index.pictures[name].pixels for name in names}
    alone = [name for name in names if not _is_packed(index.pictures[name], atlas)]
    for number, page in enumerate(pack({name: size for name, size in sizes.items() if name not in alone})):
        key = digest(recipe("atlas"), [(files[name].name, rect) for name, rect in page.rects.items()])
        image_file = cache.get(f"{key}.page", lambda: compose(page, files))
        index.add_page(f"{atlas}_{number}", atlas, image_file, page.size(), page.rects)
    for name in alone:
        index.add_page(f"{atlas}-{name}", atlas, files[name], sizes[name], {name: [0, 0, *sizes[name]]})


def bake_art(folder, output, cache):
    drawings, sprites = read_sources(folder)
    pictures = {name: expand(sprite, drawings) for name, sprite in sprites.items()}
    files = draw_all(pictures, cache)
    index = _Index(pictures)
    for atlas in sorted({sprite.atlas for sprite in sprites.values()}):
        _add_atlas(index, atlas, [name for name, sprite in sprites.items() if sprite.atlas == atlas], files, cache)
    publish(output / "art", index.files)
    write_file(output / "sprites.json", json.dumps({"pages": index.pages, "sprites": index.sprites}).encode())
    if WINDOW_ICON in files:
        copy_if_changed(files[WINDOW_ICON], output / "icon.png")
