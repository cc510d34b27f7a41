"""Paths, errors and the content-addressed cache that every baking step shares."""

import hashlib
import os
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCRIPTS = ROOT / "scripts/bake"
PACKAGES = ROOT / "node_modules"
PACKAGE_LOCK = ROOT / "package-lock.json"


class BakeError(Exception):
    """A fault in the content or the tools, worded for the person who has to mend it."""


def shown(path):
    """The path as a message names it."""
    return os.path.relpath(path, ROOT)


def digest(*values):
    """A short hash of values whose `repr` is stable."""
    return hashlib.sha1(repr(values).encode()).hexdigest()[:24]


def recipe(*modules):
    """A hash of the baker's own modules, so that changing how a thing is made remakes it."""
    return digest([(SCRIPTS / f"{module}.py").read_bytes() for module in modules])


def write_file(path, data):
    """Replaces the file in one step, so a concurrent reader never meets half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.urandom(6).hex()}")
    temporary.write_bytes(data)
    temporary.replace(path)


def publish(folder, files):
    """Makes `folder` hold exactly `files` (name -> source path), leaving equal files untouched."""
    folder.mkdir(parents=True, exist_ok=True)
    for name, source in files.items():
        copy_if_changed(source, folder / name)
    for stale in folder.iterdir():
        if stale.name not in files:
            stale.unlink()


def copy_if_changed(source, target):
    data = source.read_bytes()
    if not target.exists() or target.read_bytes() != data:
        write_file(target, data)


def installed(path):
    """The path of a file that set-up provides."""
    if not path.exists():
        raise BakeError(f"{path} is missing: run scripts/setup")
    return path


def run_tool(command, source, stdin=None, env=None, output="stdout"):
    """Runs a program and returns its output; a failure is blamed on `source`."""
    import subprocess  # Costs more than a whole bake that has nothing to do.

    try:
        done = subprocess.run([str(word) for word in command], input=stdin, env=env, capture_output=True)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is missing: run scripts/setup") from None
    if done.returncode != 0:
        raise BakeError(f"{source}: {command[0]}: {(done.stderr or done.stdout).decode().strip()}")
    return getattr(done, output)


def in_parallel(work, items):
    from concurrent.futures import ThreadPoolExecutor

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(work, items))


class Cache:
    """Files named by the hash of all that went into them. Several checkouts may share one."""

    def __init__(self, folder=None):
        self.folder = Path(folder or os.environ.get("TOVANJI_BAKE_CACHE") or ROOT / "build/bake-cache").resolve()

    def get(self, name, make):
        """The path of the entry, made from the bytes that `make` returns when it is absent."""
        path = self.folder / name[:2] / name
        if not path.exists():
            write_file(path, make())
        return path
