#!/usr/bin/env python3
"""Keeps the README's commands true.

Finds every command the README shows: the lines of its ```sh blocks, the "$ " lines of its other
blocks (with the output shown under them) and the inline code that runs one of our scripts or
programs. Then, in a scratch project root whose build/ is this build, with the build's
alcohol75-calc on PATH as after the install, every command:
- starts only scripts and programs of ours that are there and executable, whose --help ends with
  status 0 and names every option the command gives them;
- names only paths under build/ or tools/ that are there, unless its row says it makes them;
- gives our programs no placeholder (ALCOHOL75) unless its row calls it a synopsis.
The commands whose row in COMMANDS says RUN are run as written and must end with status 0 and
print what the README shows under them; such a row whose command the README no longer shows
fails too. The others are left to the tests named in their row, or to people: too long, or they
write outside the build. A command without a row gets the checks above and is not run.
"""

import argparse
import os
import re
import shlex
import signal
import subprocess
import sys
import tempfile
import time

RUN = "run"


class Row:
    def __init__(self, command, how, makes=(), synopsis=False):
        self.command = command
        self.how = how  # RUN, or why it is not run here
        self.makes = makes  # paths the command makes, which need not be there before
        self.synopsis = synopsis  # placeholders and [optional] parts, not a command to run


COMMANDS = [
    Row("tools/install-deps.sh && cmake -S . -B build && cmake --build build -j2 && "
        "build/frontend/alcohol75", "the set-up: the build this test is part of"),
    Row("tools/install-deps.sh && cmake -S . -B build && cmake --build build -j2 && "
        "ctest --test-dir build --output-on-failure -j2", "the set-up: .ci/run runs it"),
    Row("tools/install-deps.sh", "named in the text; the set-up runs it"),
    Row("cmake --build build -j2 && (cd build && cpack -G DEB)", "test debian-package",
        makes=("build/alcohol75_1.0.0_amd64.deb",)),
    Row("apt install ./build/alcohol75_1.0.0_amd64.deb", "installs into the system",
        makes=("build/alcohol75_1.0.0_amd64.deb",)),
    Row("cmake -S . -B build-windows --toolchain cmake/mingw-w64-i686.cmake "
        "-DCMAKE_BUILD_TYPE=Release && cmake --build build-windows -j2",
        "test windows-program-file, in build/windows-build"),
    Row("sh tools/wine/make_prefix.sh ~/.alcohol75-wine", "writes into the home directory; "
        "test wine.prefix"),
    Row("WINEPREFIX=~/.alcohol75-wine LANG=zh_CN.UTF-8 wine build-windows/frontend/alcohol75.exe",
        "opens a window until it is closed; test paint-regions.wine"),
    Row("tools/wine/make_prefix.sh", "named in the text; shown with its argument too"),
    Row("tools/wine/make_prefix.sh $PWD/build/wine-prefix", "test wine.prefix",
        makes=("build/wine-prefix",)),
    Row("echo dump | tools/wine/run_in_wine.sh $PWD/build/wine-prefix 1024x768 "
        "build/windows-build/tools/drive/alcohol75-drive.exe --trace",
        "the driver's tests under Wine, Hosts/*/Wine", makes=("build/wine-prefix",)),
    Row("cmake --install build --prefix ~/.local", "writes into the home directory"),
    Row("alcohol75-calc [--method 1|2] [--volume TEXT] [--strength TEXT]", "a synopsis",
        synopsis=True),
    Row("alcohol75-calc --method 2 --volume 500", RUN),
    Row("alcohol75-calc --help", RUN),
    Row("alcohol75-calc --contraction --method 2 --volume 500", RUN),
    Row("alcohol75-calc --contraction", RUN),
    Row("build/tools/verify/alcohol75-verify --threads 2", "20 to 50 minutes; test "
        "FloatToTextMatchesExactReferenceOnSample runs a sample"),
    Row("build/tools/bench/alcohol75-bench", "a minute of measuring"),
    Row("tools/sanitize/run.sh", "the whole suite again, under the sanitizers"),
    Row("cmake --build build --target docs-pictures", "writes into docs/"),
    Row("tools/bench/typing_cost.sh build/tools/drive/alcohol75-drive", RUN),
    Row("cmake --build build --target peer-bench", "minutes of measuring"),
    Row("tools/desktop-check/peer_bench.sh build/frontend/alcohol75 "
        "build/tools/desktop-check/bare-sdl-window build/tools/desktop-check/desktop-bench 3",
        "a minute of measuring"),
    Row("tools/desktop-check/idle_cpu.sh build/frontend/alcohol75", RUN),
    Row("tools/close-stress/close_stress.sh [--cycles N] [--load K] [--wm] [--display :N] "
        "build/tools/close-stress/close-cycles build/frontend/alcohol75",
        "a synopsis; test alcohol75.close-paths runs it with 5 cycles", synopsis=True),
]

