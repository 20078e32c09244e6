#!/usr/bin/env python3
"""The syntax checks' own test: each of check-screen-sends.py,
check-row-pointers.py and check-rounding-casts.py reads the small tree under
scripts/fixtures/syntax_checks/ with empty exception lists, and must refuse
every file of its folder whose name begins with refuse_ and pass every one
whose name begins with pass_ (the files show the spellings each check must
see through)."""
import importlib.util
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import cpp_syntax  # noqa: E402

FIXTURES = HERE / "fixtures" / "syntax_checks"


def load(name):
    spec = importlib.util.spec_from_file_location(name.replace("-", "_"), HERE / f"{name}.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def refused_files(messages):
    return {m.split(":", 1)[0] for m in messages}


def main():
    facts, errors = cpp_syntax.tree_facts(FIXTURES)
    sends = load("check-screen-sends")
    rows = load("check-row-pointers")
    rounding = load("check-rounding-casts")
    found, _ = sends.refusals(facts, {})
    judged = {
        "sends": refused_files(f"{rel}:{line}" for rel, line, _ in found),
        "rows": refused_files(rows.refusals(facts, set(), set(), set(), record_keepers=("src/",))[0]),
        "rounding": refused_files(m for m in rounding.refusals(facts, {}) if m.count(":") >= 2),
    }
    failed = [f"{e}" for e in errors]
    for folder, refused in judged.items():
        for path in sorted((FIXTURES / "src" / folder).iterdir()):
            rel = path.relative_to(FIXTURES).as_posix()
            if path.name.startswith("refuse_") and rel not in refused:
                failed.append(f"{rel}: check-{folder} passes it, but must refuse it")
            if path.name.startswith("pass_") and rel in refused:
                failed.append(f"{rel}: check-{folder} refuses it, but must pass it")
        for rel in sorted(refused):
            if not rel.startswith(f"src/{folder}/") and rel.startswith("src/") and folder != "rows":
                failed.append(f"{rel}: check-{folder} refuses a file outside its folder")
    for f in failed:
        print(f, file=sys.stderr)
    if failed:
        print(f"test-syntax-checks: {len(failed)} fault(s)", file=sys.stderr)
        return 1
    count = sum(1 for p in (FIXTURES / "src").rglob("*") if p.name.startswith(("refuse_", "pass_")))
    print(f"test-syntax-checks: the three checks judge all {count} fixture files as they must")
    return 0


if __name__ == "__main__":
    sys.exit(main())
