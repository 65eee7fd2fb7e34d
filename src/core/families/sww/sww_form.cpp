// The outdoor sewage form as data: fields, enabling by mode and scale, the
// checks of the typed values, the fixture-standard presets and K总.
#include "families/sww/sww_manage_data.h"
#include "families/list_items.h"
#include "families/typed_value.h"
#include "project/form_description.h"
#include "refdata/material_lists.h"
#include "text/text.h"

namespace vexal {
namespace {

// Form of CSWWManageData: its field keys match the stored keys in CSWWManageData::Fields, and
// every edit or choice writes straight into the record, so a change shows in the stored data at
// once.
class SWWForm : public FormDescription {
public:
    // The drop lists are filled from the same sww and material lists that ChooseItem tests an
    // index against, so a list position is also the value stored in m_nName, m_nSetting,
    // m_nCalType or m_nMaterial.
    SWWForm()
        : fields_{
              {"Name", "居住规模:", FieldKind::DropList, ListTexts(sww::Scales())},
              {"Setting", "器具设置标准:", FieldKind::DropList, ListTexts(sww::Standards())},
              {"CalType", "计算方式:", FieldKind::DropList, ListTexts(sww::Modes())},
              {"AverageDay", "平均日:", FieldKind::Edit, {}},
              {"KAll", "K总:", FieldKind::Edit, {}},
              {"CityNumber", "居住人数:", FieldKind::Edit, {}},
              {"MaxDay", "最大日:", FieldKind::Edit, {}},
              {"KHour", "K时:", FieldKind::Edit, {}},
              {"TownNumber", "小区人数:", FieldKind::Edit, {}},
              {"A", "α值:", FieldKind::Edit, {}},
              {"QMax", "最大流量:", FieldKind::Edit, {}},
              {"TotalN", "总当量:", FieldKind::Edit, {}},
              {"strMaterial", "管道材质:", FieldKind::DropList, ListTexts(materials::Outdoor())},
              {"Roughness", "粗糙系数:", FieldKind::Edit, {}},
              {"StaCover", "起端覆土:", FieldKind::Edit, {}},
          } {}

    std::string Caption() const override { return "室外污水管网"; }
    const std::vector<FormField>& Fields() const override { return fields_; }

    // Example: mode 1 with scale 1 (居住小区) enables Setting, MaxDay, KHour and TownNumber and
    // disables AverageDay, KAll, CityNumber, A, QMax and TotalN. Mode 0 disables every flow field,
    // and mode 2 keeps the quotas but disables the head counts and TotalN.
    bool IsEnabled(const CManageData& data, const std::string& key) const override {
        const auto& d = static_cast<const CSWWManageData&>(data);
        const int mode = d.m_nCalType;
        // Both flow modes need the quota fields, but only mode 1 needs a head count or total
        // equivalent.
        const bool byFlow = mode == 1 || mode == 2, average = mode == 1;
        const int scale = d.m_nName;
        if (key == "Setting") return byFlow && (scale == 0 || scale == 1);
        if (key == "AverageDay" || key == "KAll") return byFlow && scale == 0;
        if (key == "CityNumber") return average && scale == 0;
        if (key == "MaxDay" || key == "KHour") return byFlow && scale == 1;
        if (key == "TownNumber") return average && scale == 1;
        if (key == "A" || key == "QMax") return byFlow && scale == 2;
        if (key == "TotalN") return average && scale == 2;
        return true;  // scale, mode, material, roughness and start cover
    }

