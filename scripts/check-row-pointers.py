#!/usr/bin/env python3
"""Refuses a table row or a store record kept by a raw pointer or reference
past one operation.

Every table is cleared and its rows freed when the tables are loaded again (at
each session start), so a row pointer kept in a class member, a namespace-scope
variable or a static dangles from then on. Keep a Zov::Table::RowRef
(data/tables/row_ref.h), or look the row up where it is used; a pointer in a
local or a parameter is fine.

A declaration is refused when its type names a row class (a name ending in
"TableItem") through `*` or `&`, and it sits directly in a class, a struct or
a namespace, or is declared `static` anywhere; a short name the same file
gives a row class (`using Row = ...TableItem;`) counts as the row class. Members that still keep one are
listed in scripts/row-pointer-exceptions.txt as `path name`; the list only
shrinks: a listed member that no longer keeps a pointer fails too.

The records and state objects of the store (the classes and structs declared
under src/data/records/ and src/data/state/) are freed by a reset of the
store or by the next answer that replaces them, so the screens, the field,
the HUD, the lobby, the states and the store itself keep them by a shared
pointer, or by their key looked up where it is used. Kept raw pointers to
them are refused the same way, with their own list,
scripts/record-pointer-exceptions.txt.

A callback is a keeper too: a lambda that captures a local row pointer (by
name, or by a default capture it uses) may run after the tables were loaded
again. A local counts as a row pointer when it is declared with a row class
through `*`, or as `auto`/`auto*` from a table's look-up
(`Table::Manager::<table>.GetItem(...)` and its kin). Lambdas handed to a
standard algorithm, which runs them before it returns, are passed over; the
captures that are sound as they stand are listed in
scripts/row-capture-exceptions.txt."""
import pathlib
import re

