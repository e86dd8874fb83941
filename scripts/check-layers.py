#!/usr/bin/env python3
"""Fails when an include points up or across the layer order.

Each folder of the program may include its own files and those of the
folders listed for it below; tests, fuzz targets and the program's start-up
may include anything. Qt headers are included only inside platform/ (not
platform/sys), where Qt is the framework's edge, and by the test kit's GUI
fixtures. The order is the one docs/architecture.md describes.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

PLATFORM = ["platform/sys", "platform/rtl", "platform/rtti", "platform/stream",
            "platform/gdi", "platform/win", "platform/controls", "platform/host",
            "platform/dialogs", "platform/forms"]
WIDGETS = ["widgets/vwk/support", "widgets/vwk/base", "widgets/vwk/graphics",
           "widgets/vwk/controls", "widgets/vsk"]


def chain(order):
    """Each folder of an ordered list may use the ones before it."""
    return {f: set(order[:i]) for i, f in enumerate(order)}


LAYERS = {}
LAYERS.update(chain(PLATFORM))
LAYERS["resources/bitmaps"] = set(PLATFORM)
LAYERS["resources/forms"] = set(PLATFORM)
LAYERS.update({f: set(PLATFORM) | {"resources/bitmaps"} | below for f, below in chain(WIDGETS).items()})
# Core's folders by concern, lowest first. A folder may use the folders of
# the levels below its own; folders of one level are siblings that never
# include each other.
CORE_LEVELS = [
    ["core/image"],
    ["core/session", "core/files", "core/install"],
    ["core/user", "core/eib"],
    ["core/link"],
    ["core/supervision"],
    ["core/screens"],
]
CORE = [f for level in CORE_LEVELS for f in level]
for i, level in enumerate(CORE_LEVELS):
    below = {f for lower in CORE_LEVELS[:i] for f in lower}
    for f in level:
        LAYERS[f] = {"platform/sys"} | below
FORMS_BASE = set(PLATFORM) | set(WIDGETS) | {"resources/bitmaps", "resources/forms"} | set(CORE)
LAYERS["shell"] = FORMS_BASE
LAYERS["supervision"] = FORMS_BASE | {"shell"}
LAYERS["pages"] = FORMS_BASE | {"shell", "supervision"}
# The page folders are siblings: none includes another.
for folder in ("install", "eib", "util", "screens"):
    LAYERS[folder] = FORMS_BASE | {"shell", "supervision", "pages"}

# Folders whose files may include Qt.
QT_ALLOWED = set(PLATFORM) - {"platform/sys"}

# Known exceptions, each with the reason it is still there. Keep this empty.
EXCEPTIONS = {}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def layer_of(path):
    """The longest layer folder that holds a source path, or None."""
    best = None
    for layer in LAYERS:
        if path == layer or path.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def check(root):
    faults = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        rel = path.relative_to(root).as_posix()
        if rel.startswith(("build", ".")):
            continue
        own = layer_of(rel)
        if own is None:
            if rel.startswith("core/"):
                faults.append(f"{rel}: core holds only the folders of its layer order")
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for kind, target in INCLUDE.findall(text):
            if kind == "<":
                if target.startswith("Q") and own not in QT_ALLOWED and (rel, target) not in EXCEPTIONS:
                    faults.append(f"{rel}: <{target}>: Qt stays inside the platform")
                continue
            theirs = layer_of(target)
            if theirs is None or theirs == own or theirs in LAYERS[own]:
                continue
            if (rel, target) in EXCEPTIONS:
                continue
            faults.append(f'{rel}: "{target}": {own} may not use {theirs}')
    return faults


def main():
    root = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else ROOT
    faults = check(root)
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} include(s) point up or across the layers", file=sys.stderr)
        return 1
    print("layers: every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
