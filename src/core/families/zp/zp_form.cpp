// The sprinkler form as data: fields, enabling, checks and the hazard presets.
#include "families/nozzle_fields.h"
#include "families/zp/zp_manage_data.h"
#include "project/form_description.h"
#include "refdata/material_lists.h"
#include "text/text.h"

namespace vexal {
namespace {

// The sprinkler form: the field table, which edits are enabled, checks on typed text, and
// drop-list choices written straight into CZPManageData. CheckEdit and ChooseItem change nothing
// unless the data's role is Role::Raw.
class ZPForm : public FormDescription {
public:
    // The keys are the record keys of CZPManageData::Fields. DesignIntensity and Area are drop
    // lists even though Compute never reads them.
    ZPForm()
        : fields_{
              {"Danger", "危险等级:", FieldKind::DropList, ListTexts(zp::Hazards())},
              {"MaxV", "控制流速:", FieldKind::DropList, ListTexts(zp::Velocities())},
              {"DesignIntensity", "喷水强度:", FieldKind::DropList, ListTexts(zp::Intensities())},
              {"Area", "作用面积:", FieldKind::DropList, ListTexts(zp::Areas())},
              {"StartP", "末端压力:", FieldKind::Edit, {}, 10},
              {"Grade", "管道坡度:", FieldKind::DropList, ListTexts(zp::Slopes())},
              {"FluxRatio", "流量系数:", FieldKind::Edit, {}},
              {"strMaterial", "管道材质:", FieldKind::DropList, ListTexts(materials::Fire())},
              {"NetType", "管网形式:", FieldKind::DropList, ListTexts(zp::NetTypes())},
              {"SupplyNode", "供水节点:", FieldKind::Edit, {}, 15},
          } {}

    std::string Caption() const override { return "自动喷淋"; }
    const std::vector<FormField>& Fields() const override { return fields_; }

    // Intensity and area are disabled for hazard indices 8 to 11, whose presets leave those lists
    // alone. The supply node only matters to the loop solver.
    bool IsEnabled(const CManageData& data, const std::string& key) const override {
        const auto& d = static_cast<const CZPManageData&>(data);
        if (key == "DesignIntensity" || key == "Area") return zp::IntensityAndAreaEnabled(d.m_nDanger);
        if (key == "SupplyNode") return d.m_nNetType == zp::kLoopNet;
        return true;
    }

    // A refused value resets its field to the default ("80", "0.10(MPa)" or an empty node name)
    // and returns the message. When the reader itself refused the text, its own message is kept,
    // because check.accepted is already false.
    FieldCheck CheckEdit(CManageData& data, const std::string& key,
                         const std::string& text) const override {
        auto& d = static_cast<CZPManageData&>(data);
        // Results and print copies are read-only: the form shows the stored values again.
        if (d.GetRole() != Role::Raw) return {};
        FieldCheck check;
        if (key == "FluxRatio") {
            int k = 0;
            // Example: "1000" reads as a whole number but exceeds 999, so m_strFluxRatio goes back
            // to "80" and the message is "流量系数: 1 - 999".
            if (!ReadWholeNumber(key, text, k, check) || k < 1 || k > 999) {
                d.m_strFluxRatio = "80";
                if (check.accepted) check = {false, "流量系数: 1 - 999"};
                return check;
            }
            d.m_strFluxRatio = text;
        } else if (key == "StartP") {
            double p = 0;
            if (!ReadNumber(key, text, p, check) || p < 0.01 || p > 2) {
                d.m_strStartP = "0.10(MPa)";
                if (check.accepted) check = {false, "末端压力: 0.01 - 2.0"};
                return check;
            }
            // The pressure is stored in the same shape as the presets: typing 0.1 stores
            // "0.10(MPa)", while 0.005 is refused.
            d.m_strStartP = Format("%0.2f(MPa)", p);
        } else if (key == "SupplyNode") {
            // A node name, as the grid's node columns hold them.
            if (text.find(',') != std::string::npos) {
                // A node name with a comma is refused and the field is cleared, not left holding
                // the old name.
                d.m_strSupplyNode.clear();
                return {false, "供水节点字串不能有逗号(,)!"};
            }
            d.m_strSupplyNode = text;
        }
        return check;
    }

    // An index outside its list is ignored and leaves the data unchanged.
    void ChooseItem(CManageData& data, const std::string& key, int index) const override {
        auto& d = static_cast<CZPManageData&>(data);
        if (d.GetRole() != Role::Raw) return;
        if (key == "Danger" && InList(zp::Hazards(), index)) {
            d.m_nDanger = index;
            // PresetOf cannot return nullptr here: the hazard index passed InList, and kPresets
            // has the same 12 entries as kHazards.
            const zp::HazardPreset& preset = *zp::PresetOf(index);
            // Example: hazard 3 sets intensity 2 ("8(L/min.m2)") and area 2 ("260(m2)"). Hazard 8
            // keeps both lists, but still sets "0.34(MPa)" and K "200".
            if (preset.intensity >= 0) d.m_nDesignIntensity = preset.intensity;
            if (preset.area >= 0) d.m_nArea = preset.area;
            d.m_strStartP = std::string(preset.endPressure);
            d.m_strFluxRatio = std::string(preset.fluxRatio);
        } else if (key == "MaxV" && InList(zp::Velocities(), index)) {
            d.m_nMaxV = index;
        } else if (key == "DesignIntensity" && InList(zp::Intensities(), index)) {
            d.m_nDesignIntensity = index;
        } else if (key == "Area" && InList(zp::Areas(), index)) {
            d.m_nArea = index;
        } else if (key == "Grade" && InList(zp::Slopes(), index)) {
            d.m_nGrade = index;
        } else if (key == "NetType" && InList(zp::NetTypes(), index)) {
            d.m_nNetType = index;
        } else if (key == "strMaterial" && InList(materials::Fire(), index)) {
            // The name and the index are set together, so they agree just as AfterRead would
            // derive them.
            d.m_strMaterial = std::string(materials::Fire()[static_cast<size_t>(index)]);
            d.m_nMaterial = index;
        }
    }

private:
    std::vector<FormField> fields_;
};

}  // namespace

const FormDescription* CZPManageData::Form() const {
    static const ZPForm form;
    return &form;
}

}  // namespace vexal
