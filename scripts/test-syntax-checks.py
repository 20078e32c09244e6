#!/usr/bin/env python3
"""The syntax checks' own test: each of check-screen-sends.py,
check-row-pointers.py, check-rounding-casts.py and
check-owned-subscriptions.py reads the small tree under
scripts/fixtures/syntax_checks/ with empty exception lists, and must refuse
every file of its folder whose name begins with refuse_, naming exactly the
lines that end in `// refused`, and pass every one whose name begins with
pass_ (the files show the spellings each check must see through). It also
counts the coroutines whose bodies the parse read, which must be every one
of the fixtures (a routine's body is not a plain compound statement)."""
import importlib.util
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import cpp_syntax  # noqa: E402

FIXTURES = HERE / "fixtures" / "syntax_checks"
# A routine's definition or a routine lambda's return type, as the fixtures write them.
ROUTINE = re.compile(r"^Engine::Routine \w+\(|-> Engine::Routine \{", re.M)


def load(name):
    spec = importlib.util.spec_from_file_location(name.replace("-", "_"), HERE / f"{name}.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def refused_lines(messages):
    """{path: {line, ...}} of messages that begin with `path:line:`."""
    found = {}
    for m in messages:
        parts = m.split(":", 2)
        if len(parts) == 3 and parts[1].isdigit():
            found.setdefault(parts[0], set()).add(int(parts[1]))
    return found


def marked_lines(path):
    return {n for n, line in enumerate(path.read_text().splitlines(), 1) if line.rstrip().endswith("// refused")}


def main():
    facts, errors = cpp_syntax.tree_facts(FIXTURES)
    sends = load("check-screen-sends")
    rows = load("check-row-pointers")
    rounding = load("check-rounding-casts")
    owned = load("check-owned-subscriptions")
    found, _ = sends.refusals(facts, {})
    judged = {
        "sends": refused_lines(f"{rel}:{line}:" for rel, line, _ in found),
        "rows": refused_lines(rows.refusals(facts, set(), set(), set(), record_keepers=("src/",))[0]),
        "rounding": refused_lines(rounding.refusals(facts, {})),
        "owned": refused_lines(f"{rel}:{line}:" for rel, line, _ in owned.refusals(facts)),
    }
    failed = [f"{e}" for e in errors]
    for folder, refused in judged.items():
        for path in sorted((FIXTURES / "src" / folder).iterdir()):
            rel = path.relative_to(FIXTURES).as_posix()
            got, want = refused.get(rel, set()), marked_lines(path)
            if path.name.startswith("refuse_") and not want:
                failed.append(f"{rel}: a refuse_ fixture marks no line `// refused`")
            if path.name.startswith("refuse_") and got != want:
                for line in sorted(want - got):
                    failed.append(f"{rel}:{line}: check-{folder} passes it, but must refuse it")
                for line in sorted(got - want):
                    failed.append(f"{rel}:{line}: check-{folder} refuses it, but no `// refused` marks it")
            if path.name.startswith("pass_") and got:
                failed.append(f"{rel}:{min(got)}: check-{folder} refuses it, but must pass it")
        for rel in sorted(refused):
            if not rel.startswith(f"src/{folder}/") and rel.startswith("src/") and folder != "rows":
                failed.append(f"{rel}: check-{folder} refuses a file outside its folder")
    written = sum(len(ROUTINE.findall(p.read_text())) for p in (FIXTURES / "src").rglob("*.cpp"))
    read = sum(1 for v in facts.values() for f in v if f[0] == "coroutine")
    if read != written:
        failed.append(f"the parse read {read} coroutine bodies of the fixtures' {written}")
    for f in failed:
        print(f, file=sys.stderr)
    if failed:
        print(f"test-syntax-checks: {len(failed)} fault(s)", file=sys.stderr)
        return 1
    count = sum(1 for p in (FIXTURES / "src").rglob("*") if p.name.startswith(("refuse_", "pass_")))
    print(f"test-syntax-checks: the four checks judge all {count} fixture files as they must")
    return 0


if __name__ == "__main__":
    sys.exit(main())
