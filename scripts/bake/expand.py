"""Turns a drawing with parameters, parts, repeats and shorthands into plain SVG."""

import random
import re
from dataclasses import dataclass
from html import escape

import effects
from common import BakeError
from expressions import fill, parameter_value

DEFAULT_DENSITY = 1.5
_MAX_PART_DEPTH = 16
_PLACEMENT = ("x", "y", "scale", "rotate", "flip", "opacity")
_LOCAL_REFERENCE = re.compile(r"url\(#")


@dataclass
class Picture:
    """A sprite ready to draw, but for its icons, which are slow to load and so are only named."""

    size: tuple
    pixels: tuple
    border: list
    own_page: bool
    body: str
    icons: list
    origin: str


def _numbers(attributes, name, count, default=""):
    text = attributes.get(name, default)
    try:
        values = [float(word) for word in text.split()]
    except ValueError:
        values = []
    if len(values) != count:
        raise BakeError(f'{name}="{text}" should be {count} number(s)')
    return values


def _placement(attributes):
    """The attributes of a group that puts a part or an icon in place."""
    x, y, rotate = (_numbers(attributes, name, 1, "0")[0] for name in ("x", "y", "rotate"))
    scale, opacity = (_numbers(attributes, name, 1, "1")[0] for name in ("scale", "opacity"))
    across = -scale if attributes.get("flip", "0") not in ("0", "", "false") else scale
    return f'transform="translate({x:g} {y:g}) rotate({rotate:g}) scale({across:g} {scale:g})" opacity="{opacity:g}"'


class _Expansion:
    def __init__(self, drawings):
        self.drawings = drawings
        self.definitions = {}
        self.icons = set()
        self.instances = 0
        self.depth = 0

    def scope_of(self, name, parameters):
        """The drawing's root and the values that its placeholders see."""
        if name not in self.drawings:
            raise BakeError(f"there is no drawing '{name}'")
        root = self.drawings[name].root
        scope = {key: parameter_value(value) for key, value in parameters.items()}
        # Every instance has its own ids, and its own random numbers, which depend on nothing around it.
        self.instances += 1
        scope["#prefix"] = f"p{self.instances}-"
        scope["rand"] = random.Random(f"{name} {scope.get('seed', 0)}").uniform
        for defaults in root.findall("params"):
            for key, value in defaults.items():
                if key not in scope:
                    scope[key] = parameter_value(fill(value, scope))
        return root, scope

    def children(self, parent, scope):
        text = escape(fill((parent.text or "").strip(), scope))
        return text + "".join(self._element(child, scope) for child in parent if child.tag != "params")

    def _element(self, element, scope):
        if fill(element.get("if", "1"), scope) in ("0", ""):
            return ""
        attributes = {key: fill(value, scope) for key, value in element.items() if key != "if"}
        filters = [(name, attributes.pop(name)) for name in effects.FILTERS if name in attributes]
        special = {"icon": self._icon, "part": self._part, "repeat": self._repeat}
        svg = special.get(element.tag, self._plain)(element, attributes, scope)
        for name, arguments in filters:
            if arguments and (name == "saturate" or arguments.split()[0] != "0"):
                svg = f'<g filter="{self._define(effects.svg_filter, name, arguments)}">{svg}</g>'
        return svg

    def _define(self, write, *arguments):
        if arguments not in self.definitions:
            identifier = f"d{len(self.definitions)}"
            self.definitions[arguments] = identifier, write(identifier, *arguments)
        return f"url(#{self.definitions[arguments][0]})"

    def _plain(self, element, attributes, scope):
        written = "".join(f' {key}="{escape(self._value(key, value, scope))}"' for key, value in attributes.items())
        return f"<{element.tag}{written}>{self.children(element, scope)}</{element.tag}>"

    def _value(self, key, value, scope):
        prefix = scope["#prefix"]
        if key == "id":
            return prefix + value
        if key == "href" and value.startswith("#"):
            return f"#{prefix}{value[1:]}"
        if key in ("fill", "stroke") and effects.GRADIENT.fullmatch(value):
            return self._define(effects.gradient, value)
        return _LOCAL_REFERENCE.sub(f"url(#{prefix}", value)

    def _icon(self, _element, attributes, _scope):
        name = attributes.get("name", "")
        self.icons.add(name)
        (size,) = _numbers(attributes, "size", 1)
        return (f'<g {_placement(attributes)}><use href="#icon-{escape(name)}" x="{-size / 2:g}" y="{-size / 2:g}" '
                f'width="{size:g}" height="{size:g}"/></g>')

    def _part(self, _element, attributes, _scope):
        if self.depth == _MAX_PART_DEPTH:
            raise BakeError("a part includes itself")
        name = attributes.pop("name", "")
        root, scope = self.scope_of(name, {k: v for k, v in attributes.items() if k not in _PLACEMENT})
        self.depth += 1
        try:
            return f"<g {_placement(attributes)}>{self.children(root, scope)}</g>"
        except BakeError as error:
            raise BakeError(f"{self.drawings[name].origin}: {error}") from None
        finally:
            self.depth -= 1

    def _repeat(self, element, attributes, scope):
        (count,) = _numbers(attributes, "count", 1)
        counter = attributes.get("as", "i")
        rounds = []
        for index in range(int(count)):
            inner = {**scope, counter: index}
            for values in element.findall("params"):
                for key, value in values.items():
                    inner[key] = parameter_value(fill(value, inner))
            rounds.append(self.children(element, inner))
        return "".join(rounds)


def _expand(sprite, drawings):
    expansion = _Expansion(drawings)
    root, scope = expansion.scope_of(sprite.drawing, sprite.parameters)
    attributes = {key: fill(value, scope) for key, value in root.items()}
    attributes.update({key: sprite.parameters[key] for key in ("border", "density", "page") if key in sprite.parameters})
    size = tuple(_numbers(attributes, name, 1)[0] for name in ("width", "height"))
    (density,) = _numbers(attributes, "density", 1, str(DEFAULT_DENSITY))
    body = expansion.children(root, scope)
    definitions = "".join(svg for _, svg in expansion.definitions.values())
    view = attributes.get("viewBox", f"0 0 {size[0]:g} {size[1]:g}")
    return Picture(
        size=size,
        pixels=tuple(max(1, round(side * density)) for side in size),
        border=_numbers(attributes, "border", 4) if attributes.get("border") else None,
        own_page=attributes.get("page") == "own",
        body=f'viewBox="{view}"><defs>{definitions}</defs>{body}',
        icons=sorted(expansion.icons),
        origin=sprite.origin)


def expand(sprite, drawings):
    try:
        return _expand(sprite, drawings)
    except BakeError as error:
        raise BakeError(f"{sprite.origin}: {error}") from None
