#!/usr/bin/env python3
"""Writes tests/ui/written_targets.cpp: the public fields of every class the
data store's headers declare, for the test writer of held targets
(tests/ui/target_writing.h).

The headers are read by the C++ front end the syntax checks use (libclang):
every header under src/data/state and src/data/store, and any other header
under src/ that declares a target (a class deriving from the targets'
marker). A class of those headers that is no record and no template is
listed with its public fields (a weak link, a function and a callback list
left out) and its listed bases; outside the data store only the targets are.
Run it again after a target gains a field or a target class is added:

    python3 scripts/written-targets.py
"""
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import cpp_syntax  # noqa: E402

ROOT = cpp_syntax.ROOT
OUT = ROOT / "tests/ui/written_targets.cpp"
# Under src/ but not the data store's: a target a screen declares, in a
# library the UI test links.
SKIPPED_DIRS = ("src/data/records/", "src/data/tables/", "src/core/", "src/platform/")


def headers():
    found = set()
    for folder in ("src/data/state", "src/data/store"):
        found.update(p for p in (ROOT / folder).rglob("*.h"))
    out = subprocess.run(["grep", "-rlE", "--include=*.h", r"(ITargetData|TargetOf|RecordKeeper|KeepsLast)<",
                          str(ROOT / "src")], capture_output=True, text=True, check=False).stdout.split()
    found.update(pathlib.Path(p) for p in out)
    rel = sorted(str(p.relative_to(ROOT)) for p in found)
    return [r for r in rel if not r.startswith(SKIPPED_DIRS) and not r.endswith("store_watch.h")]


def qualified(cursor, ci):
    parts = []
    c = cursor
    while c is not None and c.kind != ci.CursorKind.TRANSLATION_UNIT:
        if c.kind == ci.CursorKind.NAMESPACE and not c.spelling:
            return None  # an unnamed namespace
        if not c.spelling:
            return None
        parts.append(c.spelling)
        c = c.semantic_parent
    return "::".join(reversed(parts))


def is_target(cursor, ci, seen=None):
    """Whether the class derives from the targets' marker."""
    seen = seen if seen is not None else set()
    for ch in cursor.get_children():
        if ch.kind != ci.CursorKind.CXX_BASE_SPECIFIER:
            continue
        base = ch.type.get_declaration()
        spelled = ch.type.get_canonical().spelling
        if spelled.startswith("Zov::Data::ITargetData<"):
            return True
        if base is None or base.hash in seen:
            continue
        seen.add(base.hash)
        if is_target(base, ci, seen):
            return True
    return False


