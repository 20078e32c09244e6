#!/usr/bin/env python3
"""Refuses a table row kept by a raw pointer or reference past one operation.

Every table is cleared and its rows freed when the tables are loaded again (at
each session start), so a row pointer kept in a class member, a namespace-scope
variable or a static dangles from then on. Keep a Zov::Table::RowRef
(data/tables/row_ref.h), or look the row up where it is used; a pointer in a
local or a parameter is fine.

A declaration is refused when its type names a row class (a name ending in
"TableItem") through `*` or `&`, and it sits directly in a class, a struct or
a namespace, or is declared `static` anywhere. Members that still keep one are
listed in scripts/row-pointer-exceptions.txt as `path name`; the list only
shrinks: a listed member that no longer keeps a pointer fails too."""
import pathlib
import re

from cpp_text import blank
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
EXCEPTIONS = ROOT / "scripts" / "row-pointer-exceptions.txt"

ROW_POINTER = re.compile(r"\w*TableItem\b\s*(?:const\s*)?[*&]")
SCOPE_HEAD = re.compile(r"\b(class|struct|union|namespace|enum)\b|\bextern\s*$")
ACCESS = re.compile(r"^\s*(?:(?:public|private|protected)\s*:\s*)+")
NAME = re.compile(r"(\w+)\s*(?:\[[^\]]*\])?\s*$")
SKIP_START = re.compile(r"^\s*(using|typedef|friend|return|template|static_assert|#)\b")


def strip(text):
    return blank(text, preprocessor=True)

def declarations(text):
    """(line, name, is_static) of every row pointer kept in a member, at
    namespace scope or in a static."""
    found = []
    scopes = ["namespace"]
    start, line, start_line = 0, 1, 1
    paren = 0
    for i, c in enumerate(text):
        if c == "\n":
            line += 1
        elif c == "(":
            paren += 1
        elif c == ")":
            paren -= 1
        if paren > 0:
            continue
        if c in ";{}":
            fragment = text[start:i]
            head = ACCESS.sub("", fragment).strip()
            if c == "{":
                kind = "scope" if SCOPE_HEAD.search(head) and "(" not in head.split("=")[0] else "code"
                if "=" in head:  # an initialiser: the declaration ends at its `;`
                    kind = "init"
                if kind == "scope" and "code" in scopes:
                    kind = "code"  # a class local to a function lives no longer than its call
                check = head if kind == "init" else None
                scopes.append(kind)
            else:
                check = head if c == ";" else None
                if c == "}":
                    if len(scopes) > 1:
                        scopes.pop()
            if check and not SKIP_START.match(check) and not re.search(r"\boperator\b", check):
                declarator = check.split("=", 1)[0]
                in_storage = scopes[-1 if c != "{" else -2] in ("scope", "namespace")
                is_static = re.match(r"^\s*(?:inline\s+|constexpr\s+|const\s+)*(static|thread_local)\b", check)
                if "(" not in declarator and ROW_POINTER.search(declarator) and (in_storage or is_static):
                    m = NAME.search(declarator)
                    if m:
                        found.append((start_line + fragment[: len(fragment) - len(fragment.lstrip())].count("\n"),
                                      m.group(1)))
            start = i + 1
            start_line = line
    return found


def main():
    allowed = set()
    for raw in EXCEPTIONS.read_text().splitlines():
        entry = raw.split("#", 1)[0].strip()
        if entry:
            path, name = entry.split()[:2]
            allowed.add((path, name))
    failed = False
    seen = set()
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = path.relative_to(ROOT).as_posix()
        for line, name in declarations(strip(path.read_text(errors="replace"))):
            seen.add((rel, name))
            if (rel, name) not in allowed:
                print(f"{rel}:{line}: `{name}` keeps a table row by a raw pointer; keep a Table::RowRef "
                      "(data/tables/row_ref.h) or look the row up where it is used", file=sys.stderr)
                failed = True
    for rel, name in sorted(allowed - seen):
        print(f"{EXCEPTIONS.name}: {rel} {name} no longer keeps a row pointer: drop its line", file=sys.stderr)
        failed = True
    if failed:
        return 1
    print(f"check-row-pointers: no new kept row pointer ({len(allowed)} listed)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
