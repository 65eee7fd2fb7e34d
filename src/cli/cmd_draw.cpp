// vexal-cli draw: a system's network drawing as SVG, PNG or PDF.
#include <iostream>

#include "commands.h"
#include "drawing/network_graph.h"
#include "drawing/network_layout.h"
#include "project/project.h"
#include "project/vxl_file.h"

namespace vexal::cli {

// Takes exactly FILE --system NAME -o OUT, in that order, then renders the SystemGraph of the
// system that FindSystem returns, in the format given by OUT's suffix.
int Draw(const std::vector<std::string>& args) {
    if (args.size() != 5 || args[1] != "--system" || args[3] != "-o") {
        std::cerr << "usage: vexal-cli draw FILE.vxl --system NAME -o OUT.svg|OUT.png|OUT.pdf\n";
        return kExitUnusable;
    }
    const std::string& out = args[4];
    const size_t dot = out.rfind('.');
    std::string format = dot == std::string::npos ? std::string() : out.substr(dot + 1);
    // Lowercased by hand, so "Net.SVG" gives "svg"; a name without a dot gives an empty format for
    // the check below.
    for (char& c : format) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // The suffix is checked before the project is opened.
    if (!IsDrawingFormat(format)) {
        std::cerr << out << ": the drawing is written as .svg, .png or .pdf\n";
        return kExitUnusable;
    }
    Project project;
    if (!OpenProject(project, args[0])) return kExitUnusable;
    const SystemNode* system = FindSystem(project, args[2], args[0]);
    if (!system) return kExitUnusable;
    std::string data, error;
    // A failure to render and a failure to write both report through the one error string and
    // return kExitFailed. Problems with the arguments or the project return kExitUnusable.
    if (!RenderNetworkGraph(SystemGraph(*system->data), format, data, error) ||
        !WriteFileAtomically(out, data, &error)) {
        std::cerr << out << ": " << error << "\n";
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace vexal::cli
