#include "families/supply_fields.h"

#include "network/supply_flow.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {

bool CheckSupplyParameters(const CManageData& data, bool dwelling, const std::string& uoText,
                           const char* negativeUo, double& uo, std::string& error) {
    // A file may hold what the form refuses; the form's own checks decide.
    if (!StoredFieldsPass(data, error)) return false;
    uo = dwelling ? CheckedNumber(uoText) : 0;
    if (uo < 0) {
        error = Format(negativeUo, uo);
        return false;
    }
    return true;
}

bool CheckDwellingEdit(const FormDescription& form, const std::string& key, const std::string& text,
                       DwellingFields f, const DwellingResets& resets, FieldCheck& check) {
    if (key != "AllN" && key != "DayUse" && key != "KH" && key != "UseNumber") return false;
    check = {};
    double v = 0;
    // A text that holds no usable number is refused with the field named and
    // gets the same reset text as a value out of range.
    const bool usable = form.ReadNumber(key, text, v, check);
    auto refuse = [&](std::string message) {
        if (usable) check = {false, std::move(message)};
    };
    if (key == "AllN") {
        if (usable && v >= 1) {
            f.allN = Format("%0.2f", v);
        } else {
            refuse(Format("设置的卫生器具给水当量 = %0.2f 不能小于 1 ! ", v));
            f.allN = resets.allN;
        }
    } else if (key == "DayUse") {
        if (usable && v >= 50) {
            f.dayUse = Format("%0.0f(L/人.d)", v);
        } else {
            refuse(Format("最高用水日的用水定额 = %0.0f (L/人.d) 不能小于 50 ! ", v));
            f.dayUse = resets.dayUse;
        }
    } else if (key == "KH") {
        if (usable && v >= 1) {
            f.kh = Format("%0.2f", v);
        } else {
            refuse("时变化系数 =  不能小于 1.0 ! ");
            f.kh = "2.50";
        }
    } else {
        if (usable && v >= 1) {
            f.useNumber = Format("%0.1f(人)", v);
        } else {
            refuse(Format("用水人数 = %0.1f (人) 不能小于 1.0 (人) ! ", v));
            f.useNumber = "3.5(人)";
        }
    }
    f.uo = DwellingUoText(f.dayUse, f.useNumber, f.kh, f.allN, f.uo);
    return true;
}

}  // namespace vexal
