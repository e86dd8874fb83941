#!/usr/bin/env python3
"""Fails when two units of one library could not share a unity batch.

The libraries compile their units in batches (CMakeLists.txt, unity builds):
a batch is one translation unit, so a name each unit keeps to itself (in an
unnamed namespace, `static`, a `const` or `constexpr` variable, a type or
alias defined in the .cpp, a macro) collides when another unit of the same
library uses it in the same namespace. Which units share a batch depends on
the files present, so any two units of a library are checked, not only
today's batches: a new unit's clash is reported here, by name, before any
compiler sees it. A unit listed in VELTRIX_UNITY_ALONE is compiled by itself
and left out; the installation, utilisation and EIB page libraries are not
batched at all.

The reading is lexical (comments and strings removed, braces followed), as
the project's code is written: one declaration a statement. Overloads with
different parameters and identical aliases do not collide and are not
reported.
"""
import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent


def libraries():
    """(name, [folders]) of every batched library, from CMakeLists.txt."""
    text = (ROOT / "CMakeLists.txt").read_text()
    for m in re.finditer(r"veltrix_library\((\w+)\s+DIRS\s+(.*?)\s+LIBS", text, re.S):
        name, dirs = m.group(1), m.group(2).split()
        if name not in ("forms_install", "forms_util", "forms_eib"):
            yield name, dirs


def test_programs():
    """(name, [files]) of every test program, from tests/CMakeLists.txt: the
    files of a folder of tests/, split into its readers' tests, its galleries
    and the rest, as veltrix_tests() makes its programs."""
    text = (ROOT / "tests" / "CMakeLists.txt").read_text()
    m = re.search(r"set\(VELTRIX_READER_TESTS\s+(.*?)\)", text, re.S)
    readers = {f"tests/{f}" for f in m.group(1).split()} if m else set()
    for folder in re.findall(r"^veltrix_tests\((\w+)", text, re.M):
        files = sorted(p.relative_to(ROOT).as_posix() for p in (ROOT / "tests" / folder).rglob("*.cpp"))
        kinds = collections.defaultdict(list)
        for f in files:
            kind = "readers" if f in readers else "galleries" if f.endswith("GalleryTest.cpp") else "tests"
            kinds[kind].append(f)
        for kind, members in kinds.items():
            yield f"{folder}_{kind}", members


def alone():
    text = (ROOT / "CMakeLists.txt").read_text()
    m = re.search(r"set\(VELTRIX_UNITY_ALONE\s+(.*?)\)", text, re.S)
    units = set(m.group(1).split()) if m else set()
    tests = (ROOT / "tests" / "CMakeLists.txt").read_text()
    m = re.search(r"set\(VELTRIX_TEST_UNITY_ALONE\s+(.*?)\)", tests, re.S)
    return units | ({f"tests/{f}" for f in m.group(1).split()} if m else set())


def strip(code):
    """The code without comments, string and character literals' contents."""
    out, i, n = [], 0, len(code)
    while i < n:
        c = code[i]
        if code.startswith("//", i):
            i = code.find("\n", i)
            i = n if i < 0 else i
        elif code.startswith("/*", i):
            j = code.find("*/", i + 2)
            i = n if j < 0 else j + 2
            out.append(" ")
        elif c == 'R' and code.startswith('R"', i) and (i == 0 or not (code[i - 1].isalnum() or code[i - 1] == "_")):
            d = code[i + 2:code.find("(", i)]
            j = code.find(")" + d + '"', i)
            i = n if j < 0 else j + len(d) + 2
            out.append('""')
        elif c in "\"'":
            j = i + 1
            while j < n and code[j] != c:
                j += 2 if code[j] == "\\" else 1
            i = j + 1
            out.append(c + c)
        else:
            out.append(c)
            i += 1
    return "".join(out)


TOKEN = re.compile(r"[A-Za-z_]\w*|::|\d[\w.']*|\S")
TYPE_KEYS = {"struct", "class", "union", "enum"}


