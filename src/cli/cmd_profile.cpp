// vexal-cli profile: a result system's longitudinal profile (sewers) or
// pressure line (pressure networks) as SVG, PNG, PDF or DXF; and
// vexal-cli dxf: the network drawing (or the profile) for CAD.
#include <iostream>

#include "commands.h"
#include "drawing/network_graph.h"
#include "drawing/network_layout.h"
#include "drawing/network_sheet.h"
#include "drawing/sheet_dxf.h"
#include "headless_gui.h"
#include "print/sheet_painter.h"
#include "profile/profile_sheet.h"
#include "project/project.h"
#include "project/vxl_file.h"

namespace vexal::cli {
namespace {

// The parsed options; profile is set only where the caller allows --profile.
struct SheetArgs {
    std::string file, system, path, out;
    bool profile = false;
};

// FILE --system NAME [--path FROM] [--profile] -o OUT; false after a message.
bool ReadSheetArgs(const std::vector<std::string>& args, bool profileFlag, SheetArgs& a, const char* usage) {
    // Options may come in any order, and a repeated one keeps its last value. Each of --system,
    // --path and -o takes the next argument. The first plain argument is the file; a second plain
    // one, "--profile" where it is not allowed, or an option with no value after it is rejected.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& s = args[i];
        const bool more = i + 1 < args.size();
        if (s == "--system" && more)
            a.system = args[++i];
        else if (s == "--path" && more)
            a.path = args[++i];
        else if (s == "-o" && more)
            a.out = args[++i];
        else if (s == "--profile" && profileFlag)
            a.profile = true;
        else if (a.file.empty() && !s.empty() && s[0] != '-')
            a.file = s;
        else {
            std::cerr << "unexpected argument \"" << s << "\"\n" << usage;
            return false;
        }
    }
    // --path is optional here; Dxf rejects it when --profile is absent.
    if (a.file.empty() || a.system.empty() || a.out.empty()) {
        std::cerr << usage;
        return false;
    }
    return true;
}

// Lowercased text after the last dot: "out.PDF" gives "pdf", and a name without a dot gives "".
std::string SuffixOf(const std::string& path) {
    const size_t dot = path.rfind('.');
    std::string s = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return s;
}

// The file's name as the title block shows it.
std::string FileName(const std::string& path) {
    // Only '/' counts as a separator, so "a/b/c.vxl" gives "c.vxl".
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// DXF and SVG are made from the sheet directly. Any other format goes through
// print::RenderDrawingSheet, with a headless GUI started first and held in app until that call
// returns.
int WriteSheet(const DrawingSheet& sheet, const std::string& format, const std::string& out) {
    std::string data, error;
    bool ok = false;
    if (format == "dxf") {
        ok = SheetToDxf(sheet, data, error);
    } else if (format == "svg") {
        data = SheetToSvg(sheet);
        ok = true;
    } else {
        const auto app = StartHeadlessGui();
        ok = print::RenderDrawingSheet(sheet, format, data, error);
    }
    // A render failure and a write failure share this message and both return kExitFailed.
    if (!ok || !WriteFileAtomically(out, data, &error)) {
        std::cerr << out << ": " << error << "\n";
        return kExitFailed;
    }
    return kExitOk;
}

// Opens the project, finds the system and builds its profile sheet from the optional --path start
// and the file's name, then writes it. A missing file or system gives kExitUnusable; a sheet that
// cannot be built gives kExitFailed.
int ProfileOf(const SheetArgs& a, const std::string& format) {
    Project project;
    if (!OpenProject(project, a.file)) return kExitUnusable;
    const SystemNode* system = FindSystem(project, a.system, a.file);
    if (!system) return kExitUnusable;
    DrawingSheet sheet;
    std::string error;
    if (!BuildProfileSheet(*system->data, {a.path, FileName(a.file)}, sheet, error)) {
        std::cerr << a.system << ": " << error << "\n";
        return kExitFailed;
    }
    return WriteSheet(sheet, format, a.out);
}

}  // namespace

// Returns the first node with the name that is not on the print list, so a print copy that shares
// the name is passed over. When nothing matches it prints the message itself, and callers only
// return.
const SystemNode* FindSystem(const Project& project, const std::string& name, const std::string& file) {
    for (const auto& n : project.Nodes())
        if (n->Name() == name && Project::PlaceOf(n->Code()) != Place::PrintList) return n.get();
    std::cerr << file << ": no system named \"" << name << "\"\n";
    return nullptr;
}

int Profile(const std::vector<std::string>& args) {
    static const char* usage = "usage: vexal-cli profile FILE.vxl --system NAME [--path FROM] -o OUT.svg|png|pdf|dxf\n";
    SheetArgs a;
    if (!ReadSheetArgs(args, false, a, usage)) return kExitUnusable;
    const std::string format = SuffixOf(a.out);
    // The format is checked before the project is opened; Profile has no --profile flag, since
    // ReadSheetArgs is called with false.
    if (format != "svg" && format != "png" && format != "pdf" && format != "dxf") {
        std::cerr << a.out << ": the profile is written as .svg, .png, .pdf or .dxf\n";
        return kExitUnusable;
    }
    return ProfileOf(a, format);
}

int Dxf(const std::vector<std::string>& args) {
    static const char* usage = "usage: vexal-cli dxf FILE.vxl --system NAME -o OUT.dxf [--profile [--path FROM]]\n";
    SheetArgs a;
    if (!ReadSheetArgs(args, true, a, usage)) return kExitUnusable;
    if (SuffixOf(a.out) != "dxf") {
        std::cerr << a.out << ": the file is written as .dxf\n";
        return kExitUnusable;
    }
    // With --profile the output is the profile, written as DXF; without it, the network drawing is
    // laid out below.
    if (a.profile) return ProfileOf(a, "dxf");
    // --path only picks the profile's start, so it is rejected for the network drawing.
    if (!a.path.empty()) {
        std::cerr << "--path belongs to --profile\n" << usage;
        return kExitUnusable;
    }
    Project project;
    if (!OpenProject(project, a.file)) return kExitUnusable;
    const SystemNode* system = FindSystem(project, a.system, a.file);
    if (!system) return kExitUnusable;
    const NetworkGraph graph = SystemGraph(*system->data);
    NetworkLayout layout;
    std::string error;
    // A graph that cannot be laid out gives kExitFailed, after the argument and project checks,
    // which give kExitUnusable.
    if (!LayoutNetworkGraph(graph, layout, error)) {
        std::cerr << a.system << ": " << error << "\n";
        return kExitFailed;
    }
    // The system's name and the file's name go onto the sheet with the graph and its layout.
    return WriteSheet(NetworkSheet(graph, layout, a.system, FileName(a.file)), "dxf", a.out);
}

}  // namespace vexal::cli
