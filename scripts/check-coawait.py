#!/usr/bin/env python3
"""No lambda inside a co_await expression.

g++ 12 destroys a lambda that is converted to a parameter inside a co_await
expression (an awaiter such as WaitUntil([...] {...}), or a callback argument
of an awaited routine) once too often when the routine resumes, so what the
lambda captured is freed under the routine. Name the std::function or the
awaiter first and await that. Text only: a co_await statement that holds a
lambda introducer fails, naming file and line.
"""
import pathlib
import re
import sys

LAMBDA = re.compile(r"\[[^\]\[]*\]\s*(\([^)]*\))?\s*(mutable\s*)?(->\s*[\w:<>, ]+\s*)?\{")
root = pathlib.Path(__file__).resolve().parent.parent
found = []
for folder in ("src", "tests", "tools", "bench", "fuzz"):
    for path in sorted((root / folder).rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        text = re.sub(r"//[^\n]*", "", path.read_text(errors="replace"))
        for match in re.finditer(r"\bco_await\b", text):
            end = text.find(";", match.end())
            if LAMBDA.search(text[match.end():end if end >= 0 else None]):
                found.append(f"{path.relative_to(root)}:{text.count(chr(10), 0, match.start()) + 1}")
for place in found:
    print(f"check-coawait: a lambda inside a co_await expression at {place}", file=sys.stderr)
if found:
    sys.exit(1)
print("check-coawait: no lambda inside a co_await expression")
