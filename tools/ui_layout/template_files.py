"""What the template tools share: writing a template back as it was laid
out, and running a tool over templates with or without --check."""
import json
import os

FRAMES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'resources', 'ui_frame')


def dump_like(data, text):
    """`data` written as `text` was: the same indent (1, 2 or 4 spaces, or
    one line; 1 when none matches) and the same final line end."""
    old = json.loads(text)
    indent = 1
    for candidate in (1, 2, 4, None):
        if json.dumps(old, indent=candidate, ensure_ascii=False) == text.rstrip('\n'):
            indent = candidate
            break
    return json.dumps(data, indent=indent, ensure_ascii=False) + ('\n' if text.endswith('\n') else '')


def run(names, treat, check, show):
    """Runs `treat` (name -> path, text before, text after, change lines)
    over the named templates, printing the change lines `show` accepts, and
    writes those that change; with `check` it writes nothing and returns 1
    when one would change."""
    stale = []
    for name in names:
        path, before, after, changes = treat(name)
        for line in changes:
            if show(line):
                print(line)
        if after == before:
            continue
        stale.append(name)
        if not check:
            with open(path, 'w', encoding='utf-8') as f:
                f.write(after)
    if check and stale:
        print('would change: ' + ' '.join(stale))
        return 1
    return 0
