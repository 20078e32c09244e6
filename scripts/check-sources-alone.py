#!/usr/bin/env python3
"""Every source that a unity batch compiles also compiles on its own.

The release build compiles most sources in unity batches, where a source that
forgot an include still compiles because a batch neighbour made the same
include before it. This pass compiles each batched source alone with
-fsyntax-only (no code generation), with the flags and the precompiled header
of the batch it belongs to, taken from the build's compile_commands.json, in
parallel. Sources the build already compiles alone need no second look.

Usage: check-sources-alone.py BUILD_DIR JOBS
A failure names the source and its first errors; the exit status is then 1.
"""
import concurrent.futures
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^#include "(.+)"$', re.M)


def syntax_only(command, batch, source):
    """The batch's compile command turned into a lone -fsyntax-only check of source."""
    args = shlex.split(command)
    out = []
    skip = False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-c", "-MD", "-MMD") or arg == batch:
            continue
        out.append(arg)
    return out + ["-fsyntax-only", source]


def check(job):
    source, args, directory = job
    start = time.monotonic()
    done = subprocess.run(args, cwd=directory, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return source, done.returncode, done.stdout, time.monotonic() - start


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    build = pathlib.Path(sys.argv[1]).resolve()
    jobs = int(sys.argv[2])
    database = build / "compile_commands.json"
    if not database.exists():
        print(f"check-sources-alone: no {database}: build with the release preset first", file=sys.stderr)
        return 2
    work = []
    for entry in json.loads(database.read_text()):
        batch = entry["file"]
        if "/Unity/" not in batch:
            continue
        for source in INCLUDE.findall(pathlib.Path(batch).read_text()):
            path = pathlib.Path(source)
            if not path.is_relative_to(ROOT / "src"):
                continue
            work.append((str(path.relative_to(ROOT)), syntax_only(entry["command"], batch, source),
                         entry["directory"]))
    if not work:
        print(f"check-sources-alone: no unity batch in {database}: configure with ZOV_UNITY=ON", file=sys.stderr)
        return 2
    start = time.monotonic()
    failed = []
    times = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for source, status, output, seconds in pool.map(check, work):
            times.append((seconds, source))
            # A precompiled header that does not fit the flags is skipped with a
            # warning and the check gets slow and still passes: that counts too.
            if status != 0 or "-Winvalid-pch" in output:
                failed.append((source, output))
    for source, output in sorted(failed):
        print(f"check-sources-alone: {source} does not compile on its own:")
        lines = [l for l in output.splitlines() if "error" in l or "fatal" in l or "Winvalid-pch" in l]
        for line in (lines or output.splitlines())[:5]:
            print(f"  {line}")
    if failed:
        print(f"check-sources-alone: {len(failed)} of {len(work)} sources failed", file=sys.stderr)
        return 1
    print(f"check-sources-alone: {len(work)} batched sources compile on their own "
          f"({time.monotonic() - start:.0f} s, {jobs} jobs); the slowest:")
    for seconds, source in sorted(times, reverse=True)[:5]:
        print(f"  {seconds:5.1f} s  {source}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
