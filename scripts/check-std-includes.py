#!/usr/bin/env python3
"""Every header under src/ includes the standard headers it uses.

The header check (scripts/check-headers.sh) compiles each header alone with
the five standard headers nearly every header includes already precompiled
in front of it, since parsing them was half of its time. A header that uses
one of those five without including it would then pass there, so this check
stands in for that part: a header that names what one of the five declares
must include it, itself or through the project headers it includes. It reads
text only (comments and string literals left out), and it is stricter than
the compiler, which lets a header lean on what one standard header happens to
pull in from another.

With --list it prints the five headers, one a line, for the header check's
precompiled header.
"""
import os
import re
import subprocess
import sys

# Each precompiled standard header, with the names that need it.
USES = {
    "string": r"\bstd::(string|to_string|stoi|stol|stoll|stoul|stoull|stod|stof|getline)\b",
    "cstdint": r"(?<![\w:])(std::)?u?int(8|16|32|64)_t\b",
    "vector": r"\bstd::vector\b",
    "memory": r"\bstd::(shared_ptr|unique_ptr|weak_ptr|make_shared|make_unique|allocate_shared"
              r"|enable_shared_from_this|static_pointer_cast|dynamic_pointer_cast)\b",
    "functional": r"\bstd::(function|bind|invoke|reference_wrapper|mem_fn)\b",
}

if sys.argv[1:] == ["--list"]:
    print("\n".join(USES))
    sys.exit(0)

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
os.chdir(root)
uses = {header: re.compile(pattern) for header, pattern in USES.items()}
include = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
comment = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
literal = re.compile(r'"(?:\\.|[^"\\\n])*"')

files = subprocess.run(["git", "ls-files", "src/*.h"], capture_output=True, text=True,
                       check=True).stdout.split()
facts = {}
for path in files:
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    included = include.findall(text)
    body = literal.sub('""', comment.sub(" ", text))
    standard = {name for kind, name in included if kind == "<"}
    project = []
    for kind, name in included:
        if kind != '"':
            continue
        for candidate in (os.path.join("src", name), os.path.join(os.path.dirname(path), name)):
            if os.path.isfile(candidate):
                project.append(os.path.normpath(candidate))
                break
    facts[path] = (standard, project, {h for h, pattern in uses.items() if pattern.search(body)})

reached = {}


def closure(path, seen):
    """The standard headers a header includes, itself or through its own."""
    if path in reached:
        return reached[path]
    if path in seen or path not in facts:
        return set()
    standard, project, _ = facts[path]
    found = set(standard)
    for other in project:
        found |= closure(other, seen | {path})
    reached[path] = found
    return found


failed = 0
for path in files:
    missing = sorted(facts[path][2] - closure(path, frozenset()))
    if missing:
        failed += 1
        names = ", ".join(f"<{m}>" for m in missing)
        print(f"check-std-includes: {path} uses {names} without including it", file=sys.stderr)
if failed:
    sys.exit(1)
print(f"check-std-includes: {len(files)} headers include the standard headers they use")
