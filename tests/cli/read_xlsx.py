"""Reads an .xlsx with openpyxl and prints every sheet's cells as JSON: value,
whether it is a number, its display format, bold and fill."""
import json
import sys

import openpyxl


def main():
    wb = openpyxl.load_workbook(sys.argv[1])
    out = {"sheets": []}
    for ws in wb.worksheets:
        cells = []
        for row in ws.iter_rows():
            for c in row:
                if c.value is None and c.fill.fill_type is None:
                    continue
                cells.append({
                    "row": c.row, "column": c.column,
                    "value": c.value if c.value is not None else "",
                    "number": isinstance(c.value, (int, float)),
                    "format": c.number_format,
                    "bold": bool(c.font.b),
                    "fill": (c.fill.fgColor.rgb or "") if c.fill.fill_type == "solid" else "",
                })
        out["sheets"].append({"name": ws.title, "cells": cells})
    json.dump(out, sys.stdout)


main()
