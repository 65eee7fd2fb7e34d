// vexal-cli word: systems of a project as a Word document, the same document
// the desktop program's export writes. The shared option handling serves
// `xlsx` too.
#include <QDate>

#include <algorithm>
#include <iostream>

#include "commands.h"
#include "export/docx_writer.h"
#include "export/export_model.h"
#include "print/page_settings_store.h"
#include "print/report_painter.h"
#include "project/project.h"

namespace vexal::cli {

// Options may come in any order, and a later -o replaces an earlier one. Any argument not matched
// is refused with a message, including a second file name or a flag missing its value: a trailing
// "-o" starts with '-' and so lands in the last branch. Every refusal returns kExitUnusable.
int Export(const std::vector<std::string>& args, const ExportCommand& command) {
    std::string in, out;
    std::vector<std::string> names;
    // Counts list flags rather than recording one, so giving both, or the same flag twice, fails
    // the usage check below.
    int lists = 0;
    ExportSource source = ExportSource::PrintList;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-o" && i + 1 < args.size()) {
            out = args[++i];
        } else if (a == "--system" && i + 1 < args.size()) {
            names.push_back(args[++i]);
        } else if (a == "--results") {
            source = ExportSource::Results;
            ++lists;
        } else if (a == "--print-list") {
            source = ExportSource::PrintList;
            ++lists;
        } else if (in.empty() && !a.empty() && a[0] != '-') {
            in = a;
        } else {
            std::cerr << command.name << ": unexpected argument \"" << a << "\"\n";
            return kExitUnusable;
        }
    }
    // Reached also when -o never got a value or two list flags were given; the usage text names
    // the command and its file suffix.
    if (in.empty() || out.empty() || lists > 1) {
        std::cerr << "usage: vexal-cli " << command.name << " FILE.vxl -o OUT" << command.suffix
                  << " [--system NAME]... [--results | --print-list]\n";
        return kExitUnusable;
    }
    // Named systems are looked for in the whole project unless a list was asked for.
    if (!names.empty() && lists == 0) source = ExportSource::Everything;

    Project project;
    if (!OpenProject(project, in)) return kExitUnusable;
    // Every requested name must be among the systems chosen from the source. A name missing from
    // them is refused, even if the project holds it outside the requested list.
    const std::vector<SystemNode*> chosen = ChooseExportSystems(project, source, names);
    for (const std::string& name : names) {
        if (std::none_of(chosen.begin(), chosen.end(), [&](const SystemNode* n) { return n->Name() == name; })) {
            std::cerr << in << ": no system named \"" << name << "\" to export\n";
            return kExitUnusable;
        }
    }
    // Only a list source gets here with nothing chosen: with named systems, the loop above has
    // already failed. That is why the message names only the results or the print list.
    if (chosen.empty()) {
        std::cerr << in << ": "
                  << (source == ExportSource::Results ? "there are no results"
                                                      : "the print list is empty")
                  << "; nothing to export\n";
        return kExitUnusable;
    }
    std::vector<ExportSystem> systems;
    // Each chosen node's data is turned into an ExportSystem in the chosen order, which is the
    // order handed to the writer.
    for (const SystemNode* node : chosen) systems.push_back(MakeExportSystem(*node->data));
    std::string error;
    // The project's path is passed so the writer can put it in the page header. A writer's failure
    // text is printed after the output path.
    if (!command.write(out, systems, project.Path(), error)) {
        std::cerr << out << ": " << error << "\n";
        return kExitUnusable;
    }
    std::cout << out << ": " << systems.size() << " systems\n";
    return kExitOk;
}

int Word(const std::vector<std::string>& args) {
    return Export(args, {"word", ".docx", [](const std::string& path, const std::vector<ExportSystem>& systems,
                                             const std::string& projectPath, std::string& error) {
                             // The pages carry the report's header and footer.
                             const PageSettings page = print::LoadPageSettings();
                             // The page settings are read when the command runs, and the header
                             // and footer are stamped with today's date.
                             return WriteDocxFile(path, systems, page,
                                                  print::MakePageDecor(page, projectPath, QDate::currentDate()), error);
                         }});
}

}  // namespace vexal::cli
