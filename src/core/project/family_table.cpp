/*
 * Finds a family by any of its four codes and derives from it the print-copy code, the tree icon
 * and a new data object. It also keeps the ten raw-data folder names and icons, indexed by the
 * Folder enum's value.
 */
#include "project/family_table.h"

#include <array>

#include "project/manage_data.h"

namespace vexal {
namespace {

struct FolderRow {
    const char* text;
    int icon;
};
constexpr std::array<FolderRow, kFolderCount> kFolders{{
    {"给水系统", 4}, {"污水系统", 6}, {"热水系统", 8}, {"自动喷淋系统", 12},
    {"水喷雾系统", 14}, {"水幕系统", 16}, {"七氟丙烷系统", 18}, {"二氧化碳系统", 20},
    {"室外污水管网", 22}, {"室外雨水管网", 24},
}};

}  // namespace

const char* FolderText(Folder f) { return kFolders[static_cast<size_t>(f)].text; }
int FolderIcon(Folder f) { return kFolders[static_cast<size_t>(f)].icon; }

const FamilyInfo* FamilyOfCode(int code) {
    for (const auto& f : Families())
        if (f.HasCode(code)) return &f;
    return nullptr;
}

int PrintCodeOf(int code) {
    const FamilyInfo* f = FamilyOfCode(code);
    if (!f) return 0;
    // A raw code gives the raw print copy and a result code gives the result print copy; a print
    // code itself gives 0.
    if (code == f->base) return f->printRaw;
    if (code == f->Result()) return f->printResult;
    return 0;
}

int SystemIcon(int code) {
    const FamilyInfo* f = FamilyOfCode(code);
    if (!f) return 0;
    Role r = RoleOf(code, f->base);
    return UsesInputRows(r) ? f->icon : kResultIcon;
}

std::unique_ptr<CManageData> CreateData(int code) {
    const FamilyInfo* f = FamilyOfCode(code);
    if (!f) return nullptr;
    // The family's factory sets its defaults, and the code is set afterwards so a result or print
    // code is kept.
    auto d = f->create(*f);
    d->m_nManageType = code;
    return d;
}

}  // namespace vexal
