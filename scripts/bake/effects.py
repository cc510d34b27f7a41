"""SVG definitions for the shorthands of drawings: gradients written in place, and filters as attributes."""

import re

from common import BakeError

GRADIENT = re.compile(r"(linear|across|diagonal|radial)\((.*)\)")
_GRADIENT_ELEMENTS = {
    "linear": ("linearGradient", 'x2="0" y2="1"'),
    "across": ("linearGradient", ""),
    "diagonal": ("linearGradient", 'x2="1" y2="1"'),
    "radial": ("radialGradient", ""),
}


def gradient(identifier, shorthand):
    """`linear(#top, #middle 0.3, #bottom)`; stops without an offset are spread evenly."""
    kind, arguments = GRADIENT.fullmatch(shorthand).groups()
    tag, direction = _GRADIENT_ELEMENTS[kind]
    stops = [stop.split() for stop in arguments.split(",")]
    if len(stops) < 2 or not all(stops):
        raise BakeError(f"'{shorthand}' needs two colours or more")
    body = "".join(
        f'<stop offset="{offset[0] if offset else index / (len(stops) - 1)}" stop-color="{colour}"/>'
        for index, (colour, *offset) in enumerate(stops))
    return f'<{tag} id="{identifier}" {direction}>{body}</{tag}>'


def _tint(colour, share="1"):
    return (f'<feFlood flood-color="{colour}" flood-opacity="{share}"/>'
            '<feComposite operator="atop" in2="SourceGraphic"/>')


def _hue(degrees):
    return f'<feColorMatrix type="hueRotate" values="{degrees}"/>'


def _saturate(amount):
    return f'<feColorMatrix type="saturate" values="{amount}"/>'


def _behind(silhouette, colour):
    return (f'{silhouette}<feFlood flood-color="{colour}"/><feComposite operator="in" in2="shape"/>'
            '<feComposite in="SourceGraphic"/>')


def _rim(width, colour="#ffffff"):
    # A blur cut at a low threshold grows the shape with round corners, which a dilation would square.
    return _behind(f'<feGaussianBlur in="SourceAlpha" stdDeviation="{float(width) * 0.6:g}"/>'
                   '<feComponentTransfer result="shape"><feFuncA type="linear" slope="14" intercept="-0.3"/>'
                   '</feComponentTransfer>', colour)


def _shadow(drop, softness="2", colour="#0b3a6659"):
    return _behind(f'<feGaussianBlur in="SourceAlpha" stdDeviation="{softness}"/>'
                   f'<feOffset dy="{drop}" result="shape"/>', colour)


def _blur(softness):
    return f'<feGaussianBlur stdDeviation="{softness}"/>'


# In the order in which they apply.
FILTERS = {"hue": _hue, "saturate": _saturate, "tint": _tint, "rim": _rim, "shadow": _shadow, "blur": _blur}


def svg_filter(identifier, name, arguments):
    try:
        primitives = FILTERS[name](*arguments.split())
    except (TypeError, ValueError):
        raise BakeError(f'{name}="{arguments}" has wrong values') from None
    return (f'<filter id="{identifier}" x="-40%" y="-40%" width="180%" height="180%" '
            f'color-interpolation-filters="sRGB">{primitives}</filter>')
