#!/usr/bin/env python3
"""Refuses a test that asserts nothing.

Every TEST, TEST_F and TEST_P body under tests/ must check something: an
EXPECT_ or ASSERT_ macro (gmock's EXPECT_CALL included), FAIL, ADD_FAILURE,
GTEST_SKIP, or a call of a helper that itself checks (a function or lambda
defined in the same file or in a header under tests/ whose body does, or
calls such a helper in turn; the headers counted are those under tests/ that
the file includes, directly or through one another). Comments and strings are blanked first
(scripts/cpp_text.py), so a check that is only written in a comment or a
text does not count."""
import pathlib
import re
import sys

from cpp_text import blank, closing_brace

ROOT = pathlib.Path(__file__).resolve().parent.parent
TESTS = ROOT / "tests"

CHECK = re.compile(r"\b(?:EXPECT_\w+|ASSERT_\w+|FAIL|ADD_FAILURE|ADD_FAILURE_AT|GTEST_SKIP|GTEST_FAIL|SUCCEED_IF_NOT_EVER)\s*\(")
TEST_HEAD = re.compile(r"\b(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)\s*\{")
# A function, method or lambda named by an assignment: `name(...) ... {`.
DEFINITION = re.compile(r"\b(\w+)\s*\((?:[^()]|\([^()]*\))*\)\s*(?:const\s*)?(?:override\s*)?(?:noexcept\s*)?(?:->\s*[\w:<>,\s*&]+)?\{")
LAMBDA = re.compile(r"\b(\w+)\s*=\s*\[[^\]]*\]\s*(?:\((?:[^()]|\([^()]*\))*\))?\s*(?:mutable\s*)?(?:->\s*[\w:<>,\s*&]+)?\{")
CALL = re.compile(r"\b(\w+)\s*(?:<[^;(){}]*>)?\s*\(")
KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "TEST", "TEST_F", "TEST_P",
            "TYPED_TEST", "TYPED_TEST_P"}


def bodies(text, pattern):
    """(name, body) of every definition the pattern finds."""
    for m in pattern.finditer(text):
        name = m.group(1)
        if name in KEYWORDS:
            continue
        start = m.end() - 1
        yield name, text[start:closing_brace(text, start) + 1]


def checking_helpers(texts):
    """Names of the helpers among these texts that check, directly or
    through another such helper."""
    defined = {}
    for text in texts:
        for pattern in (DEFINITION, LAMBDA):
            for name, body in bodies(text, pattern):
                defined.setdefault(name, []).append(body)
    checking = {name for name, found in defined.items() if any(CHECK.search(b) for b in found)}
    grew = True
    while grew:
        grew = False
        for name, found in defined.items():
            if name in checking:
                continue
            if any(set(CALL.findall(b)) & checking for b in found):
                checking.add(name)
                grew = True
    return checking


INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def test_headers(raw, seen):
    """The headers under tests/ that a source includes, directly or not."""
    for name in INCLUDE.findall(raw):
        path = TESTS / name
        if path in seen or not path.is_file():
            continue
        seen.add(path)
        test_headers(path.read_text(errors="replace"), seen)
    return seen


def main():
    failed = []
    for path in sorted(TESTS.rglob("*.cpp")):
        raw = path.read_text(errors="replace")
        text = blank(raw, preprocessor=True)
        if not TEST_HEAD.search(text):
            continue
        headers = [blank(h.read_text(errors="replace"), preprocessor=True) for h in sorted(test_headers(raw, set()))]
        helpers = checking_helpers([text] + headers)
        for m in TEST_HEAD.finditer(text):
            start = m.end() - 1
            body = text[start:closing_brace(text, start) + 1]
            if CHECK.search(body) or set(CALL.findall(body)) & helpers:
                continue
            line = text.count("\n", 0, m.start()) + 1
            failed.append(f"{path.relative_to(ROOT).as_posix()}:{line}: {m.group(2)}.{m.group(3)} checks nothing")
    for entry in failed:
        print(entry, file=sys.stderr)
    if failed:
        print(f"check-test-asserts: {len(failed)} tests check nothing: let each check what its name says",
              file=sys.stderr)
        return 1
    print("check-test-asserts: every test checks something")
    return 0


if __name__ == "__main__":
    sys.exit(main())
