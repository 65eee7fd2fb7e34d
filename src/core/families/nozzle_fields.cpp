/*
 * Steps the nozzle families share: a check before the calculation, the formatting of result row
 * cells, and the turning of a heading into report lines and Word paragraphs. PrepareNozzleCompute
 * has to succeed before the catalogue it fills is used. FormatPlainNozzleRow builds on
 * FormatNozzleFlowCells, and HeadingLines and HeadingParagraphs read the same Heading, so both
 * exports show the same items.
 */
#include "families/nozzle_fields.h"

#include "project/form_description.h"
#include "project/manage_data.h"
#include "refdata/material_lists.h"
#include "refdata/pipe_catalogue.h"
#include "text/text.h"

namespace vexal {

bool PrepareNozzleCompute(CManageData& data, bool listsInRange, CPipeCatalogue& catalogue,
                          std::string& error) {
    // The caller does the list range test; a false result stops here, before the material lookup.
    if (!listsInRange) {
        error = "系统参数超出范围,请重新选择!";
        return false;
    }
    // A name the list does not hold stands for its first item, as on the form.
    if (!materials::SelectListMaterial(catalogue, materials::Fire(), data.m_strMaterial, error)) return false;
    // The form keeps the fields in range; a record written elsewhere may not,
    // and the discharges need a positive pressure and coefficient.
    return StoredFieldsPass(data, error);
}

void FormatNozzleFlowCells(const NozzleValues& v, SegmentRow& r) {
    r.cells.Set(3, Format("%0.2f", v.q));
    // Column 4 stays as it was unless the flow was adjusted.
    if (v.isAdjusted) r.cells.Set(4, Format("%0.2f", v.adjusted));
    r.cells.Set(5, Format("%d", v.dn));
    r.cells.Set(6, Format("%0.2f", v.v));
    r.cells.Set(7, Format("%0.5f", v.i));
    r.cells.Set(8, Format("%0.2f", v.length));
}

void FormatPlainNozzleRow(const NozzleValues& v, bool outletColumn, SegmentRow& r) {
    FormatNozzleFlowCells(v, r);
    r.cells.Set(9, Format("%0.2f", v.fittings));
    r.cells.Set(10, Format("%0.2f", v.calcLength));
    r.cells.Set(11, Format("%0.4f", v.loss));
    // A zero h leaves column 12 unset.
    if (v.h != 0) r.cells.Set(12, Format("%0.2f", v.h));
    // From column 13 on, the layout shifts: with the outlet column, front and back land in 14 and
    // 15; without it, in 13 and 14.
    size_t c = 13;
    if (outletColumn) r.cells.Set(c++, Format("%0.1f", v.outlet));
    r.cells.Set(c++, Format("%0.4f", v.front));
    r.cells.Set(c, Format("%0.4f", v.back));
}

std::vector<ReportLine> HeadingLines(const Heading& heading) {
    std::vector<ReportLine> lines;
    for (const auto& items : heading) {
        ReportLine line;
        int offset = 0;
        for (const HeadingItem& item : items) {
            // A non-negative at pins the item's offset; otherwise the item sits 13 after the
            // previous one, e.g. items with at 0, -1 and 30 land at 0, 13 and 30.
            if (item.at >= 0) offset = item.at;
            line.push_back({item.label + item.value, offset});
            offset += 13;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<WordParagraph> HeadingParagraphs(const Heading& heading) {
    std::vector<WordParagraph> out;
    for (const auto& items : heading) {
        WordParagraph paragraph;
        for (size_t k = 0; k < items.size(); ++k) {
            // Items in a paragraph are split by a two-space plain run; the at offsets play no part
            // here.
            if (k > 0) paragraph.push_back({"  ", false});
            paragraph.push_back({items[k].label, false});
            paragraph.push_back({items[k].value, true});
        }
        out.push_back(std::move(paragraph));
    }
    return out;
}

}  // namespace vexal