from cpp_text import blank, closing_brace
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
EXCEPTIONS = ROOT / "scripts" / "row-pointer-exceptions.txt"
RECORD_EXCEPTIONS = ROOT / "scripts" / "record-pointer-exceptions.txt"
CAPTURE_EXCEPTIONS = ROOT / "scripts" / "row-capture-exceptions.txt"
RECORD_HOMES = ("src/data/records", "src/data/state")
RECORD_KEEPERS = ("src/data/store", "src/data/state", "src/screens", "src/field", "src/ui", "src/lobby", "src/navigation")
RECORD_CLASS = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?[:{]")

ROW_POINTER = re.compile(r"\w*TableItem\b\s*(?:const\s*)?[*&]")
# A file's own short name for a row class (`using Row = ...TableItem;`).
ROW_ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*(?:const\s+)?[\w:]*TableItem\s*;")
SCOPE_HEAD = re.compile(r"\b(class|struct|union|namespace|enum)\b|\bextern\s*$")
ACCESS = re.compile(r"^\s*(?:(?:public|private|protected)\s*:\s*)+")
NAME = re.compile(r"(\w+)\s*(?:\[[^\]]*\])?\s*$")
SKIP_START = re.compile(r"^\s*(using|typedef|friend|return|template|static_assert|#)\b")


def strip(text):
    return blank(text, preprocessor=True)

def declarations(text, pointer=ROW_POINTER):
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
                if "(" not in declarator and pointer.search(declarator) and (in_storage or is_static):
                    m = NAME.search(declarator)
                    if m:
                        found.append((start_line + fragment[: len(fragment) - len(fragment.lstrip())].count("\n"),
                                      m.group(1)))
            start = i + 1
            start_line = line
    return found


# A local that holds a row by a pointer: declared with a row class (or a
# file's short name for one) through `*`, or `auto*`/`auto` taken from a
# table's look-up (`Table::Manager::<table>.GetItem(...)` and its kin).
LOOKUP = r"(?:Table::)?Manager::\w+\.\w+\s*\("
LAMBDA_HEAD = re.compile(r"(?<![\w\])\s])\s*\[([^\[\]]*)\]\s*(\([^()]*(?:\([^()]*\)[^()]*)*\))?\s*(?:mutable\s*)?(?:noexcept\s*)?(?:->[^{;]*)?\{")
# Calls that run a predicate or comparator before they return.
RUNS_AT_ONCE = re.compile(r"(?:\b(?:std|ranges)::\w+|\b(?:erase_if|sort|find_if|any_of|all_of|none_of|count_if|"
                          r"remove_if|for_each|transform|stable_sort|max_element|min_element|partition))\s*$")


def called_with(text, at):
    """The text before the unclosed `(` of the call whose argument starts at `at`."""
    depth = 0
    for i in range(at - 1, max(-1, at - 2000), -1):
        c = text[i]
        if c in ")]}":
            depth += 1
        elif c in "([{":
            if depth == 0:
                return text[max(0, i - 80):i] if c == "(" else ""
            depth -= 1
        elif c == ";" and depth == 0:
            return ""
    return ""


def row_locals(text, pointer_names):
    """(offset, name) of each local declared as a row pointer."""
    found = []
    names = "|".join(pointer_names)
    typed = re.compile(r"(?:\b(?:" + names + r")\b|\bauto\b)\s*(?:const\s*)?\*\s*(?:const\s+)?(\w+)\s*(=|\{|;|\))")
    for m in typed.finditer(text):
        # `auto*` counts only when it is given a table's look-up.
        if text[m.start():m.end()].lstrip().startswith("auto"):
            rest = text[m.end():text.find(";", m.end())]
            if not re.search(LOOKUP, rest):
                continue
        found.append((m.start(), m.group(1)))
    for m in re.finditer(r"\bauto\s+(\w+)\s*=\s*" + LOOKUP, text):
        found.append((m.start(), m.group(1)))
    return found


def function_of(text):
    """For each offset, the offset of the outermost code block (a function's
    body) it lies in, or -1 outside any."""
    owner = [-1] * (len(text) + 1)
    stack = []  # (kind, open offset)
    start = 0
    current = -1
    for i, c in enumerate(text):
        if c == "{":
            head = ACCESS.sub("", text[start:i]).strip()
            kind = "scope" if SCOPE_HEAD.search(head) and "(" not in head.split("=")[0] else "code"
            if any(k == "code" for k, _ in stack):
                kind = "code"
            if kind == "code" and current < 0:
                current = i
            stack.append((kind, i))
            start = i + 1
        elif c == "}":
            if stack:
                kind, at = stack.pop()
                if kind == "code" and at == current:
                    current = -1
            start = i + 1
        elif c == ";":
            start = i + 1
        owner[i] = current
    return owner


def captured_rows(text, pointer_names):
    """(line, name) of each row-pointer local captured by a lambda that may
    outlive the call (not one a standard algorithm runs at once)."""
    locals_ = row_locals(text, pointer_names)
    if not locals_:
        return []
    owner = function_of(text)
    found = []
    for m in LAMBDA_HEAD.finditer(text):
        if RUNS_AT_ONCE.search(called_with(text, m.start(1) - 1)):
            continue
        params = m.group(2) or ""
        body_end = closing_brace(text, m.end() - 1)
        captures = [c.strip() for c in m.group(1).split(",") if c.strip()]
        body = text[m.end(): body_end]
        fn = owner[m.start(1)]
        for at, name in locals_:
            if at >= m.start() or owner[at] != fn or fn < 0 or re.search(r"\b" + name + r"\b", params):
                continue
            named = any(re.fullmatch(r"&?\s*" + name + r"(?:\s*=\s*" + name + r")?", c) for c in captures)
            by_default = any(c in ("=", "&") for c in captures) and re.search(r"\b" + name + r"\b", body)
            if named or by_default:
                found.append((text.count("\n", 0, m.start(1)) + 1, name))
    return sorted(set(found))


def read_exceptions(path):
    allowed = set()
    for raw in path.read_text().splitlines():
        entry = raw.split("#", 1)[0].strip()
        if entry:
            rel, name = entry.split()[:2]
            allowed.add((rel, name))
    return allowed


def record_pointer():
    """A pattern for a pointer or reference to a class of the store's records."""
    names = set()
    for home in RECORD_HOMES:
        for path in (ROOT / home).rglob("*.h"):
            names.update(RECORD_CLASS.findall(strip(path.read_text(errors="replace"))))
    alternatives = "|".join(sorted(names, key=len, reverse=True))
    return re.compile(r"\b(?:" + alternatives + r")\b\s*(?:const\s*)?[*&]")


def row_pointer(text):
    """ROW_POINTER, with the file's own short names for row classes."""
    aliases = [a for a in ROW_ALIAS.findall(text) if not a.endswith("TableItem")]
    if not aliases:
        return ROW_POINTER
    return re.compile(r"(?:\w*TableItem|\b(?:" + "|".join(aliases) + r"))\b\s*(?:const\s*)?[*&]")


def check(what, pointer, exceptions, keepers, advice):
    """Prints each kept pointer not listed and each listed one gone; the
    number listed, or None on a failure."""
    allowed = read_exceptions(exceptions)
    failed = False
    seen = set()
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = path.relative_to(ROOT).as_posix()
        if keepers and not rel.startswith(keepers):
            continue
        text = strip(path.read_text(errors="replace"))
        for line, name in declarations(text, pointer(text) if callable(pointer) else pointer):
            seen.add((rel, name))
            if (rel, name) not in allowed:
                print(f"{rel}:{line}: `{name}` keeps {what} by a raw pointer; {advice}", file=sys.stderr)
                failed = True
    for rel, name in sorted(allowed - seen):
        print(f"{exceptions.name}: {rel} {name} no longer keeps a pointer: drop its line", file=sys.stderr)
        failed = True
    return None if failed else len(allowed)


def check_captures():
    """Row pointers captured by a callback: the callback may run after the
    tables were loaded again. Listed ones are in CAPTURE_EXCEPTIONS."""
    allowed = read_exceptions(CAPTURE_EXCEPTIONS)
    failed = False
    seen = set()
    for path in sorted((ROOT / "src").rglob("*.cpp")):
        rel = path.relative_to(ROOT).as_posix()
        text = strip(path.read_text(errors="replace"))
        aliases = [a for a in ROW_ALIAS.findall(text) if not a.endswith("TableItem")]
        for line, name in captured_rows(text, [r"\w*TableItem"] + aliases):
            seen.add((rel, name))
            if (rel, name) not in allowed:
                print(f"{rel}:{line}: a callback captures the table row `{name}` by its pointer; capture its key "
                      "(or a Table::RowRef) and look the row up when the callback runs", file=sys.stderr)
                failed = True
    for rel, name in sorted(allowed - seen):
        print(f"{CAPTURE_EXCEPTIONS.name}: {rel} {name} no longer captures a row pointer: drop its line",
              file=sys.stderr)
        failed = True
    return None if failed else len(allowed)


def main():
    captures = check_captures()
    rows = check("a table row", row_pointer, EXCEPTIONS, None,
                 "keep a Table::RowRef, Table::ModuleRowRef or Table::RowRefList (data/tables/row_ref.h) "
                 "or look the row up where it is used")
    records = check("a store record", record_pointer(), RECORD_EXCEPTIONS, RECORD_KEEPERS,
                    "keep its shared pointer, or its key and look it up where it is used")
    if rows is None or records is None or captures is None:
        return 1
    print(f"check-row-pointers: no new kept row pointer ({rows} listed), record pointer ({records} listed) "
          f"nor row pointer captured by a callback ({captures} listed)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
