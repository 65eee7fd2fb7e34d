// vexal-cli show: a system's parameters and grid as aligned text.
#include <algorithm>
#include <iostream>

#include "commands.h"
#include "project/form_description.h"
#include "project/project.h"
#include "text/text.h"

namespace vexal::cli {
namespace {

// Newlines become spaces, so captions and cells of several lines stay on one row of the table.
std::string OneLine(std::string s) {
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
}

// Pads by display width rather than bytes, so wide characters line up; text already wider than
// width gets no padding.
std::string Pad(const std::string& s, int width) {
    return s + std::string(static_cast<size_t>(std::max(0, width - DisplayWidth(s))), ' ');
}

// With a form, prints each form field that the data holds, under its label. Without a form, prints
// each key marked written as key=value.
void PrintParameters(const CManageData& d) {
    std::cout << "系统名称:" << d.m_strSystemName << "\n";
    if (const FormDescription* form = d.Form()) {
        for (const FormField& f : form->Fields()) {
            int k = d.FindKey(f.key);
            if (k < 0) continue;
            std::string value = d.GetKeyText(static_cast<size_t>(k));
            // A drop-list field stored as an integer shows its item's text; an index outside the
            // list prints as the raw number.
            if (f.kind == FieldKind::DropList && d.Keys()[static_cast<size_t>(k)].kind == KeyKind::Int) {
                int index = ReadInt(value);
                if (index >= 0 && static_cast<size_t>(index) < f.items.size())
                    value = f.items[static_cast<size_t>(index)];
            }
            std::cout << f.label << value << "\n";
        }
        return;
    }
    const auto& keys = d.Keys();
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].written) std::cout << keys[i].key << "=" << d.GetKeyText(i) << "\n";
}

// Builds a text table: the header row has an empty first column above the row numbers, then comes
// one line per segment row.
void PrintGrid(const CManageData& d) {
    std::vector<std::string> captions = d.Captions(d.m_nManageType);
    std::vector<std::vector<std::string>> table;
    std::vector<std::string> header{""};
    for (const auto& c : captions) header.push_back(OneLine(c));
    table.push_back(header);
    int previous = 0;
    for (const SegmentRow& r : d.Rows()) {
        // For example, rows 3 then 6 leave one empty line between them; the first row never gets
        // one, since previous starts at 0.
        if (previous && r.row > previous + 1) table.emplace_back();  // a gap in the grid
        std::vector<std::string> line{Format("%3d", r.row)};
        // Cell 0 is skipped. At most kMaxColumns - 1 cells are shown, even when there are more
        // captions.
        for (size_t c = 1; c <= captions.size() && c < SegmentRow::kMaxColumns; ++c)
            line.push_back(OneLine(std::string(r.cells[c])));
        table.push_back(line);
        previous = r.row;
    }
    // Each column's width is the widest display width in it; an empty gap line adds nothing.
    std::vector<int> widths(header.size(), 0);
    for (const auto& line : table)
        for (size_t c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], DisplayWidth(line[c]));
    for (const auto& line : table) {
        std::string text;
        for (size_t c = 0; c < line.size(); ++c) {
            if (c) text += "  ";
            text += Pad(line[c], widths[c]);
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        std::cout << text << "\n";
    }
}

}  // namespace

// Shows every node with the name, print-list copies included, with a blank line between systems.
int Show(const std::vector<std::string>& args) {
    if (args.size() != 3 || args[1] != "--system") {
        std::cerr << "usage: vexal-cli show FILE.vxl --system NAME\n";
        return kExitUnusable;
    }
    Project project;
    if (!OpenProject(project, args[0])) return kExitUnusable;
    int shown = 0;
    for (const auto& n : project.Nodes()) {
        if (n->Name() != args[2]) continue;
        if (shown++) std::cout << "\n";
        PrintParameters(*n->data);
        std::cout << "\n";
        PrintGrid(*n->data);
    }
    if (!shown) {
        std::cerr << args[0] << ": no system named \"" << args[2] << "\"\n";
        return kExitUnusable;
    }
    return kExitOk;
}

}  // namespace vexal::cli
