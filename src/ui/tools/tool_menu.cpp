/*
 * Maps Tools menu command ids to calculator dialogs through the kDialogs table. HasToolDialog
 * checks whether a command is listed, and RunToolDialog builds that command's dialog, runs it
 * modally and destroys it.
 */
#include "tools/tool_menu.h"

#include <memory>

#include "tools/simple_flow_dlg.h"
#include "tools/drain_pipe_calc_dlg.h"
#include "tools/orifice_calc_dlg.h"
#include "tools/supply_pipe_calc_dlg.h"
#include "workspace/command_ids.h"

namespace {

struct ToolDialogEntry {
    int command;
    QDialog* (*make)(QWidget* parent);
};

// Gives each dialog type a plain function pointer that fits ToolDialogEntry::make.
template <class Dialog>
QDialog* Make(QWidget* parent) {
    return new Dialog(parent);
}

const ToolDialogEntry kDialogs[] = {
    {ids::SupplyPipeTool, Make<CSupplyPipeCalcDlg>},
    {ids::DrainPipeTool, Make<CDrainPipeCalcDlg>},
    {ids::OrificeTool, Make<COrificeCalcDlg>},
    {ids::SimpleFlowTool, Make<CSimpleFlowDlg>},
};

}  // namespace

bool HasToolDialog(int command) {
    for (const auto& d : kDialogs)
        if (d.command == command) return true;
    return false;
}

void RunToolDialog(int command, QWidget* parent) {
    for (const auto& d : kDialogs) {
        if (d.command != command) continue;
        // The unique_ptr deletes the dialog once exec returns; a command that is not listed does
        // nothing.
        std::unique_ptr<QDialog> dlg(d.make(parent));
        dlg->exec();
        return;
    }
}
