#!/usr/bin/env python3
"""Refuses a table row or a store record kept by a raw pointer or reference
past one operation.

Every table is cleared and its rows freed when the tables are loaded again (at
each session start), so a row pointer kept in a class member, a namespace-scope
variable or a static dangles from then on. Keep a Zov::Table::RowRef
(data/tables/row_ref.h), or look the row up where it is used; a pointer in a
local or a parameter is fine.

It reads the code's syntax (scripts/cpp_syntax.py): a declaration is refused
when its type, as the compiler resolves it (through a typedef, a using alias or
`auto`, inside a container or a pair), reaches a row class (a class whose name
ends in "TableItem") through a pointer or a reference, and it is a member of a
class (not one local to a function), a namespace-scope variable or a static,
whatever its initialiser's form. Members that still keep one are listed in
scripts/row-pointer-exceptions.txt as `path name`; the list only shrinks: a
listed member that no longer keeps a pointer fails too.

The records and state objects of the store (the classes and structs declared
under src/data/records/ and src/data/state/) are freed by a reset of the
store or by the next answer that replaces them, so the screens, the field,
the HUD, the lobby, the states and the store itself keep them by a shared
pointer, or by their key looked up where it is used. Kept raw pointers to
them are refused the same way, with their own list,
scripts/record-pointer-exceptions.txt.

A callback is a keeper too: a lambda that keeps a row by its pointer (a local,
a parameter, a range-for's variable or a structured binding of the function
that makes it, captured by name, by a default capture or by an initialiser),
or a row reference captured by reference, may run after the tables were
loaded again; so is the callable std::bind makes of a row's pointer (or a
std::ref of one). Lambdas handed to a standard algorithm, which runs them
before it returns, are passed over. A row is kept by a pointer also through
a view: a std::reference_wrapper, a std::span or a std::initializer_list of
rows.

A local struct holds what its members hold: one with a row pointer among
them keeps the row as the pointer would, copied into a callback or held
across a wait.

A coroutine keeps its locals and parameters while it waits: a row held by a
pointer (or a reference, a view, a local struct or a structured binding)
taken before a co_await (or co_yield) and
read after it, or read in a loop that waits, may have been freed by a load
during the wait. The row is looked up again after the wait.

The captures and rows held across a wait that are sound as they stand are
listed in scripts/row-capture-exceptions.txt."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import cpp_syntax  # noqa: E402

ROOT = cpp_syntax.ROOT
EXCEPTIONS = ROOT / "scripts" / "row-pointer-exceptions.txt"
RECORD_EXCEPTIONS = ROOT / "scripts" / "record-pointer-exceptions.txt"
CAPTURE_EXCEPTIONS = ROOT / "scripts" / "row-capture-exceptions.txt"
RECORD_KEEPERS = ("src/data/store", "src/data/state", "src/screens", "src/field", "src/ui", "src/lobby",
                  "src/navigation")
ROW_ADVICE = ("keep a Table::RowRef, Table::ModuleRowRef or Table::RowRefList (data/tables/row_ref.h) "
              "or look the row up where it is used")
RECORD_ADVICE = "keep its shared pointer, or its key and look it up where it is used"
CAPTURE_ADVICE = ("capture its key (or a Table::RowRef) and look the row up when the callback runs")
SUSPENDED_ADVICE = "keep its key and look the row up again after the wait"


def read_exceptions(path):
    allowed = set()
    for raw in path.read_text().splitlines():
        entry = raw.split("#", 1)[0].strip()
        if entry:
            rel, name = entry.split()[:2]
            allowed.add((rel, name))
    return allowed


def refusals(facts, rows_allowed, records_allowed, captures_allowed, record_keepers=RECORD_KEEPERS):
    """(messages, stale) for the facts of a tree and the three lists."""
    messages = []
    seen = {"row": set(), "record": set(), "capture": set()}
    for rel, items in sorted(facts.items()):
        for f in items:
            if f[0] == "kept":
                _, line, name, what = f
                if what == "record" and not rel.startswith(record_keepers):
                    continue
                seen[what].add((rel, name))
                allowed = rows_allowed if what == "row" else records_allowed
                if (rel, name) not in allowed:
                    label, advice = ("a table row", ROW_ADVICE) if what == "row" else ("a store record",
                                                                                       RECORD_ADVICE)
                    messages.append(f"{rel}:{line}: `{name}` keeps {label} by a raw pointer; {advice}")
            elif f[0] == "capture":
                _, line, name = f
                seen["capture"].add((rel, name))
                if (rel, name) not in captures_allowed:
                    messages.append(f"{rel}:{line}: a callback keeps the table row `{name}` by its pointer; "
                                    + CAPTURE_ADVICE)
            elif f[0] == "suspended":
                _, line, name, wait = f
                seen["capture"].add((rel, name))
                if (rel, name) not in captures_allowed:
                    messages.append(f"{rel}:{line}: the table row `{name}` is read after the wait at line {wait}, "
                                    "during which the tables may be loaded again; " + SUSPENDED_ADVICE)
    stale = []
    for what, allowed, path in (("row", rows_allowed, EXCEPTIONS), ("record", records_allowed, RECORD_EXCEPTIONS),
                                ("capture", captures_allowed, CAPTURE_EXCEPTIONS)):
        for rel, name in sorted(allowed - seen[what]):
            stale.append(f"{path.name}: {rel} {name} no longer keeps a pointer: drop its line")
    return messages, stale


def main():
    facts, _ = cpp_syntax.tree_facts()
    lists = [read_exceptions(p) for p in (EXCEPTIONS, RECORD_EXCEPTIONS, CAPTURE_EXCEPTIONS)]
    messages, stale = refusals(facts, *lists)
    for m in messages + stale:
        print(m, file=sys.stderr)
    if messages or stale:
        return 1
    print(f"check-row-pointers: no new kept row pointer ({len(lists[0])} listed), record pointer "
          f"({len(lists[1])} listed) nor row pointer kept by a callback or across a wait ({len(lists[2])} listed)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