def top_level_split(tokens, sep):
    parts, cur, depth = [], [], 0
    for t in tokens:
        if t in "([{<":
            depth += 1
        elif t in ")]}>":
            depth -= 1
        if t == sep and depth == 0:
            parts.append(cur)
            cur = []
        else:
            cur.append(t)
    parts.append(cur)
    return parts


def declared(tokens, local_scope):
    """(kind, name, detail) for what a namespace-scope statement defines that
    would collide: kind 'type', 'alias', 'function' or 'variable'."""
    while tokens and tokens[0] == "template":
        depth, i = 0, 1
        for i in range(1, len(tokens)):
            depth += tokens[i] == "<"
            depth -= tokens[i] == ">"
            if depth == 0:
                break
        tokens = tokens[i + 1:]
    # A test (TEST_F(Suite, Name) { ... }) defines a class named after both.
    if tokens and re.match(r"(TYPED_)?TEST(_F|_P)?$|INSTANTIATE_TEST_SUITE_P$", tokens[0]):
        return []
    if not tokens or tokens[0] in ("extern", "friend", "namespace", "static_assert", "using" if len(tokens) < 3 or tokens[2] != "=" else ""):
        return []
    if tokens[0] == "using":
        return [("alias", tokens[1], " ".join(tokens[3:]))]
    if tokens[0] == "typedef":
        return [("alias", tokens[-1], " ".join(tokens[1:-1]))]
    if tokens[0] in TYPE_KEYS:
        rest = tokens[1:]
        if rest and rest[0] in ("class", "struct"):
            rest = rest[1:]
        if rest and re.match(r"[A-Za-z_]\w*$", rest[0]) and (len(rest) == 1 or rest[1] in (":", "final")):
            return [("type", rest[0], "")]
        if len(rest) <= 1 or rest[0] == ":":
            return []
    static = "static" in tokens[:3]
    internal = local_scope or static
    # A function: the first top-level "(" follows its name.
    depth = 0
    for i, t in enumerate(tokens):
        if t in "<[{":
            depth += 1
        elif t in ">]}":
            depth -= 1
        elif t == "=" and depth == 0:
            break
        elif t == "(" and depth == 0:
            name = tokens[i - 1] if i else ""
            if i >= 2 and tokens[i - 2] == "::" or name == "operator" or not re.match(r"[A-Za-z_]\w*$", name):
                return []
            if name in ("decltype", "alignas", "__attribute__") or name[0].isupper() and name == tokens[0]:
                break
            params, d = [], 0
            for u in tokens[i + 1:]:
                d += u == "("
                d -= u == ")"
                if d < 0:
                    break
                params.append(u)
            return [("function", name, " ".join(params))] if internal else []
    const = "constexpr" in tokens or "const" in tokens[:3]
    if not (internal or const):
        return []
    found = []
    for part in top_level_split(tokens, ","):
        # The declarator's name: the last identifier before "=", "{" or "[".
        name = None
        for t in part:
            if t in ("=", "{", "["):
                break
            if re.match(r"[A-Za-z_]\w*$", t):
                name = t
        if name:
            found.append(("variable", name, ""))
    return found