# Programs of ours that take no options: the window ignores its command line, as on Windows.
NO_OPTIONS = {"build/frontend/alcohol75"}
# "1|2" in a synopsis is no pipe.
SHELL_OPERATORS = re.compile(r"&&|\|\||\s\|\s|[;()]")
OUR_PATH = re.compile(r"^(?:\./)?(?:\$PWD/)?((?:build|tools)/\S*)$")
PLACEHOLDER = re.compile(r"^[A-Z][A-Z0-9_]{2,}$")


def readme_commands(text, root):
    """The commands the README shows, as {command: expected output or None}."""
    commands = {}
    for block in re.split(r"^```", text, flags=re.M)[1::2]:
        language, _, body = block.partition("\n")
        if language.strip() == "sh":
            for line in body.splitlines():
                if line.strip():
                    commands[line.strip()] = None
        else:
            for shown in re.split(r"^\$ ", body, flags=re.M)[1:]:
                command, _, output = shown.partition("\n")
                commands[command.strip()] = output
    outside_blocks = re.sub(r"^```.*?^```", "", text, flags=re.M | re.S)
    for span in re.findall(r"`([^`]+)`", outside_blocks):
        words = span.split()
        if not words or span.endswith("/"):
            continue
        first = words[0]
        ours = first.startswith(("tools/", "build/")) or first.startswith("alcohol75-")
        tool = first in ("cmake", "cpack", "ctest", "apt", "sh", "wine")
        program = is_program(os.path.join(root, first))
        if (ours or tool) and (len(words) > 1 or first.endswith(".sh") or program):
            commands[" ".join(words)] = None
    return commands


def is_program(path):
    return os.path.isfile(path) and os.access(path, os.X_OK)


def simple_commands(command):
    """The words of each simple command, without the VAR=value words before the program."""
    for part in SHELL_OPERATORS.split(command):
        words = shlex.split(part)
        while words and re.match(r"^\w+=", words[0]):
            words.pop(0)
        if words:
            yield words


def our_program(words):
    """The path of our script or program that WORDS start, its arguments and whether it is
    started through sh; or None."""
    through_sh = words[0] == "sh"
    if through_sh:
        words = words[1:]
    if not words:
        return None
    name = words[0]
    if OUR_PATH.match(name) or (name.startswith("alcohol75-") and not through_sh):
        return name, words[1:], through_sh
    return None


def options_for(arguments):
    """The --options given to the program: those before the first path of ours among its
    arguments (a program it is handed takes the rest). Brackets of a synopsis are left out."""
    options = []
    for word in arguments:
        if OUR_PATH.match(word):
            break
        if word.lstrip("[").startswith("--"):
            options.append(word.lstrip("[").rstrip("]").split("=")[0])
    return options


def resolve(name, root):
    if "/" in name:
        return os.path.join(root, re.sub(r"^(\./|\$PWD/)", "", name))
    for folder in os.environ["PATH"].split(os.pathsep):
        if is_program(os.path.join(folder, name)):
            return os.path.join(folder, name)
    return None


