#!/usr/bin/python3
"""Reads a DXF file with ezdxf, as a CAD program would load it, and prints
what the tests compare as JSON: header, layers, text styles and every
entity of model space with its layer, points and (decoded) text."""
import json
import sys

import ezdxf
from ezdxf import recover


def main(path):
    # recover.readfile loads like CAD programs do, turning \U+XXXX escapes
    # of pre-2007 files into their characters.
    doc, auditor = recover.readfile(path)
    out = {
        "version": doc.dxfversion,
        "codepage": doc.header.get("$DWGCODEPAGE", ""),
        "insunits": doc.header.get("$INSUNITS", 0),
        "errors": [str(e.message) for e in auditor.errors],
        "layers": [layer.dxf.name for layer in doc.layers],
        "styles": {s.dxf.name: s.dxf.font for s in doc.styles},
        "entities": [],
    }
    for e in doc.modelspace():
        item = {"type": e.dxftype(), "layer": e.dxf.layer}
        if e.dxftype() == "TEXT":
            p = e.dxf.align_point if e.dxf.hasattr("align_point") else e.dxf.insert
            item.update(text=e.dxf.text, x=p[0], y=p[1], rotation=e.dxf.rotation,
                        halign=e.dxf.halign, style=e.dxf.style, height=e.dxf.height)
        elif e.dxftype() == "LINE":
            item["points"] = [[e.dxf.start[0], e.dxf.start[1]], [e.dxf.end[0], e.dxf.end[1]]]
        elif e.dxftype() == "LWPOLYLINE":
            item["points"] = [[p[0], p[1]] for p in e.get_points("xy")]
            item["closed"] = bool(e.closed)
        elif e.dxftype() == "POLYLINE":
            item["points"] = [[v.dxf.location[0], v.dxf.location[1]] for v in e.vertices]
        elif e.dxftype() == "CIRCLE":
            item["points"] = [[e.dxf.center[0], e.dxf.center[1]]]
        out["entities"].append(item)
    json.dump(out, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
