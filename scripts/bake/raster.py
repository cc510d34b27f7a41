"""Draws pictures into cached image files."""

import io

from PIL import Image, ImageFilter

import icons
from common import PACKAGE_LOCK, digest, recipe, run_tool
from fonts import renderer_environment

_BLEED_RADIUS = 4
_JPEG_QUALITY = 92


def encode(image, jpeg=False):
    data = io.BytesIO()
    if jpeg:
        image.convert("RGB").save(data, "JPEG", quality=_JPEG_QUALITY, subsampling=0)
    else:
        image.save(data, "PNG", compress_level=2)
    return data.getvalue()


def _bleed(image):
    """Gives clear pixels their neighbours' colour, so that filtering draws no dark fringe."""
    alpha = image.getchannel("A")
    painted = alpha.point(lambda value: 255 if value else 0)
    solid = image.copy()
    solid.putalpha(painted)
    spread = solid.convert("RGBa").filter(ImageFilter.BoxBlur(_BLEED_RADIUS)).convert("RGBA")
    result = Image.composite(image, spread, painted)
    result.putalpha(alpha)
    return result


class Rasteriser:
    def __init__(self, cache):
        self.cache = cache
        self.recipe = digest(recipe("raster", "icons", "fonts"), PACKAGE_LOCK.read_bytes())
        self.environment = renderer_environment(cache)

    def draw(self, picture, may_be_jpeg=False):
        """The picture's file: a PNG, or a JPEG when that is allowed and the picture is opaque."""
        key = digest(self.recipe, picture.pixels, picture.body, may_be_jpeg)
        return self.cache.get(f"{key}.image", lambda: self._render(picture, may_be_jpeg))

    def _render(self, picture, may_be_jpeg):
        symbols = "".join(icons.symbol(name, picture.origin) for name in picture.icons)
        width, height = picture.pixels
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
               f'preserveAspectRatio="none" {picture.body}{symbols}</svg>')
        png = run_tool(["rsvg-convert"], picture.origin, svg.encode(), self.environment)
        image = Image.open(io.BytesIO(png)).convert("RGBA")
        if image.getchannel("A").getextrema()[0] == 255:
            return encode(image, may_be_jpeg)
        return encode(_bleed(image))
