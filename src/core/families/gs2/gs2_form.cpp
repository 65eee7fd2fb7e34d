// The form of the 2001 review draft's cold-water edition as data.
#include "families/gs2/gs2_manage_data.h"
#include "families/gs3/gs3_manage_data.h"
#include "families/older_supply.h"
#include "project/form_description.h"
#include "refdata/material_lists.h"

namespace vexal {
namespace {

// Builds the GS2 form on OlderSupplyForm: the base takes the caption and the field list, and the
// overrides below tie each field to members of CGS2ManageData.
class GS2Form : public OlderSupplyForm {
public:
    // The drop list texts come from the same list functions that Lists() binds below, so the items
    // shown and the items behind the stored indices have one source.
    GS2Form()
        : OlderSupplyForm("给水", {
                                    {"Name", "建筑名称:", FieldKind::DropList, ListTexts(draft::BuildingTypes())},
                                    {"CalType", "计算方式:", FieldKind::DropList, ListTexts(gs3::Formulas())},
                                    {"SperateN", "分界当量:", FieldKind::Edit, {}},
                                    {"B", "β    值:", FieldKind::Edit, {}},
                                    {"Mo", "mo    值:", FieldKind::Edit, {}},
                                    {"ValveNote", "", FieldKind::Note, {}, 0, "      注:自闭冲洗阀当量=0.5"},
                                    {"MaxV", "控制流速:", FieldKind::DropList, ListTexts(older::ColdVelocities())},
                                    {"strMaterial", "管道材质:", FieldKind::DropList,
                                     ListTexts(materials::OlderSupply())},
                                    {"StartP", "末端压力:", FieldKind::DropList, ListTexts(gs3::EndPressures())},
                                }) {}

    // Every field stays enabled whatever the record holds, unlike the GS3 form, which switches
    // fields on the building type.
    bool IsEnabled(const CManageData&, const std::string&) const override { return true; }

    // The note on flush valves goes with their formula, and only where the grid takes input.
    bool IsVisible(const CManageData& data, const std::string& key) const override {
        // The static_cast does no check, so the form must only ever be handed CGS2ManageData
        // records.
        const auto& d = static_cast<const CGS2ManageData&>(data);
        // Every key other than ValveNote is always visible; ValveNote shows only for a Raw record
        // with formula 1, so a result copy with formula 1 still hides it.
        return key != "ValveNote" || (d.GetRole() == Role::Raw && d.m_nCalType == 1);
    }

protected:
    void CheckField(CManageData& data, const std::string& key, const std::string& text,
                    FieldCheck& check) const override {
        auto& d = static_cast<CGS2ManageData&>(data);
        // Edits go to the shared draft check with the building type, the "%0.4f" format and the
        // three coefficient strings.
        CheckDraftEdit(*this, key, text, d.m_nName, "%0.4f", {d.m_strSperateN, d.m_strB, d.m_strMo}, check);
    }

    std::vector<ListBinding> Lists(CManageData& data) const override {
        auto& d = static_cast<CGS2ManageData&>(data);
        // Each binding pairs a form key with its list and the index member it sets; the material
        // binding also passes m_strMaterial beside m_nMaterial, the two members AfterRead keeps in
        // step.
        return {{"Name", draft::BuildingTypes(), &d.m_nName},
                {"CalType", gs3::Formulas(), &d.m_nCalType},
                {"MaxV", older::ColdVelocities(), &d.m_nMaxV},
                {"StartP", gs3::EndPressures(), &d.m_nStartP},
                {"strMaterial", materials::OlderSupply(), &d.m_nMaterial, &d.m_strMaterial}};
    }

    void ApplyPreset(CManageData& data, int index) const override {
        auto& d = static_cast<CGS2ManageData&>(data);
        // The preset index goes to the draft preset routine with the same three coefficient
        // strings, in the same order, that CheckField passes.
        ApplyDraftPreset(index, {d.m_strSperateN, d.m_strB, d.m_strMo});
    }
};

}  // namespace

const FormDescription* CGS2ManageData::Form() const {
    // A function-local static is built once on first call and then shared by every CGS2ManageData,
    // so the form holds no per-record state.
    static const GS2Form form;
    return &form;
}

}  // namespace vexal
