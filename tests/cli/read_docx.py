"""Reads a .docx with python-docx and prints what the export tests check, as JSON:
the default font, and the body in order (paragraphs with their runs, tables
with their cells' texts, bold runs, shading and alignment)."""
import json
import sys

import docx
from docx.oxml.ns import qn
from docx.table import Table
from docx.text.paragraph import Paragraph


def paragraph(p):
    return {"type": "p", "text": p.text, "runs": [[r.text, bool(r.bold)] for r in p.runs]}


def cell(c):
    shd = c._tc.tcPr.find(qn("w:shd")) if c._tc.tcPr is not None else None
    paragraphs = c.paragraphs
    return {
        "text": c.text,
        "bold": [bool(r.bold) for p in paragraphs for r in p.runs],
        "fill": shd.get(qn("w:fill")) if shd is not None else "",
        "centred": all(p.alignment == docx.enum.text.WD_ALIGN_PARAGRAPH.CENTER for p in paragraphs),
    }


def main():
    d = docx.Document(sys.argv[1])
    normal = d.styles["Normal"]
    rfonts = normal.element.rPr.find(qn("w:rFonts"))
    out = {
        "font": normal.font.name,
        "eastAsia": rfonts.get(qn("w:eastAsia")) if rfonts is not None else "",
        "size": normal.font.size.pt if normal.font.size else 0,
        "leftMargin": d.sections[0].left_margin.cm,
        "blocks": [],
    }
    for el in d.element.body.iterchildren():
        if el.tag == qn("w:p"):
            out["blocks"].append(paragraph(Paragraph(el, d)))
        elif el.tag == qn("w:tbl"):
            t = Table(el, d)
            out["blocks"].append({"type": "tbl", "columns": len(t.columns),
                                  "rows": [[cell(c) for c in row.cells] for row in t.rows]})
    json.dump(out, sys.stdout)


main()
