"""Bakes art, fonts and sounds, and helps to look at them. See docs/art.md."""

import argparse
import os
import sys
from pathlib import Path

from common import PACKAGE_LOCK, ROOT, SCRIPTS, BakeError, Cache, digest, write_file

ART = ROOT / "content/art"
AUDIO = ROOT / "content/audio"

# The steps import their modules only when they run: every build asks for a bake, and most have nothing to do.


def _fingerprint(folder):
    """Changes whenever a source, the baker or an installed package does."""
    files = [PACKAGE_LOCK, *SCRIPTS.glob("*.py")]
    files += [os.path.join(parent, name) for parent, _, names in os.walk(folder) for name in names]
    return digest(sorted((str(file), (info := os.stat(file)).st_mtime_ns, info.st_size) for file in files))


def _when_changed(folder, output, step):
    stamp = output / f".{folder.name}.stamp"
    fingerprint = _fingerprint(folder)
    if not stamp.exists() or stamp.read_text() != fingerprint:
        stamp.unlink(missing_ok=True)
        step(folder, output)
        write_file(stamp, fingerprint.encode())


def _bake_art(folder, output):
    from art import bake_art
    from fonts import bake_fonts

    bake_fonts(output)
    bake_art(folder, output, Cache())


def _bake_audio(folder, output):
    from audio import bake_audio

    bake_audio(folder, output, Cache())


def bake(options):
    _when_changed(ART, options.output, _bake_art)
    _when_changed(AUDIO, options.output, _bake_audio)


def sheet(options):
    from sheet import write_sheet

    write_sheet(ART, options.patterns, options.output, options.cell, options.background, Cache())


def icons(options):
    from icons import search

    print("\n".join(search(options.words)))


def _parser():
    parser = argparse.ArgumentParser(prog="scripts/art", description=__doc__)
    commands = parser.add_subparsers(required=True)

    def add(run, summary):
        command = commands.add_parser(run.__name__, help=summary)
        command.set_defaults(run=run)
        return command

    add(bake, "bake whatever changed").add_argument("output", type=Path)
    add(icons, "list the icons whose names contain a word").add_argument("words", nargs="+")
    command = add(sheet, "draw sprites side by side into a PNG")
    command.add_argument("output", type=Path)
    command.add_argument("patterns", nargs="+", help="an atlas, a sprite name with wildcards, or icon:NAME")
    command.add_argument("--cell", type=int, default=150, help="the largest side of a sprite, in pixels")
    command.add_argument("--background", default="#2a7fc0")
    return parser


if __name__ == "__main__":
    arguments = _parser().parse_args()
    try:
        arguments.run(arguments)
    except BakeError as error:
        sys.exit(f"error: {error}")
