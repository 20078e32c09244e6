"""The text of a C++ source as the text checks read it.

`blank` returns the source with its comments and the insides of its string
and character literals (raw strings included) turned into spaces, and with
`preprocessor`, its preprocessor lines too, continuations included. Every
offset and line break stays where it was, so a match in the result names the
same line and column of the source, and nothing a comment or a string says
is taken for code.
"""
import re

_RAW = re.compile(r'"([^(\s]*)\(')
# A number literal that ends right before a quote: the quote separates digits.
_NUMBER_BEFORE = re.compile(r"(?<![\w.])\.?\d[\w.']*$")


def _spaces(text):
    return re.sub(r"[^\n]", " ", text)


def blank(text, preprocessor=False):
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(_spaces(text[i:j]))
            i = j
        elif c == '"' and i and text[i - 1] == "R" and _RAW.match(text, i):
            m = _RAW.match(text, i)
            end = text.find(")" + m.group(1) + '"', i)
            end = n if end < 0 else end + len(m.group(1)) + 2
            out.append(_spaces(text[i:end]))
            i = end
        elif c == "'" and _NUMBER_BEFORE.search(text, max(0, i - 64), i):
            out.append(c)  # a digit separator (1'000'000), not a character literal
            i += 1
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            j = min(j, n - 1)
            out.append(c + _spaces(text[i + 1:j]) + c)
            i = j + 1
        elif preprocessor and c == "#" and (i == 0 or text[i - 1] == "\n"):
            k = i
            while True:
                k = text.find("\n", k)
                if k < 0:
                    k = n
                    break
                if text[k - 1] != "\\":
                    break
                k += 1
            out.append(_spaces(text[i:k]))
            i = k
        else:
            out.append(c)
            i += 1
    return "".join(out)


def closing_brace(text, open_at):
    """The offset of the brace that closes the one at `open_at` (the text's
    length when none does)."""
    depth = 0
    for i in range(open_at, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return i
    return len(text)
