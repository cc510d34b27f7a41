"""The installed icon set."""

import functools
import json
import re
import threading

from common import PACKAGES, BakeError, installed

_ICON_SET = PACKAGES / "@iconify-json/noto/icons.json"
_loading = threading.Lock()


@functools.cache
def _load():
    return json.loads(installed(_ICON_SET).read_bytes())


def _icon_set():
    with _loading:
        return _load()


def search(words):
    """The names that contain one of the words, without the many variants by skin tone."""
    return [name for name in _icon_set()["icons"] if "skin-tone" not in name and any(word in name for word in words)]


def symbol(name, origin):
    """The icon as an SVG symbol with the id `icon-NAME`, its inner ids made unique."""
    icon_set = _icon_set()
    icon = icon_set["icons"].get(icon_set["aliases"].get(name, {}).get("parent", name))
    if icon is None:
        raise BakeError(f"{origin}: there is no icon '{name}' (look for one with: scripts/art icons WORD)")
    body = re.sub(r'( id="|url\(#|href="#)', rf"\1{name}-", icon["body"])
    width, height = (icon.get(side, icon_set[side]) for side in ("width", "height"))
    return f'<symbol id="icon-{name}" viewBox="0 0 {width} {height}" overflow="visible">{body}</symbol>'