def run_bounded(command, root, seconds):
    """Runs COMMAND in ROOT as a process group of its own, which is ended whole when it takes
    longer than SECONDS (a script that does not know --help may start real work); returns
    (status, output, errors, seconds taken), status None when it was ended."""
    start = time.monotonic()
    process = subprocess.Popen(command, cwd=root, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True, start_new_session=True)
    try:
        output, errors = process.communicate(timeout=seconds)
        status = process.returncode
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        output, errors = process.communicate()
        status = None
    return status, output, errors, time.monotonic() - start


def check_programs(row, root, failures):
    for words in simple_commands(row.command):
        found = our_program(words)
        if found is None:
            continue
        name, arguments, through_sh = found
        path = resolve(name, root)
        if path is None or not os.path.isfile(path):
            failures.append("%s: %s is not there" % (row.command, name))
            continue
        if not through_sh and not os.access(path, os.X_OK):
            failures.append("%s: %s is not executable" % (row.command, name))
            continue
        if name in NO_OPTIONS or name.endswith(".exe"):
            continue
        starter = ["sh", path] if through_sh else [path]
        status, output, _, _ = run_bounded(starter + ["--help"], root, 30)
        if status != 0:
            failures.append("%s --help: status %s" % (name, status))
        for option in options_for(arguments):
            if option not in output:
                failures.append("%s --help does not name %s" % (name, option))
        placeholders = [word for word in arguments if PLACEHOLDER.match(word.strip("[]"))]
        if placeholders and not row.synopsis:
            failures.append("%s: placeholders %s instead of what to give" % (row.command,
                                                                          " ".join(placeholders)))


def check_paths(row, root, failures):
    for words in simple_commands(row.command):
        for word in words:
            match = OUR_PATH.match(word)
            if not match or any(match.group(1).startswith(made) for made in row.makes):
                continue
            if not os.path.exists(os.path.join(root, match.group(1))):
                failures.append("%s: %s is not there" % (row.command, word))


def run_row(row, expected, root, failures):
    status, output, errors, seconds = run_bounded(["sh", "-c", row.command], root, 300)
    print("$ %s\n(status %s after %.1f s)" % (row.command, status, seconds))
    sys.stdout.write(output[-2000:] + errors[-2000:])
    if status != 0:
        failures.append("%s: status %s" % (row.command, status))
    if expected is not None and output != expected:
        failures.append("%s printed %r, the README shows %r" % (row.command, output, expected))


def scratch_root(source, build, folder):
    """A project root of links to the source, whose build/ is this build."""
    for name in os.listdir(source):
        if not name.startswith("build") and name != ".git":
            os.symlink(os.path.join(source, name), os.path.join(folder, name))
    os.symlink(build, os.path.join(folder, "build"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--calc-folder", required=True, help="where alcohol75-calc was built")
    arguments = parser.parse_args()
    with open(os.path.join(arguments.source, "README.md"), encoding="utf-8") as file:
        text = file.read()
    os.environ["PATH"] = arguments.calc_folder + os.pathsep + os.environ["PATH"]
    failures = []
    with tempfile.TemporaryDirectory() as root:
        scratch_root(arguments.source, arguments.build, root)
        shown = readme_commands(text, root)
        rows = {row.command: row for row in COMMANDS}
        for command in shown:
            row = rows.get(command) or Row(command, "no row")
            check_programs(row, root, failures)
            check_paths(row, root, failures)
            if row.how == RUN:
                run_row(row, shown[command], root, failures)
            else:
                print("not run (%s): %s" % (row.how, command))
        for row in COMMANDS:
            if row.command in shown:
                continue
            if row.how == RUN:
                failures.append("the README no longer shows " + row.command)
            else:
                print("note: a row for a command the README does not show: " + row.command)
    for failure in failures:
        print("FAILED: " + failure)
    print("%d commands shown, %d run, %d failures" % (
        len(shown), sum(rows.get(c, Row(c, "")).how == RUN for c in shown), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
