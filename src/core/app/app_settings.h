#pragma once
// The settings the application keeps between runs: their keys, defaults and
// limits, and the checks of the interface settings dialog. The ui only moves
// these values to and from its settings store and widgets.
#include <span>
#include <string>
#include <string_view>

namespace vexal {

inline constexpr const char* kSettingsOrganisation = "Brookvane";
inline constexpr const char* kSettingsApplication = "溪岚辅助计算";
inline constexpr const char* kInterfaceSection = "InterfaceSet";
inline constexpr const char* kPageSection = "PageSet";
inline constexpr const char* kNewOneCheckKey = "MAIN_NewOneCheck";
inline constexpr int kRecentFileCount = 4;

// Interface settings, pixels except the row count.
struct InterfaceSettings {
    int upSpace = 105;       // height of the upper right pane
    int leftSpace = 150;     // width of the left pane
    int gridWidth = 60;      // minimum width of a grid data column
    int gridHeight = 20;     // height of a grid data row
    int captionHeight = 28;  // height of the grid header row
    int numberWidth = 40;    // width of the row-number column
    int rowNumber = 200;     // data rows of a grid
    bool operator==(const InterfaceSettings&) const = default;
};

struct InterfaceKey {
    const char* key;
    int InterfaceSettings::*member;
    int def;
};
// The "IS_" keys in the order they are stored.
std::span<const InterfaceKey> InterfaceKeys();

// A stored value as the program takes it at start-up: the row count is kept
// within 10..2000, and a size below 1 (a damaged entry) takes the default so
// no pane or grid row becomes invisible.
int TakeStoredInterfaceValue(const InterfaceKey& key, int stored);

// One edit field of the dialog "界面设置".
struct InterfaceField {
    const char* label;    // "左部空间:"
    const char* key;      // "IS_LeftSpace"
    int InterfaceSettings::*member;
    int min;
    int max;
    const char* message;  // shown when the value is outside min..max
    const char* reset;    // put back into the field then, and by "缺省"
};
inline constexpr const char* kInterfaceDialogCaption = "界面设置";
std::span<const InterfaceField> InterfaceDialogFields();

struct InterfaceFieldCheck {
    bool accepted = true;
    int value = 0;         // the value read (the reset value when rejected)
    std::string message;   // empty when accepted
    std::string text;      // the text the field shows afterwards
};
// The field lost the focus holding `text`: leading digits are the value.
InterfaceFieldCheck CheckInterfaceField(const InterfaceField& field, std::string_view text);

// Page settings: lengths are texts with their unit ("2.5 厘米"), read with a
// decimal conversion of the leading number.
struct PageKey {
    const char* key;
    bool isText;
    const char* textDefault;
    int intDefault;
};
std::span<const PageKey> PageKeys();

}  // namespace vexal
