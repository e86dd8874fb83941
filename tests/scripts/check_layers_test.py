#!/usr/bin/env python3
"""The layer check on small trees: each case one include, faulty or not."""
import importlib.util
import pathlib
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
spec = importlib.util.spec_from_file_location("check_layers", ROOT / "scripts" / "check-layers.py")
check_layers = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_layers)

# (file, what it includes, whether the check refuses it)
CASES = [
    ("core/install/Loops.h", "core/image/Bits.h", False),
    ("core/user/Days.h", "core/install/Loops.h", False),
    ("core/screens/Store.h", "core/supervision/Feed.h", False),
    ("core/install/Loops.h", "core/user/Days.h", True),          # climbs a level
    ("core/image/Bits.h", "core/link/Frames.h", True),           # climbs several
    ("core/user/Days.h", "core/eib/Catalogue.h", True),          # across siblings
    ("core/files/File.h", "core/session/Rights.h", True),        # across siblings
    ("core/supervision/Feed.h", "core/screens/Store.h", True),
    ("core/Loose.h", "core/image/Bits.h", True),                 # core holds only folders
    ("core/image/Bits.h", "shell/Main.h", True),
    ("install/Inst_Boucle.cpp", "core/eib/Catalogue.h", False),  # the pages use all of core
]


class LayerCheck(unittest.TestCase):
    def test_cases(self):
        for source, target, refused in CASES:
            with self.subTest(source=source, target=target), tempfile.TemporaryDirectory() as d:
                path = pathlib.Path(d) / source
                path.parent.mkdir(parents=True)
                path.write_text(f'#include "{target}"\n')
                faults = check_layers.check(pathlib.Path(d))
                self.assertEqual(bool(faults), refused, faults)

    def test_the_tree_itself_passes(self):
        self.assertEqual(check_layers.check(ROOT), [])


if __name__ == "__main__":
    sys.exit(unittest.main())
