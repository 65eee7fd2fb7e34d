// The carbon dioxide form as data: fields, checks, the hazard presets, the
// design quantity and the cylinders it proposes.
#include <cmath>

#include "families/co2/co2_manage_data.h"
#include "families/gas_fields.h"
#include "families/list_items.h"
#include "project/form_description.h"
#include "refdata/material_lists.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {
namespace {

// Fields that only total flooding uses.
bool FloodingOnly(const std::string& key) {
    // IsEnabled disables these keys whenever the chosen fire system is not index 0.
    return key == "DesignDosage" || key == "DesignMatter" || key == "DesignThickness" ||
           key == "RestoreDosage" || key == "ProtectArea" || key == "ProtectCubage";
}

// Describes the carbon dioxide form to the generic form code. The field list is built once in the
// constructor, and CheckEdit and ChooseItem write the user's edits into a CCO2ManageData and
// recompute the dependent quantities through UpdateDesignQuantity.
class CO2Form : public FormDescription {
public:
    // The fields are shown in this order, and each DropList takes its texts from the same list
    // that ChooseItem later checks an index against.
    CO2Form()
        : fields_{
              {"Name", "防护目的:", FieldKind::DropList, ListTexts(co2::Hazards())},
              {"FireSystem", "灭火系统:", FieldKind::DropList, ListTexts(co2::FireSystems())},
              {"DesignThickness", "设计浓度:", FieldKind::Edit, {}},
              {"DesignMatter", "物质系数:", FieldKind::Edit, {}},
              {"ProtectArea", "折算面积:", FieldKind::Edit, {}},
              {"ProtectCubage", "净容积:", FieldKind::Edit, {}},
              {"EnvTemp", "环境温度:", FieldKind::Edit, {}},
              {"DesignDosage", "设计用量:", FieldKind::ReadOnlyEdit, {}},
              {"RestoreDosage", "储存量:", FieldKind::ReadOnlyEdit, {}},
              {"RealDosage", "实际储量:", FieldKind::Edit, {}},
              {"StoreCubage", "储瓶容积:", FieldKind::Edit, {}},
              {"StoreNumber", "储瓶个数:", FieldKind::Edit, {}},
              {"CylinderNote", "", FieldKind::Note, {}, 0, "注:储瓶个数 = 储存量 / (0.67×储瓶容积) 取整 + 1"},
              {"Press", "额定压力:", FieldKind::DropList, ListTexts(co2::Pressures())},
              {"strMaterial", "管道材质:", FieldKind::DropList, ListTexts(materials::Gas())},
          } {}

    std::string Caption() const override { return "二氧化碳"; }
    const std::vector<FormField>& Fields() const override { return fields_; }

    bool IsEnabled(const CManageData& data, const std::string& key) const override {
        const auto& d = static_cast<const CCO2ManageData&>(data);
        // Fire system index 0 enables every field; any other index disables only the flooding
        // fields.
        return d.m_nFireSystem == 0 || !FloodingOnly(key);
    }

