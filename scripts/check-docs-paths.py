#!/usr/bin/env python3
"""Every docs path that README.md or a text file under assets/ names exists.

A newcomer follows "docs/architecture/scripted-runs.md gives the format" from
a script's header or the README: a path there that leads nowhere is a dead
end. A name is taken from "docs/" (not preceded by a path character) to the
last character of a path (a trailing full stop or comma ends the sentence, not
the name). Binary files are skipped. Prints each missing path with the file
and line that name it; exits 1 when there is one.
"""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
PATH = re.compile(r"(?<![\w./-])docs/[\w./-]*[\w-]")


def named_files():
    yield "README.md"
    for folder, dirs, files in os.walk(os.path.join(ROOT, "assets")):
        dirs.sort()
        for name in sorted(files):
            yield os.path.relpath(os.path.join(folder, name), ROOT)


def lines_of(relative):
    try:
        with open(os.path.join(ROOT, relative), "rb") as f:
            data = f.read()
    except OSError:
        return []
    if b"\0" in data[:8192]:
        return []
    return data.decode("utf-8", "replace").splitlines()


def main():
    missing = 0
    seen = 0
    for relative in named_files():
        for number, line in enumerate(lines_of(relative), 1):
            for match in PATH.finditer(line):
                seen += 1
                path = match.group(0)
                if not os.path.exists(os.path.join(ROOT, path)):
                    print(f"check: {relative}:{number} names {path}, which does not exist", file=sys.stderr)
                    missing += 1
    if missing:
        print(f"check: {missing} docs paths named in README.md and assets/ do not exist", file=sys.stderr)
        return 1
    print(f"check: the {seen} docs paths named in README.md and assets/ exist")
    return 0


if __name__ == "__main__":
    sys.exit(main())
