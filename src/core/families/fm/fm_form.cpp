// The heptafluoropropane form as data: fields, checks, the hazard presets and
// the design quantity they drive.
#include <cmath>

#include "families/fm/fm_manage_data.h"
#include "families/gas_fields.h"
#include "families/list_items.h"
#include "project/form_description.h"
#include "refdata/material_lists.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {
namespace {

// Describes the heptafluoropropane form. Edits and list choices reach the data only while its role
// is Raw. Every change to concentration, temperature, altitude or volume recomputes the design
// quantity, so the read-only correction and quantity fields follow.
class FMForm : public FormDescription {
public:
    // The keys are the strings CFMManageData::Fields() stores each value under, in a different
    // order. The three drop lists hand their chosen index to ChooseItem.
    FMForm()
        : fields_{
              {"Name", "防护目的:", FieldKind::DropList, ListTexts(fm::Hazards())},
              {"DesignThickness", "设计浓度:", FieldKind::Edit, {}},
              {"ProtectCubage", "防护容积:", FieldKind::Edit, {}},
              {"Height", "海拔高度:", FieldKind::Edit, {}},
              {"EnvTemp", "环境温度:", FieldKind::Edit, {}},
              {"Adjust", "修正系数:", FieldKind::ReadOnlyEdit, {}},
              {"DesignDosage", "设计用量:", FieldKind::ReadOnlyEdit, {}},
              {"RealDosage", "实际用量:", FieldKind::Edit, {}},
              {"Time", "喷放时间:", FieldKind::Edit, {}},
              {"Press", "额定压力:", FieldKind::DropList, ListTexts(fm::Pressures())},
              {"StoreCubage", "储瓶容积:", FieldKind::Edit, {}},
              {"StoreNumber", "储瓶个数:", FieldKind::Edit, {}},
              {"strMaterial", "管道材质:", FieldKind::DropList, ListTexts(materials::Gas())},
          } {}

    std::string Caption() const override { return "七氟丙烷"; }
    const std::vector<FormField>& Fields() const override { return fields_; }
    bool IsEnabled(const CManageData&, const std::string&) const override { return true; }

    FieldCheck CheckEdit(CManageData& data, const std::string& key,
                         const std::string& text) const override {
        // FMForm lives in an unnamed namespace and is handed out only by CFMManageData::Form, so
        // the downcast holds.
        auto& d = static_cast<CFMManageData&>(data);
        // Results and print copies are read-only: the form shows the stored values again.
        if (d.GetRole() != Role::Raw) return {};
        FieldCheck check;
        if (key == "DesignThickness") {
            double v = 0;
            // Any concentration above zero up to 20 % is taken.
            if (!ReadNumber(key, text, v, check) || !(v > 0 && v <= 20)) {
                RefuseWith(check, "设计浓度: 1.0 % - 20.0 %");
                // A refused text resets to 8.0% rather than keeping the previous value, and the
                // quantity is still recomputed below.
                d.m_strDesignThickness = "8.0%";
            } else {
                // For example, typing 9 stores "9.0%".
                d.m_strDesignThickness = Format("%0.1f%%", v);
            }
            d.UpdateDesignQuantity();
        } else if (key == "EnvTemp") {
            // The temperature enters the quantity's denominator 0.1269 + 0.000513·T.
            CheckRangedWhole(*this, key, text, 0, 40, "%d(℃)", "环境温度: 0℃ - 40℃ ", "20(℃)", d.m_strEnvTemp, check);
            d.UpdateDesignQuantity();
        } else if (key == "Height") {
            CheckRangedNumber(*this, key, text, -1000, 4500, "%0.0f(m)", "海拔高度: -1000 米 - 4500 米", "0(m)",
                              d.m_strHeight, check);
            d.UpdateDesignQuantity();
        } else if (key == "ProtectCubage") {
            CheckRangedNumber(*this, key, text, 0.1, 2000, "%0.1f(m3)", "防护容积: 0.1 (m3) - 2000 (m3)", "0.1(m3)",
                              d.m_strProtectCubage, check);
            d.UpdateDesignQuantity();
        } else if (key == "Time") {
            // The discharge time plays no part in the design quantity, so nothing is recomputed
            // here.
            CheckRangedNumber(*this, key, text, 1, 60, "%0.0f(s)", "喷放时间: 1 (s) - 60 (s)", " 7(s)", d.m_strTime,
                              check);
        } else if (key == "RealDosage") {
            // Judged by the quantity the parameters give, not by a stored
            // text an older file may have computed without the correction.
            d.UpdateDesignQuantity();
            const double design = CheckedNumber(d.m_strDesignDosage);
            double v = 0;
            // With the default design quantity of 190.19 kg, typing 180 is refused and the actual
            // quantity becomes "190.19(kg)". Typing 200 stores "200.00(kg)".
            if (!ReadNumber(key, text, v, check) || v < design) {
                RefuseWith(check, Format("错误: 实际用量= %0.2f (kg) 小于 设计用量= %0.2f (kg) ", v, design));
                d.m_strRealDosage = d.m_strDesignDosage;
            } else {
                d.m_strRealDosage = Format("%0.2f(kg)", v);
            }
        } else {
            // Keys not matched above fall to the cylinder check, which is given both the cylinder
            // volume and the cylinder count texts.
            CheckCylinderField(*this, key, text, d.m_strStoreCubage, d.m_strStoreNumber, "4(个)", check);
        }
        return check;
    }

    void ChooseItem(CManageData& data, const std::string& key, int index) const override {
        auto& d = static_cast<CFMManageData&>(data);
        if (d.GetRole() != Role::Raw) return;
        // Choosing a hazard overwrites the concentration from the hazard table and the discharge
        // time: 7 s for hazard 2, 10 s for any other. An index outside the list is ignored.
        if (key == "Name" && InList(fm::Hazards(), index)) {
            d.m_nName = index;
            d.m_strDesignThickness = fm::HazardConcentration(index);
            d.m_strTime = index == 2 ? "7 (s)" : "10(s)";
            d.UpdateDesignQuantity();
        } else if (key == "Press" && InList(fm::Pressures(), index)) {
            d.m_nPress = index;
        } else if (key == "strMaterial" && InList(materials::Gas(), index)) {
            // The material is kept as its text, not as a list index.
            d.m_strMaterial = std::string(materials::Gas()[static_cast<size_t>(index)]);
        }
    }

private:
    std::vector<FormField> fields_;
};

}  // namespace

// At 2000 m the table gives K = 0.785, so the default 190.19 kg becomes about 149.30 kg.
void CFMManageData::UpdateDesignQuantity() {
    // The factor is already rounded to three decimals, so m_strAdjust shows exactly the value
    // used.
    const double factor = fm::AltitudeFactorOf(m_strHeight);
    m_strAdjust = Format("%0.3f", factor);
    const double w = fm::DesignQuantity(CheckedNumber(m_strProtectCubage), CheckedNumber(m_strEnvTemp),
                                        CheckedNumber(m_strDesignThickness), factor);
    // Fields a file brought in unchecked cannot make the quantity nan.
    if (std::isfinite(w)) m_strDesignDosage = Format("%0.2f(kg)", w);
}

// A single form, built on the first call, serves every instance.
const FormDescription* CFMManageData::Form() const {
    static const FMForm form;
    return &form;
}

}  // namespace vexal
