#!/usr/bin/env python3
"""Refuses a component's stream whose callback reaches the component (it
captures `this`, or a default capture that names a member) unless the
subscription is held where the component's destruction ends it: an
Engine::OwnedDisposable (`holder.Set(*this, ...)`) or Engine::Keep
(platform/engine/owned_disposable.h). A component that never woke gets no
OnDestroy, so a subscription kept in a plain member, put into a group, or
left running, and ended only by a hook, calls into the component after it
is freed.

It reads the code's syntax (scripts/cpp_syntax.py): a class is a component
when it derives from Engine::Component through any chain of bases (class
templates included). A subscription kept in a local or returned to the
caller passes: its holder decides. Anywhere under src/ but the platform's
own engine and streams (src/platform/), which are what ends them."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import cpp_syntax  # noqa: E402

REFUSED = {"stored", "dropped"}


def refusals(facts):
    """(path, line, text) of each refused subscription."""
    found = []
    for rel, items in sorted(facts.items()):
        if rel.startswith("src/platform/"):
            continue
        for f in items:
            if f[0] != "subscribes-this" or f[2] not in REFUSED:
                continue
            how = f"kept by `{f[3]}`" if f[2] == "stored" else "left running"
            found.append((rel, f[1], f"a component's subscription that reaches the component is {how}: hold it in "
                                     "an Engine::OwnedDisposable (holder.Set(*this, ...)) or Engine::Keep(*this, "
                                     "...), so it ends when the component is destroyed, woken or not"))
    return found


def main():
    facts, _ = cpp_syntax.tree_facts()
    found = refusals(facts)
    for rel, line, text in sorted(found):
        print(f"{rel}:{line}: {text}", file=sys.stderr)
    if found:
        print(f"check-owned-subscriptions: {len(found)} component subscription(s) not ended with their component",
              file=sys.stderr)
        return 1
    held = sum(1 for v in facts.values() for f in v if f[0] == "subscribes-this" and f[2] == "held")
    print(f"check-owned-subscriptions: every component subscription that reaches its component ends with it "
          f"({held} held)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
