#!/usr/bin/env python3
"""Runs clang-tidy on C++ sources, skipping those whose result is known.

    clang_tidy_cached.py BUILD_DIR HEADER_FILTER JOBS FILE...

A source is analysed again unless a clean result is cached for exactly what
clang-tidy would see: its compile command, the contents of every file of the
project it includes (from the build's dependency records, so the build must
have compiled it), the size and time of every system header it includes, the
clang-tidy version and the .clang-tidy settings. Only clean results are
kept: a source with findings is analysed, and its findings printed, on every
run. The cache is a folder of empty files named by those keys, in
$HUFF_TIDY_CACHE or else $XDG_CACHE_HOME/huffview/clang-tidy (~/.cache when
unset); keys hold no paths of the checkout, so another clone of the same
tree finds them too.

Prints clang-tidy's findings and a summary line; exits 1 if any source had
findings or clang-tidy failed, 0 otherwise.
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys

TIDY = "clang-tidy-14"


def cache_folder():
    if os.environ.get("HUFF_TIDY_CACHE"):
        return os.environ["HUFF_TIDY_CACHE"]
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "huffview", "clang-tidy")


def dependencies(build):
    """Each object file's inputs, as ninja recorded them when it compiled."""
    out = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True,
                         capture_output=True, text=True).stdout
    deps = {}
    current = None
    for line in out.splitlines():
        if line and not line[0].isspace():
            current = line.split(":", 1)[0]
            deps[current] = []
        elif line.strip() and current is not None:
            deps[current].append(line.strip())
    return deps


def digest_of(path, root, memo):
    """What of one input goes into a key: a project file's contents, a
    system header's size and time."""
    if path not in memo:
        try:
            if path.startswith(root + os.sep):
                with open(path, "rb") as f:
                    memo[path] = os.path.relpath(path, root) + " " + hashlib.sha256(f.read()).hexdigest()
            else:
                st = os.stat(path)
                memo[path] = "%s %d %d" % (path, st.st_size, st.st_mtime_ns)
        except OSError:
            memo[path] = path + " missing"
    return memo[path]


def main():
    build, header_filter, jobs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    files = [os.path.abspath(f) for f in sys.argv[4:]]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with open(os.path.join(build, "compile_commands.json")) as f:
        commands = {os.path.abspath(e["file"]): e for e in json.load(f)}
    deps = dependencies(build)
    version = subprocess.run([TIDY, "--version"], check=True, capture_output=True,
                             text=True).stdout
    with open(os.path.join(root, ".clang-tidy"), "rb") as f:
        settings = f.read().decode()
    salt = "\n".join([version, settings, header_filter.replace(root, "")])

    folder = cache_folder()
    os.makedirs(folder, exist_ok=True)
    memo = {}
    todo = []
    cached = 0
    for path in files:
        entry = commands.get(path)
        if entry is None:
            print("%s: not in %s/compile_commands.json" % (path, build))
            return 1
        command = entry["command"]
        output = re.search(r"\s-o\s+(\S+)", command)
        inputs = deps.get(output.group(1)) if output else None
        if not inputs:
            # Not compiled yet: no key can be made, so it is analysed.
            todo.append((path, None))
            continue
        key_text = "\n".join([salt, command.replace(root, "")] +
                             sorted(digest_of(p, root, memo) for p in inputs))
        key = hashlib.sha256(key_text.encode()).hexdigest()
        if os.path.exists(os.path.join(folder, key)):
            cached += 1
        else:
            todo.append((path, key))

    def analyse(item):
        path, key = item
        run = subprocess.run([TIDY, "-p", build, "--quiet", "--header-filter=" + header_filter, path],
                             capture_output=True, text=True)
        text = run.stdout + run.stderr
        # Drops the counts of warnings in other files, which say nothing.
        kept = [l for l in text.splitlines()
                if not re.match(r"^\d+ warnings? generated\.$", l)
                and not l.startswith("Suppressed ") and not l.startswith("Use -header-filter=")]
        if run.returncode == 0 and key is not None:
            open(os.path.join(folder, key), "w").close()
        return path, run.returncode, kept

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        for path, status, lines in pool.map(analyse, todo):
            if lines:
                print("\n".join(lines))
            if status != 0:
                failed += 1
    print("clang-tidy: %d sources, %d analysed, %d known clean from earlier runs, %d with findings"
          % (len(files), len(todo), cached, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
