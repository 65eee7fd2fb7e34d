// vexal-cli pack-help HELP.chm OUT: packs a compiled help file into the
// container the code browser unpacks.
#include <iostream>

#include "commands.h"
#include "codes/help_container.h"

namespace vexal::cli {

int PackHelp(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::cerr << "usage: vexal-cli pack-help HELP.chm OUT\n";
        return kExitUnusable;
    }
    std::string error;
    if (!PackContainer(args[0], args[1], error)) {
        std::cerr << args[0] << ": " << error << "\n";
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace vexal::cli
