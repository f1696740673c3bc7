#!/usr/bin/env python3
"""Compiles data/translations/*.po into the UI text table, or brings a .po file up to date.

  translations.py compile OUTPUT   write the table's translated cells (the build does this)
  translations.py update LANGUAGE  rewrite LANGUAGE.po with every text, keeping its translations
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FOLDER = ROOT / "data/translations"
# In the order of the language indexes, which start with English at 0.
LANGUAGES = ["pl", "es", "fr", "de", "it", "ja"]

# Texts stay in their escaped form throughout: C and gettext share it.
QUOTED = r'"((?:[^"\\]|\\[nt"\\])*)"'
PLACEHOLDER = re.compile(r"%[-+#0-9.]*[a-zA-Z]")


def read_english():
    source = (ROOT / "src/Common/Texts.def").read_text(encoding="utf-8")
    return dict(re.findall(rf"^QYX_TEXT\(\d+, (\w+), {QUOTED}\)$", source, re.MULTILINE))


def read_entries(path):
    """The entries of a .po file that hold a finished translation, by name."""
    entries, field, fuzzy = [], None, False
    lines = path.read_text(encoding="utf-8").splitlines() if path.exists() else []
    for number, line in enumerate(map(str.strip, lines), 1):
        if not line or line.startswith("#"):
            fuzzy |= line.startswith("#,") and "fuzzy" in line
            continue
        match = re.fullmatch(rf"(?:(msgctxt|msgid|msgstr)\s+)?{QUOTED}", line)
        if not match or not (entries or match[1] in ("msgctxt", "msgid")):
            sys.exit(f"{path}:{number}: cannot read this line")
        if match[1] == "msgctxt" or (match[1] == "msgid" and field != "msgctxt"):
            entries.append({"where": f"{path}:{number}", "fuzzy": fuzzy, "msgctxt": "", "msgid": "", "msgstr": ""})
            fuzzy = False
        field = match[1] or field
        entries[-1][field] += match[2]
    return {e["msgctxt"]: e for e in entries if e["msgid"] and e["msgstr"] and not e["fuzzy"]}


def find_fault(english, entry):
    if english is None:
        return "there is no text of this name"
    if entry["msgid"] != english:
        return "the English text has changed"
    if PLACEHOLDER.findall(entry["msgstr"]) != PLACEHOLDER.findall(english):
        return "the placeholders differ from the English ones"
    if PLACEHOLDER.search(english) and entry["msgstr"].count("%") != english.count("%"):
        return "a stray percent sign would be read as a placeholder"
    if entry["msgstr"].partition("\\t")[1:] != english.partition("\\t")[1:]:
        return "the shortcut after the tab differs from the English one"
    return None


def compile_table(output):
    english, cells, faults = read_english(), [], []
    for index, language in enumerate(LANGUAGES, 1):
        for name, entry in read_entries(FOLDER / f"{language}.po").items():
            if fault := find_fault(english.get(name), entry):
                faults.append(f"{entry['where']}: {name}: {fault}")
            cells.append(f'QYX_TRANSLATION({name}, {index}, "{entry["msgstr"]}")\n')
    if faults:
        sys.exit("\n".join(faults))
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text("".join(cells), encoding="utf-8")


def update(language):
    path = FOLDER / f"{language}.po"
    entries = read_entries(path)
    blocks = [f'msgid ""\nmsgstr ""\n"Language: {language}\\n"\n"Content-Type: text/plain; charset=UTF-8\\n"\n']
    for name, english in read_english().items():
        entry = entries.get(name, {"msgid": english, "msgstr": ""})
        flags = ["fuzzy"] * (entry["msgid"] != english) + ["c-format"] * bool(PLACEHOLDER.search(english))
        flag = f"#, {', '.join(flags)}\n" if flags else ""
        blocks.append(f'{flag}msgctxt "{name}"\nmsgid "{english}"\nmsgstr "{entry["msgstr"]}"\n')
    path.write_text("\n".join(blocks), encoding="utf-8")


if __name__ == "__main__":
    match sys.argv[1:]:
        case ["compile", output]:
            compile_table(Path(output))
        case ["update", language] if language in LANGUAGES:
            update(language)
        case _:
            sys.exit(__doc__)
