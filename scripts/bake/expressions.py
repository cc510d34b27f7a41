"""The `{...}` placeholders of drawings: parameters, arithmetic and a few functions."""

import ast
import functools
import math
import re

from common import BakeError

_PLACEHOLDER = re.compile(r"\{([^{}]+)\}")
_NUMBER = re.compile(r"-?\d+(\.\d+)?")
_ALLOWED_SYNTAX = (
    ast.Expression, ast.BinOp, ast.UnaryOp, ast.BoolOp, ast.Compare, ast.IfExp, ast.Call, ast.Name, ast.Constant,
    ast.Load, ast.operator, ast.unaryop, ast.boolop, ast.cmpop,
)


def mix(first, second, share):
    """The `#rrggbb` colour that lies `share` of the way from the first to the second."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def _pick(words, index):
    choices = words.split()
    return parameter_value(choices[int(index) % len(choices)])


def parameter_value(text):
    """A parameter as expressions see it: a number when it reads as one."""
    return float(text) if _NUMBER.fullmatch(text) else text


_FUNCTIONS = {
    "__builtins__": {},
    "abs": abs,
    "min": min,
    "max": max,
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "mix": mix,
    "lighter": lambda colour, share: mix(colour, "#ffffff", share),
    "darker": lambda colour, share: mix(colour, "#000000", share),
    "pick": _pick,
}


@functools.cache
def _compile(source):
    tree = ast.parse(source.strip(), mode="eval")
    if not all(isinstance(node, _ALLOWED_SYNTAX) for node in ast.walk(tree)):
        raise SyntaxError("only arithmetic, comparisons and calls are allowed")
    return compile(tree, "<placeholder>", "eval")


def _evaluate(source, scope):
    try:
        value = eval(_compile(source), _FUNCTIONS, scope)
    except (SyntaxError, NameError, TypeError, ValueError, ArithmeticError, AttributeError) as error:
        raise BakeError(f"{{{source}}}: {error}") from None
    return value if isinstance(value, str) else f"{round(value, 3):g}"


def fill(text, scope):
    """The text with every placeholder replaced by its value."""
    if "{" not in text:
        return text
    return _PLACEHOLDER.sub(lambda match: _evaluate(match[1], scope), text)
