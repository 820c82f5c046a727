#!/usr/bin/env python3
"""Every .ts under translations/ is complete: each text that is still in the sources has a
finished translation with the same %1..%9 placeholders, and a menu or button text with an
Alt letter ('&') keeps one."""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(\d)")
ALT_LETTER = re.compile(r"&(?!&)\S")


def problems(ts_file):
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("vanished", "obsolete"):
                continue
            where = f"{ts_file.name}: {name}: {source[:60]!r}"
            text = translation.text or ""
            if kind == "unfinished" or not text:
                yield f"{where}: not translated"
                continue
            if sorted(set(PLACEHOLDER.findall(source))) != sorted(set(PLACEHOLDER.findall(text))):
                yield f"{where}: placeholders differ in {text[:60]!r}"
            if bool(ALT_LETTER.search(source)) != bool(ALT_LETTER.search(text)):
                yield f"{where}: Alt letter differs in {text[:60]!r}"


def main(folder):
    files = sorted(Path(folder).glob("*.ts"))
    if not files:
        print(f"no .ts files in {folder}")
        return 1
    found = [p for f in files for p in problems(f)]
    for p in found:
        print(p)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
