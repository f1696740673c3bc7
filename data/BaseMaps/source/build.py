#!/usr/bin/env python3
"""Builds a starter project from a source that lists only what differs from a definition's defaults.

  <description>text</description>     becomes the ".txt" file beside the project.
  <variable name="" value=""/>        a number in engineering units, the label of a list item, or a text.
  <table name="">cells</table>        all cells in engineering units, the lowest row first.

When the source gives an axis new bins, the default tables over that axis are interpolated onto them. The result is a
whole project in the plain form, so it does not change when a later firmware has other defaults.
"""

import argparse
import bisect
import sys
import textwrap
import xml.etree.ElementTree as ET
from fractions import Fraction
from pathlib import Path

PASSWORD_VARIABLES = {"password", "passwdEnabled"}


class SourceError(Exception):
    pass


def raw_value(symbol, text):
    divider = Fraction(symbol.get("divider", 1))
    try:
        raw = round(Fraction(text) * (divider if divider > 0 else -1 / divider))
    except ValueError as error:
        raise SourceError(f'{symbol.get("name")}: "{text}" is not a number') from error
    stored = raw - int(symbol.get("offset", 0))
    if not int(symbol.get("min", stored)) <= stored <= int(symbol.get("max", stored)):
        raise SourceError(f'{symbol.get("name")}: {text} is outside its limits')
    return raw


def variable_value(symbol, text, lists):
    if symbol.get("storage").startswith("string"):
        return text
    kind, _, list_name = symbol.get("type", "value").partition(":")
    if kind != "paramList":
        return str(raw_value(symbol, text))
    items = lists[list_name or symbol.get("name")]
    keys = [item.get("value") for item in items if item.get("name").partition(" (")[0] == text]
    if not keys:
        raise SourceError(f'{symbol.get("name")} has no choice "{text}"')
    return keys[0]


def size_of(table):
    return int(table.get("width", 1)), int(table.get("height", 1))


def default_cells(table):
    width, height = size_of(table)
    if table.get("defHex"):
        return [int(word, 16) for word in table.get("default").split()]
    return [int(table.get("default", 0))] * (width * height)


def given_cells(table, text):
    cells = [raw_value(table, word) for word in text.split()]
    if len(cells) != len(default_cells(table)):
        raise SourceError(f'{table.get("name")} has {len(default_cells(table))} cells, not {len(cells)}')
    return cells


def interpolated(line, old_bins, new_bins):
    values = []
    for position in new_bins:
        position = min(max(position, old_bins[0]), old_bins[-1])
        high = max(bisect.bisect_left(old_bins, position), 1)
        share = Fraction(position - old_bins[high - 1], old_bins[high] - old_bins[high - 1])
        values.append(round(line[high - 1] + share * (line[high] - line[high - 1])))
    return values


def cells_on_given_axes(table, tables, given):
    cells, (width, _) = default_cells(table), size_of(table)
    lines = [cells[start : start + width] for start in range(0, len(cells), width)]
    for axis in table.get("xBins"), table.get("yBins"):
        if axis in given:
            lines = [interpolated(line, default_cells(tables[axis]), given[axis]) for line in lines]
        lines = list(zip(*lines))
    return [cell for line in lines for cell in line]


def by_name(elements):
    return {element.get("name"): element for element in elements}


def build(source, definition):
    variables = by_name(definition.findall("memorymap/variables/symbol"))
    lists = by_name(definition.findall("memorymap/variables/paramlist"))
    tables = by_name(definition.findall("memorymap/tables/symbol"))
    try:
        values = {
            name: variable_value(variables[name], element.get("value"), lists)
            for name, element in by_name(source.findall("variable")).items()
        }
        given = {name: given_cells(tables[name], e.text) for name, e in by_name(source.findall("table")).items()}
    except KeyError as error:
        raise SourceError(f"the definition has no {error}") from error

    project = ET.Element("project", version=definition.get("version"))
    section = ET.SubElement(project, "variables")
    for name, symbol in variables.items():
        value = values.get(name, symbol.get("default"))
        if value is not None and name not in PASSWORD_VARIABLES:
            ET.SubElement(section, "symbol", name=name, value=value)
    section = ET.SubElement(project, "tables")
    for name, table in tables.items():
        width, height = size_of(table)
        data = "".join(f"{cell:X} " for cell in given.get(name) or cells_on_given_axes(table, tables, given))
        ET.SubElement(section, "symbol", name=name, width=str(width), height=str(height), data=data)
    return project


def description_of(source):
    """The dialog wraps the text itself: a line that ends in a backslash goes on in the next."""
    return textwrap.dedent(source.findtext("description")).replace("\\\n", "").strip() + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", type=Path)
    parser.add_argument("definition", type=Path, help="an assembled project definition")
    parser.add_argument("output", type=Path)
    arguments = parser.parse_args()
    try:
        source = ET.parse(arguments.source).getroot()
        project = build(source, ET.parse(arguments.definition).getroot())
    except (SourceError, OSError, ET.ParseError) as error:
        sys.exit(f"{arguments.source.name}: {error}")
    ET.indent(project)
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    arguments.output.write_bytes(ET.tostring(project, encoding="UTF-8", xml_declaration=True) + b"\n")
    arguments.output.with_suffix(".txt").write_text(description_of(source), encoding="utf-8")


if __name__ == "__main__":
    main()
