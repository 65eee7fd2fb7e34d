// The building sewage form as data: fields, the discharge check and the
// building presets.
#include "families/ps/ps_manage_data.h"
#include "project/form_description.h"
#include "refdata/material_lists.h"
#include "text/text.h"

namespace vexal {
namespace {

// Copies each view of a static list into an owned string, so every drop list holds its own item
// texts.
std::vector<std::string> Texts(std::span<const std::string_view> list) {
    return {list.begin(), list.end()};
}

// Guards ChooseItem against choices outside a list; with the two building items, index 2 or -1
// fails and nothing is written.
bool InRange(int index, std::span<const std::string_view> list) {
    return index >= 0 && index < static_cast<int>(list.size());
}

// The discharge a rejected entry falls back to: the building's preset.
std::string QMaxReset(int building) {
    int alpha = 0;
    // BuildingPreset writes only on success, so a building outside its two cases keeps this
    // "2.0(l/s)"; the α it returns is discarded.
    std::string_view text = "2.0(l/s)";
    ps::BuildingPreset(building, alpha, text);
    return std::string(text);
}

// Six fields map onto CPSManageData members by key, and only data in the Raw role is ever written;
// CheckEdit handles the one edit field and ChooseItem the five drop lists.
class PSForm : public FormDescription {
public:
    PSForm()
        : fields_{
              {"Name", "建筑名称:", FieldKind::DropList, Texts(ps::Buildings())},
              {"Aerate", "立管通气:", FieldKind::DropList, Texts(ps::Aerations())},
              {"Across", "横管类型:", FieldKind::DropList, Texts(ps::AcrossTypes())},
              {"A", "α    值:", FieldKind::DropList, Texts(ps::Alphas())},
              {"strMaterial", "管道材质:", FieldKind::DropList, Texts(materials::BuildingDrainage())},
              {"QMax", "最大的一个卫生洁具的排水流量:", FieldKind::Edit, {}, 12},
          } {}

    std::string Caption() const override { return "排水"; }
    const std::vector<FormField>& Fields() const override { return fields_; }

    // No field is ever greyed out; read-only roles are handled by the early returns in CheckEdit
    // and ChooseItem instead.
    bool IsEnabled(const CManageData&, const std::string&) const override { return true; }

    FieldCheck CheckEdit(CManageData& data, const std::string& key,
                         const std::string& text) const override {
        // The cast is sound only because this form is reached through CPSManageData::Form.
        auto& d = static_cast<CPSManageData&>(data);
        // Results and print copies are read-only: the form shows the stored values again.
        if (d.GetRole() != Role::Raw || key != "QMax") return {};
        double v = 0;
        FieldCheck check;
        // A failed read or a value outside 0.05 to 3 is rejected: 3.2, for example, resets QMax to
        // building 0's "1.5(l/s)" or building 1's "2.0(l/s)".
        if (!ReadNumber(key, text, v, check) || v < 0.05 || v > 3) {
            d.m_strQMax = QMaxReset(d.m_nName);
            // If ReadNumber already rejected the text, its message is kept; only a readable number
            // out of range gets this range message.
            if (check.accepted) check = {false, "最大一个排水流量: 0.05(l/s) - 3.0(l/s)"};
            return check;
        }
        // The accepted number is stored with one decimal and the unit, so 1.23 becomes "1.2(l/s)".
        d.m_strQMax = Format("%0.1f(l/s)", v);
        return {};
    }

    void ChooseItem(CManageData& data, const std::string& key, int index) const override {
        auto& d = static_cast<CPSManageData&>(data);
        if (d.GetRole() != Role::Raw) return;
        if (key == "Name" && InRange(index, ps::Buildings())) {
            d.m_nName = index;
            int alpha = d.m_nA;
            std::string_view qmax;
            // A building choice overwrites both α and QMax with its preset; alpha starts from
            // m_nA, so a false return would leave both unchanged.
            if (ps::BuildingPreset(index, alpha, qmax)) {
                d.m_nA = alpha;
                d.m_strQMax = std::string(qmax);
            }
        } else if (key == "Aerate" && InRange(index, ps::Aerations())) {
            d.m_nAerate = index;
        } else if (key == "Across" && InRange(index, ps::AcrossTypes())) {
            d.m_nAcross = index;
        } else if (key == "A" && InRange(index, ps::Alphas())) {
            d.m_nA = index;
        } else if (key == "strMaterial" && InRange(index, materials::BuildingDrainage())) {
            // The name is stored with the index because AfterRead gives the name precedence when a
            // file is read back.
            d.m_strMaterial = std::string(materials::BuildingDrainage()[static_cast<size_t>(index)]);
            d.m_nMaterial = index;
        }
    }

private:
    std::vector<FormField> fields_;
};

}  // namespace

// One form, built on the first call, serves every CPSManageData.
const FormDescription* CPSManageData::Form() const {
    static const PSForm form;
    return &form;
}

}  // namespace vexal
