#!/usr/bin/env python3
"""Fails when a C++ source holds a narrow string or character literal with a character beyond
ASCII outside gbkText<"...">: the compiler would store it as UTF-8, not as the GBK that every
text of the program is. u8"..." literals are UTF-8 on purpose and pass.

Usage: check_literals.py DIRECTORY... [--utf8 DIRECTORY...]
Sources under a --utf8 directory speak UTF-8 (as the driver's tests do) and are not checked.
"""
import pathlib
import re
import sys

SUFFIXES = {".cpp", ".h"}
PREFIX = re.compile(r"(u8|u|U|L)$")
NEXT_LITERAL = re.compile(r'\s*"')


def literal_end(text, start):
    """The index just past the literal whose opening quote is at `start`."""
    quote = text[start]
    i = start + 1
    while text[i] != quote:
        i += 2 if text[i] == "\\" else 1
    return i + 1


def offending_literals(text):
    i = 0
    while i < len(text):
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = len(text) if i < 0 else i
        elif text.startswith("/*", i):
            i = text.find("*/", i) + 2
        elif text[i] == "'" and i > 0 and text[i - 1].isalnum() and not PREFIX.search(text[i - 2:i]):
            i += 1  # a digit separator
        elif text[i] in "\"'":
            # Adjacent string literals are one literal.
            end = literal_end(text, i)
            while text[i] == '"' and (next_literal := NEXT_LITERAL.match(text, end)):
                end = literal_end(text, next_literal.end() - 1)
            prefixed = PREFIX.search(text[max(0, i - 2):i]) is not None
            literal = text[i:end]
            wrapped = text.endswith("gbkText<", 0, i) and text.startswith(">", end)
            if not prefixed and not wrapped and not literal.isascii():
                yield text.count("\n", 0, i) + 1, literal
            i = end
        else:
            i += 1


def main():
    arguments = sys.argv[1:]
    split = arguments.index("--utf8") if "--utf8" in arguments else len(arguments)
    utf8_directories = [pathlib.Path(directory) for directory in arguments[split + 1:]]
    failures = 0
    for directory in arguments[:split]:
        for path in sorted(pathlib.Path(directory).rglob("*")):
            if path.suffix not in SUFFIXES or any(d in path.parents for d in utf8_directories):
                continue
            for line, literal in offending_literals(path.read_text(encoding="utf-8")):
                print(f'{path}:{line}: {literal} is stored as UTF-8; write gbkText<{literal}>')
                failures += 1
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
