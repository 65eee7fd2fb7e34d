#include "families/supply_fields.h"

#include "network/supply_flow.h"
#include "text/text.h"

namespace vexal {

bool CheckDwellingEdit(const std::string& key, const std::string& text, DwellingFields f,
                       const DwellingResets& resets, FieldCheck& check) {
    double v = ReadDouble(text);
    check = {};
    if (key == "AllN") {
        if (v >= 1) {
            f.allN = Format("%0.2f", v);
        } else {
            check = {false, Format("设置的卫生器具给水当量 = %0.2f 不能小于 1 ! ", v)};
            f.allN = resets.allN;
        }
    } else if (key == "DayUse") {
        if (v >= 50) {
            f.dayUse = Format("%0.0f(L/人.d)", v);
        } else {
            check = {false, Format("最高用水日的用水定额 = %0.0f (L/人.d) 不能小于 50 ! ", v)};
            f.dayUse = resets.dayUse;
        }
    } else if (key == "KH") {
        if (v >= 1) {
            f.kh = Format("%0.2f", v);
        } else {
            check = {false, "时变化系数 =  不能小于 1.0 ! "};
            f.kh = "2.50";
        }
    } else if (key == "UseNumber") {
        if (v >= 1) {
            f.useNumber = Format("%0.1f(人)", v);
        } else {
            check = {false, Format("用水人数 = %0.1f (人) 不能小于 1.0 (人) ! ", v)};
            f.useNumber = "3.5(人)";
        }
    } else {
        return false;
    }
    f.uo = DwellingUoText(f.dayUse, f.useNumber, f.kh, f.allN, f.uo);
    return true;
}

}  // namespace vexal
