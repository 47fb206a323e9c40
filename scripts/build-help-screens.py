#!/usr/bin/env python3
"""Builds the help screens in data/QOR from their text in data/help-screens.txt.

Each screen there begins with a line "@@ key subject"; the lines up to the
next "@@" are its text. A line "@listing NAME.BAS" stands for the program's
own layout of that example of data/help-examples, made by the help_layout
tool of the test build (so build the tests first):

    scripts/build-help-screens.py [path of help_layout] [--out FOLDER]

--out writes the screens into another folder (the tests use it to check that
data/QOR is what the text builds).

A screen is the title line (the subject, the key at the right), an empty line
and the text: at most 24 rows of 80 columns, CR LF line ends. The screens are
the shipped files; review the changes (git diff data/QOR) like code.
"""
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = ROOT / "data" / "help-screens.txt"
EXAMPLES = ROOT / "data" / "help-examples"
SCREENS = ROOT / "data" / "QOR"
ROWS, COLUMNS = 24, 80


def title_line(key, subject):
    text = " QORBASIC Help" + (" - " + subject if subject else "")
    if len(text) > COLUMNS - 10:
        sys.exit(f"{key}: the subject is too long for the title line")
    return text.ljust(COLUMNS - 9) + key + " "


def laid_out(tool, key, name):
    result = subprocess.run([str(tool), str(EXAMPLES), key, name], capture_output=True, check=True)
    return result.stdout.decode("cp437").split("\n")[:-1]


def parse(text):
    screens, key = {}, None
    for line in text.split("\n"):
        if line.startswith("@@ "):
            words = line[3:].split(" ", 1)
            key = words[0]
            if key in screens:
                sys.exit(f"{key} is written twice")
            screens[key] = (words[1].strip() if len(words) > 1 else "", [])
        elif key is not None:
            screens[key][1].append(line.rstrip())
    return screens


def main():
    args = sys.argv[1:]
    out = SCREENS
    if "--out" in args:
        where = args.index("--out")
        out = pathlib.Path(args[where + 1])
        del args[where:where + 2]
    tool = pathlib.Path(args[0]) if args else ROOT / "build" / "dev" / "tests" / "help_layout"
    screens = parse(SOURCE.read_text(encoding="cp437"))
    failed = False
    for key, (subject, body) in screens.items():
        lines = []
        for line in body:
            lines.extend(laid_out(tool, key, line.split()[1]) if line.startswith("@listing ") else [line])
        while lines and not lines[-1]:
            lines.pop()
        while lines and not lines[0]:
            lines.pop(0)
        page = [title_line(key, subject), ""] + lines
        too_wide = [line for line in page if len(line) > COLUMNS]
        if len(page) > ROWS or too_wide:
            print(f"{key}: {len(page)} rows; too wide: {too_wide}", file=sys.stderr)
            failed = True
        (out / (key.upper() + ".COM")).write_bytes(("\r\n".join(page) + "\r\n").encode("cp437"))
    shipped = {path.stem.lower() for path in out.glob("*.COM")}
    for orphan in sorted(shipped - set(screens)):
        print(f"{orphan}: in data/QOR but not in {SOURCE.name}", file=sys.stderr)
        failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
