#pragma once
// The one table of the fourteen families. Everything that depends on a
// family's code, folder, names or icons looks it up here.
#include <memory>
#include <span>
#include <string>

namespace vexal {

class CManageData;

// The ten raw-data folders under "原始数据", in tree order.
enum class Folder { GS, PS, RS, ZP, SPW, SM, FM, CO2, SWW, SWY };
inline constexpr int kFolderCount = 10;
const char* FolderText(Folder f);  // "给水系统" ...
int FolderIcon(Folder f);

inline constexpr const char* kCategoryRaw = "原始数据";
inline constexpr const char* kCategoryResults = "计算结果";
inline constexpr const char* kCategoryPrint = "打印列表";
inline constexpr int kCategoryIcon = 1;
inline constexpr int kResultIcon = 2;
inline constexpr int kSelectedRawIcon = 0;

// How the network drawing finds a system's critical path.
enum class CriticalRule {
    // Pressure networks: from the source, always up the incoming segment with
    // the highest near-end pressure (the one the calculation carried on), so
    // the path ends at the far end that sets the pressure at the source.
    Pressure,
    // Gravity networks: the longest flow path to the outlet, by pipe length
    // where the result has one, else by the number of segments.
    Gravity,
};

struct FamilyInfo {
    int base;                 // X01
    const char* family;       // plain English description
    int addCommand;           // command id of "新增…"
    const char* menuText;     // the add command's menu text
    Folder folder;
    const char* newName;      // name of a newly added system
    const char* resultPrefix; // put in front of the source's name
    const char* dir;          // source folder name (gs3, ps, ...)
    int icon;                 // raw data and its print copy
    int printRaw;             // print copy of raw data
    int printResult;          // print copy of a result
    std::unique_ptr<CManageData> (*create)(const FamilyInfo&);
    CriticalRule critical;    // the drawing's critical path
    bool fixtureUnitEntry;    // the grid's 当量计算 fills its 当量 column
    bool onSystemBar;         // its add command is on the "系统" toolbar

    int Result() const { return base + 1; }
    bool HasCode(int code) const {
        return code == base || code == base + 1 || code == printRaw || code == printResult;
    }
};

// The families in the order of the "项目" menu. The rows are kept with the
// families (families/family_rows.cpp), so this layer names none of them.
std::span<const FamilyInfo> Families();

// The family of any of its four codes, or nullptr for a code that is none.
const FamilyInfo* FamilyOfCode(int code);

// The print-copy code for a raw (X01) or result (X02) code; 0 for other codes.
int PrintCodeOf(int code);

// Tree icon of a system with the given code.
int SystemIcon(int code);

// A new data object of the family of `code` with its defaults and the code set.
// nullptr when the code belongs to no family.
std::unique_ptr<CManageData> CreateData(int code);

}  // namespace vexal
