// The water spray form as data: fields, checks and the purpose presets.
#include "families/nozzle_fields.h"
#include "families/spw/spw_manage_data.h"
#include "project/form_description.h"
#include "refdata/material_lists.h"
#include "text/text.h"

namespace vexal {
namespace {

// Describes the water spray form fields. All fields are always enabled, and edits apply only to
// raw records.
class SPWForm : public FormDescription {
public:
    SPWForm()
        : fields_{
              {"ProtectPurpose", "防护目的:", FieldKind::DropList, ListTexts(spw::Purposes())},
              {"DesignIntensity", "设计强度:", FieldKind::DropList, ListTexts(spw::Intensities())},
              {"KeepTime", "持续时间:", FieldKind::DropList, ListTexts(spw::Durations())},
              {"MaxV", "控制流速:", FieldKind::DropList, ListTexts(spw::Velocities())},
              {"StartP", "末端压力:", FieldKind::Edit, {}},
              {"FluxRatio", "流量系数:", FieldKind::Edit, {}},
              {"strMaterial", "管道材质:", FieldKind::DropList, ListTexts(materials::Fire())},
          } {}

    std::string Caption() const override { return "水喷雾"; }
    const std::vector<FormField>& Fields() const override { return fields_; }
    bool IsEnabled(const CManageData&, const std::string&) const override { return true; }

    FieldCheck CheckEdit(CManageData& data, const std::string& key,
                         const std::string& text) const override {
        auto& d = static_cast<CSPWManageData&>(data);
        // Results and print copies are read-only: the form shows the stored values again.
        if (d.GetRole() != Role::Raw) return {};
        FieldCheck check;
        if (key == "FluxRatio") {
            int k = 0;
            // Accepts a whole number from 1 to 999 and keeps the text as typed; anything else
            // resets the field to "32".
            if (!ReadWholeNumber(key, text, k, check) || k < 1 || k > 999) {
                d.m_strFluxRatio = "32";
                if (check.accepted) check = {false, "流量系数: 1 - 999"};
                return check;
            }
            d.m_strFluxRatio = text;
        } else if (key == "StartP") {
            // Spray nozzles need a working pressure well above a sprinkler's;
            // there is no upper limit.
            double p = 0;
            // Accepts 0.2 MPa or more and stores two decimals; anything else resets the field to
            // "0.35(MPa)".
            if (!ReadNumber(key, text, p, check) || p < 0.2) {
                d.m_strStartP = "0.35(MPa)";
                if (check.accepted) check = {false, "末端压力不小于:0.20(MPa)"};
                return check;
            }
            d.m_strStartP = Format("%0.2f(MPa)", p);
        }
        return check;
    }

    void ChooseItem(CManageData& data, const std::string& key, int index) const override {
        auto& d = static_cast<CSPWManageData&>(data);
        if (d.GetRole() != Role::Raw) return;
        if (key == "ProtectPurpose" && InList(spw::Purposes(), index)) {
            d.m_nProtectPurpose = index;
            // The preset is dereferenced without a null check. It is reached only after InList has
            // accepted the index, and it sets both intensity and duration.
            const spw::PurposePreset& preset = *spw::PresetOf(index);
            d.m_nDesignIntensity = preset.intensity;
            d.m_nKeepTime = preset.duration;
        } else if (key == "DesignIntensity" && InList(spw::Intensities(), index)) {
            d.m_nDesignIntensity = index;
        } else if (key == "KeepTime" && InList(spw::Durations(), index)) {
            d.m_nKeepTime = index;
        } else if (key == "MaxV" && InList(spw::Velocities(), index)) {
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

const FormDescription* CSPWManageData::Form() const {
    static const SPWForm form;
    return &form;
}

}  // namespace vexal
