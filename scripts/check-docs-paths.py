#!/usr/bin/env python3
"""Every docs path that README.md or a text file under assets/ names exists,
and every path of the tree that a page under docs/ names or links exists.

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
# In the docs: a path from one of the tree's top folders (not one under a
# build folder, which a build makes), and a relative link of a page.
TREE_PATH = re.compile(r"(?<![\w./<>-])(?:src|tests|scripts|tools|bench|fuzz|assets|cmake|docs)/[\w./-]*[\w-]")
LINK = re.compile(r"\]\(([\w./-]+\.md)(?:#[\w-]*)?\)")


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


def doc_pages():
    for folder, dirs, files in os.walk(os.path.join(ROOT, "docs")):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(".md"):
                yield os.path.relpath(os.path.join(folder, name), ROOT)


def main():
    missing = 0
    seen = 0
    for relative in doc_pages():
        for number, line in enumerate(lines_of(relative), 1):
            # A pattern of names (`audio_*.{h,cpp}`, `icon_<family>_0.json`) names
            # no one file, and a program is named after its source.
            targets = [m.group(0) for m in TREE_PATH.finditer(line)
                       if not re.match(r"\.?[*{<]", line[m.end():])]
            targets += [os.path.normpath(os.path.join(os.path.dirname(relative), m.group(1))) for m in LINK.finditer(line)]
            for path in targets:
                seen += 1
                where = os.path.join(ROOT, path)
                if not os.path.exists(where) and not os.path.exists(where + ".cpp"):
                    print(f"check: {relative}:{number} names {path}, which does not exist", file=sys.stderr)
                    missing += 1
    for relative in named_files():
        for number, line in enumerate(lines_of(relative), 1):
            for match in PATH.finditer(line):
                seen += 1
                path = match.group(0)
                if not os.path.exists(os.path.join(ROOT, path)):
                    print(f"check: {relative}:{number} names {path}, which does not exist", file=sys.stderr)
                    missing += 1
    if missing:
        print(f"check: {missing} paths named in README.md, assets/ and docs/ do not exist", file=sys.stderr)
        return 1
    print(f"check: the {seen} paths named in README.md, assets/ and docs/ exist")
    return 0


if __name__ == "__main__":
    sys.exit(main())
