#!/usr/bin/env python3
"""Writes a C++ unit that registers every persistent class of the program
with the form streams, so that the stream fuzz targets can build any class a
description names. Usage: list_classes.py OUTPUT ROOT FOLDER...

A class counts when its header declares it at namespace level with V_CLASS
as the first line of its body; the unit keeps those that derive from
TPersistent (checked at compile time). Forms are left out: the program makes
them itself, a description never places one, and registering one would link
every page into the targets; the frames of the form folders stay in, since
descriptions place them."""
import pathlib
import re
import sys

CLASS = re.compile(r"^class (\w+)\b[^;{]*\{\s*\n\s*V_CLASS\(\1\s*,", re.M)
NAMESPACE = re.compile(r"^namespace ([\w:]+) \{", re.M)


def main():
    out, root, folders = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3:]
    headers, classes = [], []
    for folder in folders:
        for h in sorted((root / folder).rglob("*.h")):
            text = h.read_text(encoding="utf-8", errors="replace")
            found = []
            for m in CLASS.finditer(text):
                spaces = [n.group(1) for n in NAMESPACE.finditer(text, 0, m.start())]
                if spaces:
                    found.append(f"{spaces[-1]}::{m.group(1)}")
            if found:
                headers.append(h.relative_to(root).as_posix())
                classes.extend(found)
    lines = ["// Made by fuzz/support/list_classes.py: every persistent class of the program.",
             '#include "fuzz/support/FuzzSupport.h"', '#include "platform/forms/Form.h"',
             '#include "platform/rtti/Published.h"']
    lines += [f'#include "{h}"' for h in headers]
    lines += ["", "namespace {", "template <class T>", "void registerPersistent()", "{",
              "    if constexpr (std::is_base_of_v<platform::TPersistent, T> &&",
              "                  !std::is_base_of_v<platform::TForm, T>)",
              "        platform::RegisterClass<T>();", "}", "} // namespace", "",
              "namespace fuzz {", "void RegisterListedClasses()", "{"]
    lines += [f"    registerPersistent<{c}>();" for c in classes]
    lines += ["}", "} // namespace fuzz", ""]
    text = "\n".join(lines)
    if not out.exists() or out.read_text() != text:
        out.write_text(text)


if __name__ == "__main__":
    main()
