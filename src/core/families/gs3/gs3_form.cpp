// The cold-water form as data: fields, enabling, checks and presets.
#include "families/gs3/gs3_manage_data.h"
#include "project/form_description.h"
#include "refdata/material_lists.h"
#include "families/supply_fields.h"
#include "network/supply_flow.h"
#include "text/text.h"

namespace vexal {
namespace {

// Copies each list item into an owned string, as the drop lists hold them.
std::vector<std::string> Texts(std::span<const std::string_view> list) {
    return {list.begin(), list.end()};
}

// Unlike the GS2 form, this one keeps its own field list and enables fields by building type.
class GS3Form : public FormDescription {
public:
    // Each drop list is filled from the same gs3 list that ChooseItem range-checks, so the chosen
    // index maps straight onto the stored index.
    GS3Form()
        : fields_{
              {"Name", "建筑名称:", FieldKind::DropList, Texts(gs3::BuildingTypes())},
              {"A", "α    值:", FieldKind::Edit, {}},
              {"DayUse", "用水定额:", FieldKind::Edit, {}},
              {"UseNumber", "用水人数:", FieldKind::Edit, {}},
              {"AllN", "总当量:", FieldKind::Edit, {}},
              {"KH", "变化系数Kh:", FieldKind::Edit, {}},
              {"Uo", "Uo 值:", FieldKind::ReadOnlyEdit, {}},
              {"MaxV", "控制流速:", FieldKind::DropList, Texts(gs3::Velocities())},
              {"strMaterial", "管道材质:", FieldKind::DropList, Texts(materials::Supply())},
              {"StartP", "末端压力:", FieldKind::DropList, Texts(gs3::EndPressures())},
              {"CalType", "计算方式:", FieldKind::DropList, Texts(gs3::Formulas())},
          } {}

    std::string Caption() const override { return "给水"; }
    const std::vector<FormField>& Fields() const override { return fields_; }

    // Only type 0 takes the dwelling fields and only other types take α; e.g. type 3 enables A and
    // disables DayUse through Uo.
    bool IsEnabled(const CManageData& data, const std::string& key) const override {
        const auto& d = static_cast<const CGS3ManageData&>(data);
        if (key == "A") return d.m_nName != 0;
        if (key == "DayUse" || key == "UseNumber" || key == "AllN" || key == "KH" || key == "Uo")
            return d.m_nName == 0;
        return true;
    }

    FieldCheck CheckEdit(CManageData& data, const std::string& key,
                         const std::string& text) const override {
        auto& d = static_cast<CGS3ManageData&>(data);
        // Results and print copies are read-only: the form shows the stored values again.
        if (d.GetRole() != Role::Raw) return {};
        // Non-Raw roles have already returned with an empty check, so nothing below runs for them.
        FieldCheck check;
        if (key == "A") {
            double v = 0;
            // Only a parsed number above zero is kept, rounded to one decimal.
            if (ReadNumber(key, text, v, check) && v > 0) {
                d.m_strA = Format("%0.1f", v);
                // Only this value is widened to two decimals: 1.1 is stored as "1.10", while 1.2
                // stays "1.2".
                if (d.m_strA == "1.1") d.m_strA = "1.10";
                return check;
            }
            // A number that parsed but is zero or negative is rejected here; when ReadNumber has
            // already rejected the text, its message is kept.
            if (check.accepted) check = {false, "α  值:不能小等于零!"};
            // On any rejection α falls back to the current type's preset; dwellings have none, so
            // their α stays as it was.
            std::string_view preset = gs3::AlphaPreset(d.m_nName);
            if (!preset.empty()) d.m_strA = std::string(preset);
            return check;
        }
        // Every other key goes to the shared dwelling check with the five dwelling strings and two
        // default texts.
        CheckDwellingEdit(*this, key, text,
                          {d.m_strDayUse, d.m_strUseNumber, d.m_strKH, d.m_strAllN, d.m_strUo},
                          {"300(L/人.d)", "6.45"}, check);
        return check;
    }

    void ChooseItem(CManageData& data, const std::string& key, int index) const override {
        auto& d = static_cast<CGS3ManageData&>(data);
        // Records that are not Raw ignore choices, as CheckEdit ignores edits.
        if (d.GetRole() != Role::Raw) return;
        // An index outside its list, negative included, matches no branch and leaves the record
        // unchanged.
        auto inRange = [&](std::span<const std::string_view> list) {
            return index >= 0 && index < static_cast<int>(list.size());
        };
        // Picking a building type also resets α to its preset, e.g. type 2 sets "1.4"; type 0
        // keeps its α.
        if (key == "Name" && inRange(gs3::BuildingTypes())) {
            d.m_nName = index;
            std::string_view preset = gs3::AlphaPreset(index);
            if (!preset.empty()) d.m_strA = std::string(preset);
        } else if (key == "CalType" && inRange(gs3::Formulas())) {
            d.m_nCalType = index;
        } else if (key == "MaxV" && inRange(gs3::Velocities())) {
            d.m_nMaxV = index;
        } else if (key == "StartP" && inRange(gs3::EndPressures())) {
            d.m_nStartP = index;
        } else if (key == "strMaterial" && inRange(materials::Supply())) {
            // Name and index are set together, the same pair that AfterRead otherwise derives from
            // the name.
            d.m_strMaterial = std::string(materials::Supply()[static_cast<size_t>(index)]);
            d.m_nMaterial = index;
        }
    }

private:
    std::vector<FormField> fields_;
};

}  // namespace

const FormDescription* CGS3ManageData::Form() const {
    static const GS3Form form;
    return &form;
}

std::string CGS3ManageData::ComputeUoText() const {
    // Passes the five dwelling strings in the order DwellingUoText takes them; nothing is stored.
    return DwellingUoText(m_strDayUse, m_strUseNumber, m_strKH, m_strAllN, m_strUo);
}

}  // namespace vexal
