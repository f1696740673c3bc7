#!/usr/bin/env python3
"""Assembles the definition file of one firmware version from the sources beside this script.

The sources use the vocabulary of the definition files, with five additions:

  <include file="project/Idle.xml"/>  merges the children of that file's root at this place. Sections
                                      (<variables>, <tables> ...) and tree items of one name are joined.
  since="3.045" until="3.050"         keeps an element from a version on, or before a version.
  repeat="1..8"                       copies an element; {n} and {n+6} in its attributes count along.
  <variant until="3.017" max="255"/>  replaces attributes (and cells) of the element that holds it.
  the text of a table's <symbol>      its default cells in engineering units, the lowest row first.

docs/definitions.md shows them at work.
"""

import argparse
import copy
import re
import sys
import xml.etree.ElementTree as ET
from fractions import Fraction
from pathlib import Path

SECTIONS = {"memorymap", "structures", "variables", "tables", "configuration", "frameData", "presets", "logGroups"}
STORAGE_RANGES = {
    "ubyte": (0, 255),
    "sbyte": (-128, 127),
    "word": (0, 65535),
    "sword": (-32768, 32767),
    "u12": (0, 4095),
}


class SourceError(Exception):
    pass


def parse_version(text):
    if not re.fullmatch(r"\d+\.\d{3}", text):
        raise SourceError(f'"{text}" is not a version such as 3.073')
    return int(text.replace(".", ""))


def take_version_filter(element, version):
    """Removes since and until from the element and tells whether the version has it."""
    since = element.attrib.pop("since", None)
    until = element.attrib.pop("until", None)
    return (not since or version >= parse_version(since)) and (not until or version < parse_version(until))


def repeated(element):
    span = element.attrib.pop("repeat", None)
    if span is None:
        yield element
        return
    bounds = re.fullmatch(r"(\d+)\.\.(\d+)", span)
    if not bounds:
        raise SourceError(f'repeat="{span}" is not a range such as 1..8')
    for n in range(int(bounds[1]), int(bounds[2]) + 1):
        instance = copy.deepcopy(element)
        number(instance, n)
        yield instance


def number(element, n):
    for key, value in element.attrib.items():
        element.set(key, re.sub(r"\{n([+-]\d+)?\}", lambda match: str(n + int(match[1] or 0)), value))
    for child in element:
        if "repeat" not in child.attrib:
            number(child, n)


def load(path, version):
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as error:
        raise SourceError(f"{path}: {error}") from error
    resolve(root, path, version)
    return root


def resolve(parent, path, version):
    children = [instance for child in parent for instance in repeated(child)]
    del parent[:]
    for child in children:
        if not take_version_filter(child, version):
            continue
        if child.tag == "include":
            for included in load(path.parent / child.get("file", ""), version):
                adopt(parent, included)
        elif child.tag == "variant":
            parent.attrib.update(child.attrib)
            if (child.text or "").strip():
                parent.text = child.text
        else:
            resolve(child, path, version)
            adopt(parent, child)


def adopt(parent, child):
    if child.tag in SECTIONS or child.tag == "item":
        for twin in parent.findall(child.tag):
            if twin.get("name") == child.get("name"):
                for grandchild in child:
                    adopt(twin, grandchild)
                return
    parent.append(child)


def encode_cells(table):
    """Turns a table's text into the hexadecimal default that the program reads."""
    words = (table.text or "").split()
    if not words:
        return
    name = table.get("name")
    size = int(table.get("width", 1)) * int(table.get("height", 1))
    if len(words) != size:
        raise SourceError(f"table {name} has {size} cells but {len(words)} default values")
    divider = Fraction(table.get("divider", 1))
    scale = divider if divider > 0 else -1 / divider
    low, high = STORAGE_RANGES[table.get("storage")]
    low, high = int(table.get("min", low)), int(table.get("max", high))
    cells = []
    for word in words:
        try:
            cell = round(Fraction(word) * scale)
        except ValueError as error:
            raise SourceError(f'table {name}: "{word}" is not a number') from error
        if not low <= cell - int(table.get("offset", 0)) <= high:
            raise SourceError(f"table {name}: the default {word} is outside its limits")
        cells.append(f"{cell:X}")
    table.set("defHex", "1")
    table.set("default", " ".join(cells))


def assemble(source, version):
    root = load(source, version)
    for variables in root.iter("variables"):
        # A list only fills the variables that were read before it.
        variables[:] = sorted(variables, key=lambda element: element.tag == "paramlist")
    for table in root.findall("memorymap/tables/symbol"):
        encode_cells(table)
    for element in root.iter():
        element.text = element.tail = None
    return root


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", type=Path)
    parser.add_argument("version", help="firmware version, such as 3.073")
    parser.add_argument("output", type=Path)
    arguments = parser.parse_args()
    try:
        root = assemble(arguments.source, parse_version(arguments.version))
    except SourceError as error:
        sys.exit(f"{arguments.source.name} for {arguments.version}: {error}")
    root.set("version", arguments.version)
    ET.indent(root)
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    arguments.output.write_bytes(ET.tostring(root, encoding="UTF-8", xml_declaration=True) + b"\n")


if __name__ == "__main__":
    main()
