// The hot-water form as data: fields, enabling, checks and presets.
#include <utility>

#include "families/rs3/rs3_manage_data.h"
#include "project/form_description.h"
#include "refdata/material_lists.h"
#include "families/supply_fields.h"
#include "network/supply_flow.h"
#include "text/text.h"

namespace vexal {
namespace {

// Copies the list views into owned strings for the drop-list items.
std::vector<std::string> Texts(std::span<const std::string_view> list) {
    return {list.begin(), list.end()};
}

// These fields can be edited only when the building is a dwelling (m_nName == 0).
bool IsDwellingField(const std::string& key) {
    return key == "DayUse" || key == "UseNumber" || key == "AllN" || key == "KH" || key == "Uo";
}

// These fields can be edited only in heat-loss mode.
bool IsHeatLossField(const std::string& key) {
    return key == "MaxTemp" || key == "MinTemp" || key == "KeepRatio" || key == "EnvTemp";
}

class RS3Form : public FormDescription {
public:
    RS3Form()
        : fields_{
              {"Name", "建筑名称:", FieldKind::DropList, Texts(rs3::BuildingTypes())},
              {"CalType", "计算方式:", FieldKind::DropList, Texts(rs3::CalTypes())},
              {"A", "α    值:", FieldKind::Edit, {}},
              {"DayUse", "用水定额:", FieldKind::Edit, {}},
              {"UseNumber", "用水人数:", FieldKind::Edit, {}},
              {"KH", "变化系数Kh:", FieldKind::Edit, {}},
              {"AllN", "总当量:", FieldKind::Edit, {}},
              {"Uo", "Uo 值:", FieldKind::ReadOnlyEdit, {}},
              {"strMaterial", "管道材质:", FieldKind::DropList, Texts(materials::HotWater())},
              {"MaxV", "控制流速:", FieldKind::DropList, Texts(rs3::Velocities())},
              {"StartP", "末端压力:", FieldKind::DropList, Texts(rs3::EndPressures())},
              {"MaxTemp", "最高水温:", FieldKind::Edit, {}},
              {"MinTemp", "最低水温:", FieldKind::Edit, {}},
              {"KeepRatio", "保温系数:", FieldKind::Edit, {}},
              {"EnvTemp", "环境温度:", FieldKind::Edit, {}},
          } {}

    // The hot-water form warns under the same word as the cold-water one.
    std::string Caption() const override { return "给水"; }
    const std::vector<FormField>& Fields() const override { return fields_; }

    // The α field and the dwelling fields are never enabled together: α is enabled for every
    // building except 0, and the dwelling fields for building 0 only. The temperatures follow the
    // calculation type.
    bool IsEnabled(const CManageData& data, const std::string& key) const override {
        const auto& d = static_cast<const CRS3ManageData&>(data);
        if (key == "A") return d.m_nName != 0;
        if (IsDwellingField(key)) return d.m_nName == 0;
        if (IsHeatLossField(key)) return d.HeatLoss();
        return true;
    }

    FieldCheck CheckEdit(CManageData& data, const std::string& key,
                         const std::string& text) const override {
        auto& d = static_cast<CRS3ManageData&>(data);
        // Results and print copies are read-only: the form shows the stored values again.
        if (d.GetRole() != Role::Raw) return {};
        // The temperatures and the insulation factor are kept as typed; the
        // calculation refuses values it cannot work with. A text that holds no
        // usable number is refused here and gets the new system's value.
        static constexpr std::pair<const char*, std::string CRS3ManageData::*> kHeatLossFields[] = {
            {"MaxTemp", &CRS3ManageData::m_strMaxTemp},
            {"MinTemp", &CRS3ManageData::m_strMinTemp},
            {"KeepRatio", &CRS3ManageData::m_strKeepRatio},
            {"EnvTemp", &CRS3ManageData::m_strEnvTemp},
        };
        // Finds the member for the key through the table. A readable number keeps the text exactly
        // as typed, units included. Any other text puts back the default; for example "abc" typed
        // into MaxTemp restores "60℃".
        for (const auto& [field, member] : kHeatLossFields) {
            if (key != field) continue;
            // Built once from the defaults in the class, so each refused text gets the value a new
            // system starts with.
            static const CRS3ManageData kNewSystem;
            FieldCheck check;
            double v = 0;
            d.*member = ReadNumber(key, text, v, check) ? text : kNewSystem.*member;
            return check;
        }
        FieldCheck check;
        // A positive α is stored with one decimal, so "2.46" becomes "2.5". A zero or negative
        // value is refused. The field then takes the building's preset, and a building with an
        // empty preset keeps its text.
        if (key == "A") {
            double v = 0;
            if (ReadNumber(key, text, v, check) && v > 0) {
                d.m_strA = Format("%0.1f", v);
                return check;
            }
            // The message is replaced only if ReadNumber accepted the text, so the reader's own
            // message for unreadable text is kept.
            if (check.accepted) check = {false, "α  值:不能小等于零!"};
            std::string_view preset = rs3::AlphaPreset(d.m_nName);
            if (!preset.empty()) d.m_strA = std::string(preset);
            return check;
        }
        // All other keys go to the shared dwelling check, which falls back to "300" and "7.20". A
        // key that matches none leaves check at its default.
        CheckDwellingEdit(*this, key, text,
                          {d.m_strDayUse, d.m_strUseNumber, d.m_strKH, d.m_strAllN, d.m_strUo},
                          {"300", "7.20"}, check);
        return check;
    }

    // An index outside its list is ignored. Choosing a building also resets α to that building's
    // preset when it has one.
    void ChooseItem(CManageData& data, const std::string& key, int index) const override {
        auto& d = static_cast<CRS3ManageData&>(data);
        if (d.GetRole() != Role::Raw) return;
        auto inRange = [&](std::span<const std::string_view> list) {
            return index >= 0 && index < static_cast<int>(list.size());
        };
        if (key == "Name" && inRange(rs3::BuildingTypes())) {
            d.m_nName = index;
            std::string_view preset = rs3::AlphaPreset(index);
            if (!preset.empty()) d.m_strA = std::string(preset);
        } else if (key == "CalType" && inRange(rs3::CalTypes())) {
            d.m_nCalType = index;
        } else if (key == "MaxV" && inRange(rs3::Velocities())) {
            d.m_nMaxV = index;
        } else if (key == "StartP" && inRange(rs3::EndPressures())) {
            d.m_nStartP = index;
        } else if (key == "strMaterial" && inRange(materials::HotWater())) {
            // The material name and its index are updated together, so m_nMaterial stays in step
            // with m_strMaterial.
            d.m_strMaterial = std::string(materials::HotWater()[static_cast<size_t>(index)]);
            d.m_nMaterial = index;
        }
    }

private:
    std::vector<FormField> fields_;
};

}  // namespace

const FormDescription* CRS3ManageData::Form() const {
    // One form is built on first use and shared by every hot-water record.
    static const RS3Form form;
    return &form;
}

std::string CRS3ManageData::ComputeUoText() const {
    // Works out Uo from the dwelling fields for display in the read-only Uo field.
    return DwellingUoText(m_strDayUse, m_strUseNumber, m_strKH, m_strAllN, m_strUo);
}

}  // namespace vexal
