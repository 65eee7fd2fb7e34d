/*
 * Holds the settings tables (keys with start-up defaults, dialog labels with ranges and reset
 * texts, page keys) and hands them out as spans over constexpr arrays. TakeStoredInterfaceValue
 * bounds a value read from the settings store, and CheckInterfaceField decides whether a typed
 * dialog value stands or is replaced by the field's reset text.
 */
#include "app/app_settings.h"

#include <array>

#include "text/text.h"

namespace vexal {
namespace {

using S = InterfaceSettings;

// Each entry pairs a stored key with a pointer-to-member choosing the InterfaceSettings field; the
// defaults match that struct's initialisers.
constexpr std::array<InterfaceKey, 7> kInterfaceKeys{{
    {"IS_UpSpace", &S::upSpace, 105},
    {"IS_LeftSpace", &S::leftSpace, 150},
    {"IS_GridWidth", &S::gridWidth, 60},
    {"IS_GridHeight", &S::gridHeight, 20},
    {"IS_CaptionHeight", &S::captionHeight, 28},
    {"IS_NumberWidth", &S::numberWidth, 40},
    {"IS_RowNumber", &S::rowNumber, 200},
}};

// The reset texts of the two pane sizes (155, 98) differ from the start-up
// defaults (150, 105); both are what the program has always used.
constexpr std::array<InterfaceField, 7> kDialogFields{{
    {"左部空间:", "IS_LeftSpace", &S::leftSpace, 30, 300, "左部空间: 30 - 300", "155"},
    {"上部空间:", "IS_UpSpace", &S::upSpace, 30, 250, "上部空间: 30 - 250", "98"},
    {"网格宽度:", "IS_GridWidth", &S::gridWidth, 16, 100, "网格宽度: 16 - 100", "60"},
    {"网格高度:", "IS_GridHeight", &S::gridHeight, 8, 50, "网格高度: 8 - 50", "20"},
    {"标题高度:", "IS_CaptionHeight", &S::captionHeight, 8, 100, "标题高度: 8 - 100", "28"},
    {"行数宽度:", "IS_NumberWidth", &S::numberWidth, 16, 100, "行数宽度: 16 - 100", "40"},
    {"网格行数:", "IS_RowNumber", &S::rowNumber, 10, 1000, "网格行数: 10 - 1000", "200"},
}};

// isText selects which default applies: text keys use textDefault, the others intDefault.
constexpr std::array<PageKey, 23> kPageKeys{{
    {"PM_UpMargin", true, "2.5 厘米", 0},
    {"PM_LeftMargin", true, "3.2 厘米", 0},
    {"PM_RightMargin", true, "3.2 厘米", 0},
    {"PM_BottomMargin", true, "2.5 厘米", 0},
    {"PM_BingMargin", true, "0.0 厘米", 0},
    {"PM_BingTopRadio", false, "", 0},
    {"HF_HeaderCheck", false, "", 1},
    {"HF_HeaderToTop", true, "1.5 厘米", 0},
    {"HF_HeaderIndex", false, "", 1},
    {"HF_FooderCheck", false, "", 1},
    {"HF_FooderToBottom", true, "1.7 厘米", 0},
    {"HF_FooderIndex", false, "", 4},
    {"HF_NumberIndex", false, "", 1},
    {"HF_TimeIndex", false, "", 1},
    {"TG_PrintFontName", true, "宋体", 0},
    {"TG_FontSize", true, "0.30 厘米", 0},
    {"TG_RowSpacing", true, "0.15 厘米", 0},
    {"TG_RowSpacingIndex", false, "", 1},
    {"TG_GridWidth", true, "1.00 厘米", 0},
    {"TG_GridHeight", true, "0.50 厘米", 0},
    {"TG_SystemSpacing", true, "0.50 厘米", 0},
    {"TG_DrawNetwork", false, "", 0},
    {"TG_DrawProfile", false, "", 0},
}};

}  // namespace

std::span<const InterfaceKey> InterfaceKeys() { return kInterfaceKeys; }
std::span<const InterfaceField> InterfaceDialogFields() { return kDialogFields; }
std::span<const PageKey> PageKeys() { return kPageKeys; }

int TakeStoredInterfaceValue(const InterfaceKey& key, int stored) {
    // The row count is recognised by its member pointer, not its key text. Example: 5000 gives
    // 2000, 0 or 10 gives 10, 11 stays 11.
    if (key.member == &S::rowNumber) {
        if (stored > 2000) return 2000;
        if (stored <= 10) return 10;
        return stored;
    }
    // Other sizes keep any positive value, however large; 0 or a negative value takes the default,
    // e.g. gridWidth 0 becomes 60.
    return stored < 1 ? key.def : stored;
}

InterfaceFieldCheck CheckInterfaceField(const InterfaceField& field, std::string_view text) {
    InterfaceFieldCheck out;
    // Example for the grid width (16..100): "45" gives 45, accepted, and the field keeps the text
    // as typed.
    out.value = ReadInt(text);
    if (out.value >= field.min && out.value <= field.max) {
        out.text = std::string(text);
        return out;
    }
    // Example: "5" for the grid width is refused; the message is shown, the field shows "60" and
    // the value becomes 60.
    out.accepted = false;
    out.message = field.message;
    out.text = field.reset;
    out.value = ReadInt(field.reset);
    return out;
}

}  // namespace vexal
