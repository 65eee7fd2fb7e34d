// The drencher form as data: fields, checks and the purpose preset.
#include "families/nozzle_fields.h"
#include "families/sm/sm_manage_data.h"
#include "project/form_description.h"
#include "refdata/material_lists.h"
#include "text/text.h"

namespace vexal {
namespace {

// Describes the drencher form fields. All fields are always enabled, and edits apply only to raw
// records.
class SMForm : public FormDescription {
public:
    SMForm()
        : fields_{
              {"ProtectPurpose", "防护目的:", FieldKind::DropList, ListTexts(sm::Purposes())},
              {"DesignIntensity", "设计强度:", FieldKind::DropList, ListTexts(sm::Intensities())},
              {"Diameter", "出口直径:", FieldKind::DropList, ListTexts(sm::Outlets())},
              {"MaxV", "控制流速:", FieldKind::DropList, ListTexts(sm::Velocities())},
              {"ProtectLength", "保护长度:", FieldKind::Edit, {}},
              {"StartP", "末端压力:", FieldKind::Edit, {}},
              {"FluxRatio", "流量系数:", FieldKind::Edit, {}},
              {"strMaterial", "管道材质:", FieldKind::DropList, ListTexts(materials::Fire())},
          } {}

    std::string Caption() const override { return "水幕"; }
    const std::vector<FormField>& Fields() const override { return fields_; }
    bool IsEnabled(const CManageData&, const std::string&) const override { return true; }

    // A refused entry resets its field to a fixed value and keeps ReadNumber's message if it gave
    // one.
    FieldCheck CheckEdit(CManageData& data, const std::string& key,
                         const std::string& text) const override {
        auto& d = static_cast<CSMManageData&>(data);
        // Results and print copies are read-only: the form shows the stored values again.
        if (d.GetRole() != Role::Raw) return {};
        FieldCheck check;
        double value = 0;
        if (key == "ProtectLength") {
            // Accepts 1 to 999 and stores the value with one decimal, so "35" becomes "35.0(m)".
            // Anything else resets the field to "20.0(m)".
            if (!ReadNumber(key, text, value, check) || value < 1 || value > 999) {
                d.m_strProtectLength = "20.0(m)";
                if (check.accepted) check = {false, "保护长度: 1.0 (m) - 999.0 (m)"};
                return check;
            }
            d.m_strProtectLength = Format("%0.1f(m)", value);
        } else if (key == "StartP") {
            // Accepts 0.05 MPa or more with no upper limit, stored with two decimals, so "0.1"
            // becomes "0.10(MPa)".
            if (!ReadNumber(key, text, value, check) || value < 0.05) {
                d.m_strStartP = "0.05(MPa)";
                if (check.accepted) check = {false, "末端压力不小于: 0.05(MPa)"};
                return check;
            }
            d.m_strStartP = Format("%0.2f(MPa)", value);
        } else if (key == "FluxRatio") {
            // Any coefficient is taken as typed, but an orifice with none (or a
            // negative one) would pass no water and leave the sizes undefined.
            if (!ReadNumber(key, text, value, check) || !(value > 0)) {
                d.m_strFluxRatio = "0.7";
                if (check.accepted) check = {false, "流量系数不能小等于零!"};
                return check;
            }
            // The coefficient is stored as typed, not reformatted.
            d.m_strFluxRatio = text;
        }
        return check;
    }

    // An index outside its list is ignored.
    void ChooseItem(CManageData& data, const std::string& key, int index) const override {
        auto& d = static_cast<CSMManageData&>(data);
        if (d.GetRole() != Role::Raw) return;
        if (key == "ProtectPurpose" && InList(sm::Purposes(), index)) {
            // Each purpose has its own intensity, in the same order.
            d.m_nProtectPurpose = index;
            // Purpose and intensity are at the same index in their lists, so choosing a purpose
            // also sets its intensity.
            d.m_nDesignIntensity = index;
        } else if (key == "DesignIntensity" && InList(sm::Intensities(), index)) {
            d.m_nDesignIntensity = index;
        } else if (key == "Diameter" && InList(sm::Outlets(), index)) {
            d.m_nDiameter = index;
        } else if (key == "MaxV" && InList(sm::Velocities(), index)) {
            d.m_nMaxV = index;
        } else if (key == "strMaterial" && InList(materials::Fire(), index)) {
            // The material name and its index are updated together.
            d.m_strMaterial = ListItem(materials::Fire(), index);
            d.m_nMaterial = index;
        }
    }

private:
    std::vector<FormField> fields_;
};

}  // namespace

const FormDescription* CSMManageData::Form() const {
    static const SMForm form;
    return &form;
}

}  // namespace vexal
