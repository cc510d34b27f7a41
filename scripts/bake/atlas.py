"""Packs sprites into pages."""

from dataclasses import dataclass, field

from PIL import Image

from raster import encode

PAGE_SIDE = 2048
# Each sprite's edge is repeated this far, so that filtering never reads a neighbour.
MARGIN = 2


@dataclass
class Page:
    rects: dict = field(default_factory=dict)  # Sprite name -> [x, y, width, height].
    shelves: list = field(default_factory=list)  # [top, height, width in use]

    def place(self, name, pixels):
        """Puts the sprite on the first shelf with room, or on a new one; false when the page is full."""
        width, height = (side + 2 * MARGIN for side in pixels)
        shelf = next((s for s in self.shelves if height <= s[1] and s[2] + width <= PAGE_SIDE), None)
        if shelf is None:
            top = self.size()[1]
            if top + height > PAGE_SIDE:
                return False
            shelf = [top, height, 0]
            self.shelves.append(shelf)
        self.rects[name] = [shelf[2] + MARGIN, shelf[0] + MARGIN, *pixels]
        shelf[2] += width
        return True

    def size(self):
        return [max((s[2] for s in self.shelves), default=0), sum(s[1] for s in self.shelves)]


def pack(sizes):
    """The pages that hold sprites of these pixel sizes (by name), tallest first."""
    pages = []
    for name in sorted(sizes, key=lambda name: (-sizes[name][1], name)):
        if not any(page.place(name, sizes[name]) for page in pages):
            pages.append(Page())
            pages[-1].place(name, sizes[name])
    return pages


def _repeat_edges(sheet, x, y, width, height):
    for step in range(1, MARGIN + 1):
        sheet.paste(sheet.crop((x, y, x + 1, y + height)), (x - step, y))
        sheet.paste(sheet.crop((x + width - 1, y, x + width, y + height)), (x + width - 1 + step, y))
    left, right = x - MARGIN, x + width + MARGIN
    for step in range(1, MARGIN + 1):
        sheet.paste(sheet.crop((left, y, right, y + 1)), (left, y - step))
        sheet.paste(sheet.crop((left, y + height - 1, right, y + height)), (left, y + height - 1 + step))


def compose(page, files):
    """The page as a PNG, from its sprites' image files (by name)."""
    sheet = Image.new("RGBA", page.size())
    for name, rect in page.rects.items():
        with Image.open(files[name]) as image:
            sheet.paste(image, tuple(rect[:2]))
        _repeat_edges(sheet, *rect)
    return encode(sheet)
