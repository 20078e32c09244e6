#!/usr/bin/env python3
"""Refuses a bare conversion of a float to an integer in src/: a cast of any
form (static_cast, a C-style or a functional cast) to an integer or an
enumeration, an implicit conversion (an initialiser, an argument, a return),
a compound assignment of a float into an integer (`count += 0.5`, whose sum
is made in the float and converted back), a standard algorithm that stores
floats into integers (std::accumulate of floats from an integer start,
std::copy of floats into integers, std::fill of integers with a float), in
every function body, a coroutine's, a template's (a variable template's
value too) as its uses make it, whatever the
float comes from (a plain value, std::floor, std::max of one), and every
call of std::lround and its kin (lrint, llround, llrint). Such a conversion
is undefined (or the call's result unspecified) when the number is NaN or
past the integer's range, which a number from outside (a server answer, a
table, a stored setting) can be: src/core/number/number.h converts with both
defined.

It reads the code's syntax (scripts/cpp_syntax.py), so spacing, wrapping
calls and the cast's spelling are the same to it. Files that may keep their
conversions (the client's own pixel geometry) are listed, with the count they
keep and the reason, in scripts/rounding-cast-exceptions.txt; the list only
shrinks: a file with more conversions than its count fails, and so does one
with fewer (lower its count, or drop its line)."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import cpp_syntax  # noqa: E402

ROOT = cpp_syntax.ROOT
EXCEPTIONS = ROOT / "scripts" / "rounding-cast-exceptions.txt"
ALLOWED_DIRS = ("src/core/number/",)


def read_exceptions(path):
    allowed = {}
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        parts = line.split(None, 2)
        if len(parts) < 3 or not parts[1].isdigit():
            raise ValueError(f"{path.name}:{number}: want 'path count reason'")
        allowed[parts[0]] = int(parts[1])
    return allowed


def describe(f):
    if f[0] == "round-call":
        return f"std::{f[3]}, unspecified past the range of long"
    if f[3].startswith("std::"):
        return f"floats stored into integers by {f[3]}"
    return f"a float converted to an integer by {'an implicit conversion' if f[3] == 'implicit' else 'a ' + f[3]}"


def refusals(facts, allowed):
    """Messages for the facts of a tree and the exception counts."""
    messages = []
    seen = set()
    for rel, items in sorted(facts.items()):
        if rel.startswith(ALLOWED_DIRS):
            continue
        found = sorted(f for f in items if f[0] in ("float-int", "round-call"))
        if not found:
            continue
        seen.add(rel)
        limit = allowed.get(rel, 0)
        if len(found) > limit:
            for f in found:
                messages.append(f"{rel}:{f[1]}: {describe(f)}; use core/number/number.h")
            messages.append(f"{rel}: {len(found)} bare conversion(s) to an integer (allowed {limit})")
        elif len(found) < limit:
            messages.append(f"{rel}: {len(found)} bare conversion(s), the exception list allows {limit}: lower it")
    for rel in sorted(set(allowed) - seen):
        messages.append(f"{rel}: listed in {EXCEPTIONS.name} but has no bare conversion: drop the line")
    return messages


def main():
    facts, _ = cpp_syntax.tree_facts()
    allowed = read_exceptions(EXCEPTIONS)
    messages = refusals(facts, allowed)
    for m in messages:
        print(m, file=sys.stderr)
    if messages:
        return 1
    print(f"check-rounding-casts: no new bare float-to-integer conversion ({len(allowed)} files excepted)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
