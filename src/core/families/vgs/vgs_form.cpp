// The form of the GBJ15-88 cold-water edition as data.
#include "families/gs3/gs3_manage_data.h"
#include "families/older_supply.h"
#include "families/vgs/vgs_manage_data.h"
#include "project/form_description.h"
#include "refdata/material_lists.h"

namespace vexal {
namespace {

// The form of CVGSManageData built on OlderSupplyForm: the base gets the caption and the field
// table, and these overrides add the enabling, the α/K check, the list bindings and the
// building-type presets, each casting the CManageData it receives to CVGSManageData.
class VGSForm : public OlderSupplyForm {
public:
    // The field keys are the record keys of CVGSManageData::Fields and the list keys bound in
    // Lists, so renaming one here means renaming it there too.
    VGSForm()
        : OlderSupplyForm("给水", {
                                    {"Formula", "计算公式:", FieldKind::DropList, ListTexts(vgs::Formulas())},
                                    {"Name", "建筑名称:", FieldKind::DropList, ListTexts(gbj::ColdBuildingTypes())},
                                    {"AEdit", "α    值:", FieldKind::Edit, {}, 8},
                                    {"KEdit", "K     值:", FieldKind::Edit, {}, 8},
                                    {"MaxV", "控制流速:", FieldKind::DropList, ListTexts(older::ColdVelocities())},
                                    {"strMaterial", "管道材质:", FieldKind::DropList,
                                     ListTexts(materials::OlderSupply())},
                                    {"StartP", "末端压力:", FieldKind::DropList, ListTexts(gs3::EndPressures())},
                                }) {}

    bool IsEnabled(const CManageData& data, const std::string& key) const override {
        // α and K belong to the first formula only.
        if (key == "AEdit" || key == "KEdit") return static_cast<const CVGSManageData&>(data).m_nFormula == 0;
        // Every other field, the drop lists included, stays enabled whatever the formula.
        return true;
    }

protected:
    void CheckField(CManageData& data, const std::string& key, const std::string& text,
                    FieldCheck& check) const override {
        auto& d = static_cast<CVGSManageData&>(data);
        // The preset is looked up from the building type currently chosen, so α and K are checked
        // against that type even if their texts came from another one.
        const gbj::Preset p = gbj::ColdPresetOf(d.m_nName);
        // Both keys and both target strings are passed so one shared routine serves the α and K
        // edits together.
        CheckAlphaKEdit(*this, key, text, "AEdit", "KEdit", d.m_strAEdit, d.m_strKEdit, p, check);
    }

    // Each binding ties a drop-list key to its item list and the index field it sets; the material
    // binding also names m_strMaterial, the field AfterRead derives m_nMaterial from.
    std::vector<ListBinding> Lists(CManageData& data) const override {
        auto& d = static_cast<CVGSManageData&>(data);
        return {{"Formula", vgs::Formulas(), &d.m_nFormula},
                {"Name", gbj::ColdBuildingTypes(), &d.m_nName},
                {"MaxV", older::ColdVelocities(), &d.m_nMaxV},
                {"StartP", gs3::EndPressures(), &d.m_nStartP},
                {"strMaterial", materials::OlderSupply(), &d.m_nMaterial, &d.m_strMaterial}};
    }

    // Here index is a building-type index, the same one CheckField passes to ColdPresetOf; any α
    // and K already typed are overwritten with that type's preset texts.
    void ApplyPreset(CManageData& data, int index) const override {
        auto& d = static_cast<CVGSManageData&>(data);
        const gbj::Preset p = gbj::ColdPresetOf(index);
        d.m_strAEdit = std::string(p.alpha);
        d.m_strKEdit = std::string(p.k);
    }
};

}  // namespace

const FormDescription* CVGSManageData::Form() const {
    // One function-local static form, built on the first call, is shared by every CVGSManageData.
    static const VGSForm form;
    return &form;
}

}  // namespace vexal