def main():
    ci = cpp_syntax._clang()
    K = ci.CursorKind
    listed = headers()
    text = "".join(f'#include "{h}"\n' for h in listed)
    args = cpp_syntax._args(ROOT)
    tu = ci.Index.create().parse("all_targets.cpp", args=args, unsaved_files=[("all_targets.cpp", text)])
    errors = [d for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
    for d in errors[:20]:
        print("error:", d, file=sys.stderr)
    if errors:
        return 1
    src = str(ROOT / "src") + "/"
    classes = {}  # qualified name -> (header, fields, bases)
    order = []

    def walk(cursor):
        for c in cursor.get_children():
            loc = str(pathlib.Path(c.location.file.name).resolve()) if c.location.file else ""
            if c.kind == K.NAMESPACE:
                walk(c)
                continue
            if c.kind not in (K.CLASS_DECL, K.STRUCT_DECL) or not c.is_definition():
                continue
            if not loc.startswith(src) or loc[len(str(ROOT)) + 1:].startswith(SKIPPED_DIRS):
                continue
            if c.access_specifier not in (ci.AccessSpecifier.PUBLIC, ci.AccessSpecifier.INVALID,
                                          ci.AccessSpecifier.NONE):
                continue
            name = qualified(c, ci)
            if not name or "<" in c.displayname:  # a template's specialisation
                continue
            walk(c)  # nested classes
            here = loc[len(str(ROOT)) + 1:]
            if not here.startswith(("src/data/state/", "src/data/store/")) and not is_target(c, ci):
                continue  # a screen's own class, not a target
            if any(ch.kind == K.FIELD_DECL and ch.spelling == "ZovRecordSelf" for ch in c.get_children()):
                continue
            if any(ch.kind == K.TYPE_ALIAS_DECL and ch.spelling == "ZovRecordSelf" for ch in c.get_children()):
                continue  # a record: written by the records' writer
            fields, bases = [], []
            for ch in c.get_children():
                if ch.kind == K.CXX_BASE_SPECIFIER:
                    base = ch.type.get_declaration()
                    if base is not None and qualified(base, ci):
                        key = "struct" if base.kind == K.STRUCT_DECL else "class"
                        bases.append(f"{key} ::{qualified(base, ci)}")
                elif ch.kind == K.FIELD_DECL and ch.access_specifier == ci.AccessSpecifier.PUBLIC:
                    spelled = ch.type.get_canonical().spelling
                    if spelled.startswith(("std::weak_ptr", "std::function")) or "XCallback<" in spelled:
                        continue
                    fields.append(ch.spelling)
            # With its class key: a function of the same name may hide the class.
            name = f"{'struct' if c.kind == K.STRUCT_DECL else 'class'} ::{name}"
            if name not in classes:
                classes[name] = (loc[len(str(ROOT)) + 1:], fields, bases)
                order.append(name)

    walk(tu.cursor)
    lines = [
        "// Made by scripts/written-targets.py from the data store's headers: run it",
        "// again after a target gains a field or a target class is added.",
        '#include "target_writing.h"',
        "",
        "#include <typeindex>",
        "#include <unordered_map>",
        "",
    ]
    lines += [f'#include "{h[len("src/"):]}"' for h in listed]
    lines += ["", "namespace UiWidgetsTest::Writing {", ""]
    for name in order:
        lines.append(f"template <> struct Fields<{name}> {{ static constexpr bool known = true; "
                     f"static void Write(const {name}& t, Json& j); }};")
    lines.append("")
    for name in order:
        _, fields, bases = classes[name]
        lines.append(f"void Fields<{name}>::Write([[maybe_unused]] const {name}& t, [[maybe_unused]] Json& j) {{")
        for base in bases:
            if base in classes:
                lines.append(f"  Fields<{base}>::Write(t, j);")
        for field in fields:
            lines.append(f'  j["{field}"] = Writing::Write(t.{field});')
        lines.append("}")
    lines += ["", "namespace {", "", "using Writer = std::string (*)(const Zov::Data::ITargetData<>&);", "",
              "template <class T>",
              "std::string WriteAs(const Zov::Data::ITargetData<>& target) {",
              "  return Writing::Write(dynamic_cast<const T&>(target)).dump();",
              "}", "",
              "template <class T>",
              "void Enter(std::unordered_map<std::type_index, Writer>& writers) {",
              "  if constexpr (std::is_base_of_v<Zov::Data::ITargetData<>, T> && !std::is_abstract_v<T>) {",
              "    writers.emplace(typeid(T), &WriteAs<T>);",
              "  }",
              "}", "",
              "const std::unordered_map<std::type_index, Writer>& Writers() {",
              "  static const auto writers = [] {",
              "    std::unordered_map<std::type_index, Writer> made;"]
    for name in order:
        lines.append(f"    Enter<{name}>(made);")
    lines += ["    return made;", "  }();", "  return writers;", "}", "", "}  // namespace", "",
              "}  // namespace UiWidgetsTest::Writing", "",
              "namespace UiWidgetsTest {", "",
              "std::string WrittenTarget(const Zov::Data::ITargetData<>& target) {",
              "  const auto& writers = Writing::Writers();",
              "  const auto found = writers.find(typeid(target));",
              "  return found == writers.end() ? std::string() : found->second(target);",
              "}", "",
              "bool IsWrittenTarget(const Zov::Data::ITargetData<>& target) {",
              "  return Writing::Writers().count(typeid(target)) != 0;",
              "}", "",
              "}  // namespace UiWidgetsTest", ""]
    OUT.write_text("\n".join(lines))
    print(f"{len(order)} classes of {len(listed)} headers written to {OUT.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