    FieldCheck CheckEdit(CManageData& data, const std::string& key,
                         const std::string& text) const override {
        // The cast relies on being given a CCO2ManageData, whose Form() returns this form.
        auto& d = static_cast<CCO2ManageData&>(data);
        // Results and print copies are read-only: the form shows the stored values again.
        if (d.GetRole() != Role::Raw) return {};
        FieldCheck check;
        if (key == "DesignThickness") {
            CheckRangedNumber(*this, key, text, 34, 90, "%0.1f%%", "设计浓度: 34 % - 90 %", "34.0%",
                              d.m_strDesignThickness, check);
            // Each design input feeds the quantity, so the design, storage and real quantities and
            // the proposed cylinders are recomputed here whether or not the check accepted the
            // text.
            d.UpdateDesignQuantity();
        } else if (key == "DesignMatter") {
            CheckRangedNumber(*this, key, text, 1, 4, "%0.2f", "物质系数: 1.00 - 4.00 ", "1.00", d.m_strDesignMatter,
                              check);
            d.UpdateDesignQuantity();
        } else if (key == "EnvTemp") {
            CheckRangedWhole(*this, key, text, -30, 200, "%d(℃)", "环境温度:-30℃ - 200℃ ", "20(℃)", d.m_strEnvTemp,
                             check);
            d.UpdateDesignQuantity();
        } else if (key == "ProtectArea") {
            CheckRangedNumber(*this, key, text, 0.1, 10000, "%0.1f(m2)", "防护面积: 0.1 (m2) - 10000 (m2)", "0.1(m2)",
                              d.m_strProtectArea, check);
            d.UpdateDesignQuantity();
        } else if (key == "ProtectCubage") {
            CheckRangedNumber(*this, key, text, 0.1, 2000, "%0.1f(m3)", "防护容积: 0.1 (m3) - 2000 (m3)", "0.1(m3)",
                              d.m_strProtectCubage, check);
            d.UpdateDesignQuantity();
        } else if (key == "RealDosage") {
            // The real quantity may not fall below the storage quantity; with a storage of
            // "108.00(kg)", typing 100 is refused and the field goes back to "108.00(kg)".
            const double storage = CheckedNumber(d.m_strRestoreDosage);
            double v = 0;
            if (!ReadNumber(key, text, v, check) || v < storage) {
                RefuseWith(check, Format("错误: 实际用量= %0.2f (kg) 小于 储存量= %0.2f (kg) ", v, storage));
                d.m_strRealDosage = d.m_strRestoreDosage;
            } else {
                d.m_strRealDosage = Format("%0.2f(kg)", v);
            }
            // Both branches refresh the proposal from the real quantity, using the cylinder volume
            // already stored.
            d.m_strStoreNumber = Format("%d(个)", co2::ProposedCylinders(CheckedNumber(d.m_strRealDosage),
                                                                         CheckedNumber(d.m_strStoreCubage)));
        } else {
            // Every key not matched above, StoreCubage and StoreNumber among them, goes to
            // CheckCylinderField together with both cylinder fields.
            CheckCylinderField(*this, key, text, d.m_strStoreCubage, d.m_strStoreNumber, "6(个)", check);
        }
        return check;
    }

    void ChooseItem(CManageData& data, const std::string& key, int index) const override {
        auto& d = static_cast<CCO2ManageData&>(data);
        // Results and print copies ignore list choices, just as CheckEdit ignores their edits.
        if (d.GetRole() != Role::Raw) return;
        std::string_view factor, concentration;
        // A hazard choice sticks only when HazardPreset knows the index; it then overwrites the
        // factor and concentration with the preset texts and recomputes the quantities.
        if (key == "Name" && co2::HazardPreset(index, factor, concentration)) {
            d.m_nName = index;
            d.m_strDesignMatter = std::string(factor);
            d.m_strDesignThickness = std::string(concentration);
            d.UpdateDesignQuantity();
        } else if (key == "FireSystem" && InList(co2::FireSystems(), index)) {
            d.m_nFireSystem = index;
        } else if (key == "Press" && InList(co2::Pressures(), index)) {
            d.m_nPress = index;
        } else if (key == "strMaterial" && InList(materials::Gas(), index)) {
            // The material is stored as its text, not its index.
            d.m_strMaterial = std::string(materials::Gas()[static_cast<size_t>(index)]);
        }
    }

private:
    std::vector<FormField> fields_;
};

}  // namespace

// Derives the design quantity from the factor, area, volume and temperature, sets the storage to
// 1.08 times it, and resets the real quantity to the storage; a design quantity of 100 gives
// "100.00(kg)", "108.00(kg)" and "108.00(kg)".
void CCO2ManageData::UpdateDesignQuantity() {
    const double w = co2::DesignQuantity(CheckedNumber(m_strDesignMatter), CheckedNumber(m_strProtectArea),
                                         CheckedNumber(m_strProtectCubage), ReadInt(m_strEnvTemp));
    // Fields a file brought in unchecked cannot make the quantities nan.
    if (!std::isfinite(w)) return;
    m_strDesignDosage = Format("%0.2f(kg)", w);
    m_strRestoreDosage = Format("%0.2f(kg)", 1.08 * w);
    // Any real quantity typed earlier is replaced, so after a design change a larger real quantity
    // has to be entered again.
    m_strRealDosage = m_strRestoreDosage;
    // Proposed for the quantity stored, so the proposal passes the fill check.
    m_strStoreNumber = Format("%d(个)", co2::ProposedCylinders(1.08 * w, CheckedNumber(m_strStoreCubage)));
}

// One static form, built on first use, is shared by every CCO2ManageData; C++11 makes that first
// construction thread-safe.
const FormDescription* CCO2ManageData::Form() const {
    static const CO2Form form;
    return &form;
}

}  // namespace vexal
