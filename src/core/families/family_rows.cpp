// The rows of the family table. Only here are the families named together:
// the project, the files and the windows reach a family through its row.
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
#include "project/family_table.h"

namespace vexal {
namespace {

template <class T>
std::unique_ptr<CManageData> Make(const FamilyInfo&) {
    return std::make_unique<T>();
}

// Print copies are X11/X12, except that families 141 and 341 use X45/X46:
// those codes are what stored project files carry. Gas flows away from the
// cylinders and loses pressure on the way, so its drawing, like a gravity
// network's, follows the longest run.
const std::array<FamilyInfo, 14> kFamilies{{
    {141, "cold water, GB50015-2003", 32917, "新增给水系统(GB50015-2003)", Folder::GS,
     "给水系统一", "给水-", "gs3", 27, 145, 146,
     &Make<CGS3ManageData>, CriticalRule::Pressure, true, true},
    {201, "building sewage", 32808, "新增污水系统", Folder::PS, "污水系统一", "污水-", "ps",
     5, 211, 212, &Make<CPSManageData>, CriticalRule::Gravity, true, true},
    {341, "hot water, GB50015-2003", 32918, "新增热水系统(GB50015-2003)", Folder::RS,
     "热水系统一", "热水-", "rs3", 28, 345, 346,
     &Make<CRS3ManageData>, CriticalRule::Pressure, true, true},
    {401, "automatic sprinkler", 32775, "新增自动喷淋系统", Folder::ZP, "自动喷淋系统一",
     "自喷-", "zp", 11, 411, 412, &Make<CZPManageData>, CriticalRule::Pressure, false, true},
    {501, "water spray", 32776, "新增水喷雾系统", Folder::SPW, "水喷雾系统一", "水喷雾-", "spw",
     13, 511, 512, &Make<CSPWManageData>, CriticalRule::Pressure, false, true},
    {601, "drencher", 32777, "新增水幕系统", Folder::SM, "水幕系统一", "水幕-", "sm",
     15, 611, 612, &Make<CSMManageData>, CriticalRule::Pressure, false, true},
    {701, "heptafluoropropane", 32890, "新增七氟丙烷系统", Folder::FM, "七氟丙烷系统一",
     "七氟丙烷-", "fm", 17, 711, 712, &Make<CFMManageData>, CriticalRule::Gravity, false, true},
    {801, "carbon dioxide", 32778, "新增二氧化碳系统", Folder::CO2, "二氧化碳系统一",
     "二氧化碳-", "co2", 19, 811, 812,
     &Make<CCO2ManageData>, CriticalRule::Gravity, false, true},
    {901, "outdoor sewage network", 32904, "新增室外污水管网", Folder::SWW, "室外污水管网一",
     "室外污水-", "sww", 21, 911, 912,
     &Make<CSWWManageData>, CriticalRule::Gravity, false, true},
    {1001, "outdoor storm network", 32905, "新增室外雨水管网", Folder::SWY, "室外雨水管网一",
     "室外雨水-", "swy", 23, 1011, 1012,
     &Make<CSWYManageData>, CriticalRule::Gravity, false, true},
    {121, "cold water, 2001 review draft", 32889, "新增给水系统(2001送审稿)", Folder::GS,
     "给水系统一", "给水-", "gs2", 25, 131, 132,
     &Make<CGS2ManageData>, CriticalRule::Pressure, false, false},
    {301, "hot water, 2001 review draft", 32782, "新增热水系统(2001送审稿)", Folder::RS,
     "热水系统一", "热水-", "rs", 26, 311, 312,
     &Make<CRSManageData>, CriticalRule::Pressure, false, false},
    {101, "cold water, GBJ15-88", 32781, "新增给水系统(GBJ15-88)", Folder::GS, "给水系统一",
     "给水-", "vgs", 3, 111, 112, &Make<CVGSManageData>, CriticalRule::Pressure, false, false},
    {321, "hot water, GBJ15-88", 32888, "新增热水系统(GBJ15-88)", Folder::RS, "热水系统一",
     "热水-", "rs2", 7, 331, 332, &Make<CRS2ManageData>, CriticalRule::Pressure, false, false},
}};

}  // namespace

std::span<const FamilyInfo> Families() { return kFamilies; }

}  // namespace vexal
