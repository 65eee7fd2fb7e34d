#include "families/vgs/vgs_manage_data.h"

#include <array>

#include "families/supply_records.h"
#include "refdata/material_lists.h"

namespace vexal {

namespace vgs {
namespace {
using namespace std::string_view_literals;
constexpr std::array kFormulas{"Qg=α0.2sqrt(Ng)+KNg"sv, "Qg=0.2sqrt(Ng)+1.2"sv};
}  // namespace
std::span<const std::string_view> Formulas() { return kFormulas; }
}  // namespace vgs

CVGSManageData::CVGSManageData() : ManageDataOf(kBase) {
    m_strMaterial = "给水塑料管(UPVC)0.6MPa";
    AfterRead();
}

const std::vector<KeyField<CVGSManageData>>& CVGSManageData::Fields() {
    using D = CVGSManageData;
    // The order is that of the stored records, not of the form.
    static const KeyTable<D> fields = JoinKeys<D>({
        {{{"Formula", KeyKind::Int}, &D::m_nFormula},
         {{"MaxV", KeyKind::Int}, &D::m_nMaxV},
         {{"Name", KeyKind::Int}, &D::m_nName},
         {{"StartP", KeyKind::Int}, &D::m_nStartP},
         {{"AEdit", KeyKind::Text}, &D::m_strAEdit},
         {{"KEdit", KeyKind::Text}, &D::m_strKEdit}},
        MaterialNameKey<D>(),
    });
    return fields;
}

std::vector<std::string> CVGSManageData::Captions(int code) const {
    // The per-row α and K columns exist only for the formula that uses them.
    // "Κ值" is written with the Greek capital kappa, as stored files have it.
    if (UsesInputRows(RoleOf(code, kBase))) {
        std::vector<std::string> c = SupplyInputCaptions();
        if (m_nFormula == 0) c.insert(c.end(), {"α值", "Κ值"});
        return c;
    }
    if (m_nFormula == 0) return SupplyResultCaptions({"α值", "Κ值"});
    return SupplyResultCaptions({});
}

void CVGSManageData::AfterRead() {
    m_nMaterial = materials::IndexOf(materials::OlderSupply(), m_strMaterial);
}

}  // namespace vexal