def unit_names(path):
    """{(namespace, name): (kind, detail)} a unit keeps to itself, and its macros."""
    code = strip(path.read_text(errors="replace"))
    names, macros = {}, set()
    lines = []
    for line in code.splitlines():
        m = re.match(r"\s*#\s*define\s+(\w+)", line)
        if m:
            macros.add(m.group(1))
        m = re.match(r"\s*#\s*undef\s+(\w+)", line)
        if m:
            macros.discard(m.group(1))
        lines.append("" if line.lstrip().startswith("#") else line)
    tokens = TOKEN.findall("\n".join(lines))
    # Scopes: ("ns", name), ("anon",), ("extern",) are namespace scopes;
    # ("block",) is anything else (class, function, initialiser).
    scopes, stmt, i = [], [], 0
    while i < len(tokens):
        t = tokens[i]
        at_ns = all(s[0] != "block" for s in scopes)
        if not at_ns:
            if t == "{":
                scopes.append(("block",))
            elif t == "}":
                scopes.pop()
            i += 1
            continue
        if t == "{":
            if stmt[:1] == ["namespace"]:
                named = [u for u in stmt[1:] if u != "::" and u != "inline"]
                scopes.append(("ns", "::".join(named)) if named else ("anon",))
            elif stmt[:2] == ["extern", '""']:
                scopes.append(("extern",))
            else:
                record(names, scopes, stmt)
                # A definition ends at its closing brace, a variable's
                # initialiser at the ";" after it.
                depth, j = 1, i + 1
                while j < len(tokens) and depth:
                    depth += tokens[j] == "{"
                    depth -= tokens[j] == "}"
                    j += 1
                if stmt[:1] == ["enum"] and stmt[1:2] not in (["class"], ["struct"]):
                    # An unscoped enumeration's enumerators belong to the namespace.
                    for part in top_level_split(tokens[i + 1:j - 1], ","):
                        if part:
                            record(names, scopes, ["constexpr", "int", part[0]])
                i = j
                if i < len(tokens) and tokens[i] == ";":
                    i += 1
                stmt = []
                continue
            stmt = []
        elif t == "}":
            if scopes:
                scopes.pop()
            stmt = []
        elif t == ";":
            record(names, scopes, stmt)
            stmt = []
        else:
            stmt.append(t)
        i += 1
    return names, macros


def record(names, scopes, stmt):
    if not stmt:
        return
    ns = "::".join(s[1] for s in scopes if s[0] == "ns")
    local = any(s[0] == "anon" for s in scopes)
    for kind, name, detail in declared(stmt, local):
        names[(ns, name, detail if kind == "function" else "")] = (kind, detail)


def main():
    lonely = alone()
    problems = []
    groups = [(lib, [u.relative_to(ROOT).as_posix() for d in dirs for u in sorted((ROOT / d).glob("*.cpp"))])
              for lib, dirs in libraries()]
    groups += list(test_programs())
    for lib, units in groups:
        owners = collections.defaultdict(list)
        macro_owners = collections.defaultdict(list)
        if True:
            for rel in units:
                unit = ROOT / rel
                if rel in lonely:
                    continue
                names, macros = unit_names(unit)
                for key, (kind, detail) in names.items():
                    owners[key].append((rel, kind, detail))
                for m in macros:
                    macro_owners[m].append(rel)
        # A name that is a function in one unit and a type, alias or
        # variable in another collides whatever the parameters.
        kinds_of = collections.defaultdict(set)
        units_of = collections.defaultdict(set)
        for (ns, name, _), where in owners.items():
            for u, k, _ in where:
                kinds_of[(ns, name)].add(k)
                units_of[(ns, name)].add(u)
        for (ns, name), kinds in sorted(kinds_of.items()):
            if "function" in kinds and len(kinds) > 1 and len(units_of[(ns, name)]) > 1:
                problems.append(f"{lib}: {ns + '::' if ns else ''}{name} is both a function and a "
                                f"{'/'.join(sorted(kinds - {'function'}))} in {', '.join(sorted(units_of[(ns, name)]))}")
        for (ns, name, _), where in sorted(owners.items()):
            if len(where) < 2:
                continue
            if all(k == "alias" for _, k, _ in where) and len({d for _, _, d in where}) == 1:
                continue
            units = ", ".join(u for u, _, _ in where)
            problems.append(f"{lib}: {where[0][1]} {ns + '::' if ns else ''}{name} is defined in {units}")
        for m, where in sorted(macro_owners.items()):
            if len(where) > 1:
                problems.append(f"{lib}: macro {m} is defined in {', '.join(where)}")
    for p in problems:
        print(p)
    if problems:
        print("\nThese units cannot share a unity batch: rename the helper (or move a shared one into a header),"
              "\nor list one unit of each pair in VELTRIX_UNITY_ALONE (CMakeLists.txt, tests/CMakeLists.txt for tests).")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
