#!/usr/bin/env python3
"""Every source that a unity batch compiles also compiles on its own.

The release build compiles most sources in unity batches, where a source that
forgot an include still compiles because a batch neighbour made the same
include before it. This pass compiles each batched source alone with
-fsyntax-only (no code generation), with the flags and the precompiled header
list of the batch it belongs to, taken from the build's compile_commands.json,
in parallel. Sources the build already compiles alone need no second look, and
neither does the first source of each batch: nothing but the precompiled
header comes before it in its batch, so the build has already compiled it as
if alone.

The pass runs clang's front end (ZOV_ALONE_CXX, default clang++), which reads
a precompiled header and parses a screen's source in about two thirds of g++'s
time, on the same standard library. Each header list the batches use is
precompiled for clang once, under BUILD_DIR/alone-pch/, with the flags of the
batches that use it (clang refuses a precompiled header built with other
flags, so a mismatch fails loudly instead of slowing the pass), and with the
templates its own inline code uses instantiated there, once
(-fpch-instantiate-templates), rather than again at the end of every source
that reads it: a quarter of each source's time. Warnings are
the build's business, under g++ and its own flags: the pass reports errors.

Usage: check-sources-alone.py BUILD_DIR JOBS [TEXT]
With TEXT, only the sources whose path holds it (a developer's quick look).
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
CLANG = os.environ.get("ZOV_ALONE_CXX", "clang++")


def batch_flags(command, batch):
    """The batch's compile command less the compiler, output, dependency file and input."""
    out = []
    skip = False
    for arg in shlex.split(command)[1:]:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-c", "-MD", "-MMD", "-Winvalid-pch") or arg == batch:
            continue
        out.append(arg)
    return out


def split_header_list(flags):
    """(the flags without the precompiled header list, the list's path or None)."""
    out = []
    header = None
    i = 0
    while i < len(flags):
        if flags[i] == "-include" and i + 1 < len(flags) and flags[i + 1].endswith("cmake_pch.hxx"):
            header = flags[i + 1]
            i += 2
            continue
        out.append(flags[i])
        i += 1
    return out, header


def run(job):
    name, args, directory = job
    start = time.monotonic()
    done = subprocess.run(args, cwd=directory, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return name, done.returncode, done.stdout, time.monotonic() - start


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    build = pathlib.Path(sys.argv[1]).resolve()
    jobs = int(sys.argv[2])
    only = sys.argv[3] if len(sys.argv) == 4 else ""
    database = build / "compile_commands.json"
    if not database.exists():
        print(f"check-sources-alone: no {database}: build with the release preset first", file=sys.stderr)
        return 2
    pch_dir = build / "alone-pch"
    pch_dir.mkdir(exist_ok=True)
    pchs = {}  # (header list, flags, directory) -> the clang precompiled header
    work = []
    for entry in json.loads(database.read_text()):
        batch = entry["file"]
        if "/Unity/" not in batch:
            continue
        flags, header = split_header_list(batch_flags(entry["command"], batch))
        use = []
        if header is not None:
            key = (header, tuple(flags), entry["directory"])
            if key not in pchs:
                pchs[key] = str(pch_dir / f"list_{len(pchs)}.pch")
            use = ["-include-pch", pchs[key]]
        for source in INCLUDE.findall(pathlib.Path(batch).read_text())[1:]:
            path = pathlib.Path(source)
            if not path.is_relative_to(ROOT / "src") or only not in source:
                continue
            work.append((str(path.relative_to(ROOT)), [CLANG] + flags + use + ["-w", "-fsyntax-only", source],
                         entry["directory"]))
    if not work:
        print(f"check-sources-alone: no unity batch in {database}: configure with ZOV_UNITY=ON", file=sys.stderr)
        return 2
    start = time.monotonic()
    needed = {arg for _, args, _ in work for arg in args if arg.endswith(".pch")}
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        lists = [(target, [CLANG] + list(flags) + ["-w", "-x", "c++-header", "-fpch-instantiate-templates",
                                                     header, "-o", target], directory)
                 for (header, flags, directory), target in pchs.items() if target in needed]
        for target, status, output, _ in pool.map(run, lists):
            if status != 0:
                print(f"check-sources-alone: a header list does not precompile ({target}):")
                for line in output.splitlines()[:10]:
                    print(f"  {line}")
                return 1
        failed = []
        times = []
        for source, status, output, seconds in pool.map(run, work):
            times.append((seconds, source))
            if status != 0:
                failed.append((source, output))
    for source, output in sorted(failed):
        print(f"check-sources-alone: {source} does not compile on its own:")
        lines = [l for l in output.splitlines() if "error" in l or "fatal" in l]
        for line in (lines or output.splitlines())[:5]:
            print(f"  {line}")
    if failed:
        print(f"check-sources-alone: {len(failed)} of {len(work)} sources failed", file=sys.stderr)
        return 1
    print(f"check-sources-alone: {len(work)} batched sources compile on their own "
          f"({time.monotonic() - start:.0f} s, {jobs} jobs, {len(needed)} header lists); the slowest:")
    for seconds, source in sorted(times, reverse=True)[:5]:
        print(f"  {seconds:5.1f} s  {source}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
