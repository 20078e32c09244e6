#!/usr/bin/env python3
"""Refuses a bare rounding cast in src/: an integer static_cast of std::floor,
std::ceil, std::round, std::trunc, std::nearbyint, std::rint or their l/ll
forms. Such a cast is undefined (or wraps) when the number is NaN or past the
integer's range, which a number from outside (a server answer, a table, a
stored setting) can be: src/core/number/number.h converts with both defined.

Files that may keep their casts are listed, with the count they keep and the
reason, in scripts/rounding-cast-exceptions.txt; the list only shrinks: a file
with more casts than its count fails, and so does one with fewer (lower its
count, or drop its line)."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
EXCEPTIONS = ROOT / "scripts" / "rounding-cast-exceptions.txt"
ALLOWED_DIRS = ("src/core/number/",)

INT_TYPE = r"(?:std::)?(?:unsigned\s+|signed\s+)?(?:int|long|long\s+long|short|char|size_t|u?int(?:8|16|32|64)_t|g?u?int(?:8|16|32|64)?)"
CAST = re.compile(r"static_cast\s*<\s*" + INT_TYPE + r"\s*>\s*\(\s*(?:std::)?(?:floor|ceil|round|trunc|nearbyint|rint|l?lround|l?lrint)f?\s*\(")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def casts_in(path):
    text = COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), path.read_text(errors="replace"))
    # A cast may break its line after the opening parenthesis.
    lines = []
    for m in CAST.finditer(re.sub(r"\(\s*\n\s*", "(", text)):
        lines.append(m.group(0))
    return len(lines)


def main():
    allowed = {}
    for number, line in enumerate(EXCEPTIONS.read_text().splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        parts = line.split(None, 2)
        if len(parts) < 3:
            print(f"{EXCEPTIONS.name}:{number}: want 'path count reason'", file=sys.stderr)
            return 1
        allowed[parts[0]] = int(parts[1])
    failed = False
    seen = set()
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix not in (".h", ".cpp", ".hpp", ".cc"):
            continue
        rel = path.relative_to(ROOT).as_posix()
        if rel.startswith(ALLOWED_DIRS):
            continue
        count = casts_in(path)
        if count == 0:
            continue
        seen.add(rel)
        limit = allowed.get(rel, 0)
        if count > limit:
            print(f"{rel}: {count} bare rounding cast(s) to an integer (allowed {limit}); "
                  "use core/number/number.h", file=sys.stderr)
            failed = True
        elif count < limit:
            print(f"{rel}: {count} bare rounding cast(s), the exception list allows {limit}: lower it",
                  file=sys.stderr)
            failed = True
    for rel in sorted(set(allowed) - seen):
        print(f"{rel}: listed in {EXCEPTIONS.name} but has no bare rounding cast: drop the line", file=sys.stderr)
        failed = True
    if failed:
        return 1
    print(f"check-rounding-casts: no new bare rounding cast ({len(allowed)} files excepted)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
