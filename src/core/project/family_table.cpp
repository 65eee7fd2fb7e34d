#include "project/family_table.h"

#include <array>

#include "families/co2/co2_manage_data.h"
#include "families/fm/fm_manage_data.h"
#include "families/gs2/gs2_manage_data.h"
#include "families/gs3/gs3_manage_data.h"
#include "families/ps/ps_manage_data.h"
#include "families/rs/rs_manage_data.h"
#include "families/rs2/rs2_manage_data.h"
#include "families/rs3/rs3_manage_data.h"
#include "families/sm/sm_manage_data.h"
#include "families/spw/spw_manage_data.h"
#include "families/sww/sww_manage_data.h"
#include "families/swy/swy_manage_data.h"
#include "families/vgs/vgs_manage_data.h"
#include "families/zp/zp_manage_data.h"

namespace vexal {
namespace {

template <class T>
std::unique_ptr<CManageData> Make(const FamilyInfo&) {
    return std::make_unique<T>();
}

// Print copies are X11/X12, except that families 141 and 341 use X45/X46:
// those codes are what stored project files carry.
const std::array<FamilyInfo, 14> kFamilies{{
    {141, "cold water, GB50015-2003", 32917, "新增给水系统(GB50015-2003)", Folder::GS,
     "给水系统一", "给水-", "gs3", "CGS3FormView", "CGS3ManageData", 27, 145, 146,
     &Make<CGS3ManageData>},
    {201, "building sewage", 32808, "新增污水系统", Folder::PS, "污水系统一", "污水-", "ps",
     "CPSFormView", "CPSManageData", 5, 211, 212, &Make<CPSManageData>},
    {341, "hot water, GB50015-2003", 32918, "新增热水系统(GB50015-2003)", Folder::RS,
     "热水系统一", "热水-", "rs3", "CRS3FormView", "CRS3ManageData", 28, 345, 346,
     &Make<CRS3ManageData>},
    {401, "automatic sprinkler", 32775, "新增自动喷淋系统", Folder::ZP, "自动喷淋系统一",
     "自喷-", "zp", "CZPFormView", "CZPManageData", 11, 411, 412, &Make<CZPManageData>},
    {501, "water spray", 32776, "新增水喷雾系统", Folder::SPW, "水喷雾系统一", "水喷雾-", "spw",
     "CSPWFormView", "CSPWManageData", 13, 511, 512, &Make<CSPWManageData>},
    {601, "drencher", 32777, "新增水幕系统", Folder::SM, "水幕系统一", "水幕-", "sm",
     "CSMFormView", "CSMManageData", 15, 611, 612, &Make<CSMManageData>},
    {701, "heptafluoropropane", 32890, "新增七氟丙烷系统", Folder::FM, "七氟丙烷系统一",
     "七氟丙烷-", "fm", "CFMFormView", "CFMManageData", 17, 711, 712, &Make<CFMManageData>},
    {801, "carbon dioxide", 32778, "新增二氧化碳系统", Folder::CO2, "二氧化碳系统一",
     "二氧化碳-", "co2", "CCO2FormView", "CCO2ManageData", 19, 811, 812,
     &Make<CCO2ManageData>},
    {901, "outdoor sewage network", 32904, "新增室外污水管网", Folder::SWW, "室外污水管网一",
     "室外污水-", "sww", "CSWWFormView", "CSWWManageData", 21, 911, 912,
     &Make<CSWWManageData>},
    {1001, "outdoor storm network", 32905, "新增室外雨水管网", Folder::SWY, "室外雨水管网一",
     "室外雨水-", "swy", "CSWYFormView", "CSWYManageData", 23, 1011, 1012,
     &Make<CSWYManageData>},
    {121, "cold water, 2001 review draft", 32889, "新增给水系统(2001送审稿)", Folder::GS,
     "给水系统一", "给水-", "gs2", "CGS2FormView", "CGS2ManageData", 25, 131, 132,
     &Make<CGS2ManageData>},
    {301, "hot water, 2001 review draft", 32782, "新增热水系统(2001送审稿)", Folder::RS,
     "热水系统一", "热水-", "rs", "CRSFormView", "CRSManageData", 26, 311, 312,
     &Make<CRSManageData>},
    {101, "cold water, GBJ15-88", 32781, "新增给水系统(GBJ15-88)", Folder::GS, "给水系统一",
     "给水-", "vgs", "CVGSFormView", "CVGSManageData", 3, 111, 112, &Make<CVGSManageData>},
    {321, "hot water, GBJ15-88", 32888, "新增热水系统(GBJ15-88)", Folder::RS, "热水系统一",
     "热水-", "rs2", "CRS2FormView", "CRS2ManageData", 7, 331, 332, &Make<CRS2ManageData>},
}};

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

std::span<const FamilyInfo> Families() { return kFamilies; }

const FamilyInfo* FamilyOfCode(int code) {
    for (const auto& f : kFamilies)
        if (f.HasCode(code)) return &f;
    return nullptr;
}

int PrintCodeOf(int code) {
    const FamilyInfo* f = FamilyOfCode(code);
    if (!f) return 0;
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
    auto d = f->create(*f);
    d->m_nManageType = code;
    return d;
}

}  // namespace vexal