    // When TakeTypedValue returns true, the typed value is stored in the field's display format.
    // Otherwise a fallback text replaces it, and the returned check carries the verdict. A key
    // with no branch here returns a default FieldCheck and changes nothing.
    FieldCheck CheckEdit(CManageData& data, const std::string& key,
                         const std::string& text) const override {
        auto& d = static_cast<CSWWManageData&>(data);
        // Results and print copies are read-only: the form shows the stored values again.
        if (d.GetRole() != Role::Raw) return {};
        FieldCheck check;
        double v = 0;
        // Example: "1.234" is stored as "1.23", while "0.8" fails the x >= 1 test and the field
        // becomes "2.50".
        if (key == "A") {
            if (TakeTypedValue(*this, key, text, v, check, [](double x) { return x >= 1; },
                     [](double x) { return Format("α值 = %0.2f 不能小于 1.0!", x); }))
                d.m_strA = Format("%0.2f", v);
            else
                d.m_strA = "2.50";
        } else if (key == "AverageDay") {
            // AverageDay feeds K总, so KAll is recomputed below whichever way the check goes. This
            // overwrites any K总 typed earlier.
            if (TakeTypedValue(*this, key, text, v, check, [](double x) { return x >= 10; },
                     [](double x) { return Format("平均日用水量 = %0.0f 不能小于 10(L/人.d)! ", x); }))
                d.m_strAverageDay = Format("%0.0f(L/人.d)", v);
            else
                d.m_strAverageDay = "170(L/人.d)";
            d.m_strKAll = d.DistrictKAllText();
        } else if (key == "CityNumber") {
            int n = 0;
            // If the read succeeds but n is below 5000, check is still accepted and is replaced
            // with the limit message. If the read fails, the check ReadWholeNumber produced is
            // left as it is.
            if (ReadWholeNumber(key, text, n, check) && n >= 5000) {
                d.m_strCityNumber = Format("%d(人)", n);
            } else {
                if (check.accepted) check = {false, Format("居住区人数 = %d 不能小于 5000(人)! ", n)};
                d.m_strCityNumber = "20000(人)";
            }
            // A head-count change also moves the district flow, so K总 follows it.
            d.m_strKAll = d.DistrictKAllText();
        } else if (key == "KAll") {
            // The bound is strict, so exactly 1.0 is refused. A refused value falls back to the
            // computed K总 rather than a fixed text, and three decimals match DistrictKAllText.
            if (TakeTypedValue(*this, key, text, v, check, [](double x) { return x > 1.0; },
                     [](double x) { return Format("K总 = %0.2f 不能小等于 1.0 ! ", x); }))
                d.m_strKAll = Format("%0.3f", v);
            else
                d.m_strKAll = d.DistrictKAllText();
        } else if (key == "KHour") {
            // Strictly above 1, as for K总; "1" is refused and the field reverts to "1.90".
            if (TakeTypedValue(*this, key, text, v, check, [](double x) { return x > 1; },
                     [](double x) { return Format("K时 = %0.2f 不能小等于 1.0 ! ", x); }))
                d.m_strKHour = Format("%0.2f", v);
            else
                d.m_strKHour = "1.90";
        } else if (key == "MaxDay") {
            if (TakeTypedValue(*this, key, text, v, check, [](double x) { return x >= 10; },
                     [](double x) { return Format("最大日用水量 = %0.0f 不能小于 10(L/人.d)!", x); }))
                d.m_strMaxDay = Format("%0.0f(L/人.d)", v);
            else
                d.m_strMaxDay = "220(L/人.d)";
        } else if (key == "QMax") {
            if (TakeTypedValue(*this, key, text, v, check, [](double x) { return x >= 1; },
                     [](double x) { return Format("最大一个器具排水量 = %0.1f 不能小于 1.0(l/s)!", x); }))
                d.m_strQMax = Format("%0.1f(l/s)", v);
            else
                d.m_strQMax = "2.0(L/s)";
        } else if (key == "Roughness") {
            if (TakeTypedValue(*this, key, text, v, check, [](double x) { return x >= 0.001; },
                     [](double x) { return Format("粗糙系数 = %0.3f 不得小于 0.001!", x); }))
                d.m_strRoughness = Format("%0.3f", v);
            else
                d.m_strRoughness = "0.013";
        } else if (key == "StaCover") {
            if (TakeTypedValue(*this, key, text, v, check, [](double x) { return x > 0; },
                     [](double x) { return Format("起端覆土 = %0.2f(m)  不能小等于 0!", x); }))
                d.m_strStaCover = Format("%0.2f(m)", v);
            else
                d.m_strStaCover = "1.00(m)";
        } else if (key == "TotalN") {
            // Accepted values are rounded to whole units, so 5000.4 is stored as "5000".
            if (TakeTypedValue(*this, key, text, v, check, [](double x) { return x >= 5000; },
                     [](double x) { return Format("居住组团总当量 = %0.1f 不能小于 5000 ! ", x); }))
                d.m_strTotalN = Format("%0.0f", v);
            else
                d.m_strTotalN = "5000.0";
        } else if (key == "TownNumber") {
            // Same read-then-limit pattern as CityNumber, with a 1000-person floor.
            int n = 0;
            if (ReadWholeNumber(key, text, n, check) && n >= 1000) {
                d.m_strTownNumber = Format("%d(人)", n);
            } else {
                if (check.accepted) check = {false, Format("居住小区人数 = %d 不能小于 1000(人)! ", n)};
                d.m_strTownNumber = "10000(人)";
            }
        }
        // Unchanged when no branch ran, so drop-list keys come back with a default check.
        return check;
    }

    // An index that InList rejects, or any record not in the Raw role, leaves the record
    // unchanged.
    void ChooseItem(CManageData& data, const std::string& key, int index) const override {
        auto& d = static_cast<CSWWManageData&>(data);
        if (d.GetRole() != Role::Raw) return;
        if (key == "Name" && InList(sww::Scales(), index)) {
            d.m_nName = index;
        } else if (key == "CalType" && InList(sww::Modes(), index)) {
            d.m_nCalType = index;
        } else if (key == "Setting" && InList(sww::Standards(), index)) {
            d.m_nSetting = index;
            std::string_view average, max, hour;
            // The return value is not needed here: Standards() has one name per preset row, so an
            // index inside it is inside the preset table.
            sww::StandardPreset(index, average, max, hour);
            d.m_strAverageDay = std::string(average);
            d.m_strMaxDay = std::string(max);
            d.m_strKHour = std::string(hour);
            d.m_strKAll = d.DistrictKAllText();
        } else if (key == "strMaterial" && InList(materials::Outdoor(), index)) {
            // The name is copied from the list entry, so m_strMaterial and m_nMaterial name the
            // same item.
            d.m_strMaterial = std::string(materials::Outdoor()[static_cast<size_t>(index)]);
            d.m_nMaterial = index;
            // Concrete is the rougher pipe; the three plastic pipes share one value.
            d.m_strRoughness = index == 0 ? "0.014" : "0.010";
        }
    }

private:
    // Built once in the constructor; Fields hands out references to it.
    std::vector<FormField> fields_;
};

}  // namespace

// A function-local static, built on the first call and then shared by every CSWWManageData.
const FormDescription* CSWWManageData::Form() const {
    static const SWWForm form;
    return &form;
}

}  // namespace vexal
