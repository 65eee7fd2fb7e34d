/*
 * Sets up the 2001 review-draft hot-water record: its stored keys, its grid captions and the
 * reconciliation of its material. The key table is joined from shared groups plus velocity,
 * pressure and the old integer Material key. SetKeyText records which material keys a read
 * supplied, and AfterRead resolves them with the name taking precedence. The grid captions are
 * exposed statically, so the GBJ15-88 edition reuses them.
 */
#include "families/rs/rs_manage_data.h"

#include "families/supply_records.h"
#include "refdata/material_lists.h"

namespace vexal {

CRSManageData::CRSManageData() : ManageDataOf(kBase) {
    m_strMaterial = "铜管";
    // With no keys read, this derives m_nMaterial from "铜管" in the older hot-water list.
    AfterRead();
}

const std::vector<KeyField<CRSManageData>>& CRSManageData::Fields() {
    using D = CRSManageData;
    // Joined and built once; the order of the groups is the order of the key table, and SetKeyText
    // indexes it.
    static const KeyTable<D> fields = JoinKeys<D>({
        DraftKeys<D>(),
        {{{"MaxV", KeyKind::Int}, &D::m_nMaxV}, {{"StartP", KeyKind::Int}, &D::m_nStartP}},
        TemperatureKeys<D>(),
        // No longer written; older files carry only this index.
        {{{"Material", KeyKind::Int, false, true}, &D::m_nMaterial}},
        MaterialNameKey<D>(),
    });
    return fields;
}

std::vector<std::string> CRSManageData::GridCaptions(Role role, int calType) {
    const bool heatLoss = calType == 1;
    // Input grids start from the supply input captions, and heat-loss mode appends its extra input
    // columns.
    if (UsesInputRows(role)) {
        std::vector<std::string> c = SupplyInputCaptions();
        if (heatLoss) AppendHeatLossInputCaptions(c);
        return c;
    }
    // Result grids depend only on the mode: heat-loss captions, or the supply result captions with
    // an empty argument.
    if (heatLoss) return HeatLossResultCaptions();
    return SupplyResultCaptions({});
}

std::vector<std::string> CRSManageData::Captions(int code) const {
    return GridCaptions(RoleOf(code, kBase), m_nCalType);
}

void CRSManageData::SetKeyText(size_t index, std::string_view value) {
    ManageDataOf::SetKeyText(index, value);
    const std::string_view key = Fields().at(index).info.key;
    // Both keys are tracked; a file that carries only "Material" is resolved from its index in
    // AfterRead.
    if (key == "strMaterial") materialNameSet_ = true;
    if (key == "Material") materialIndexSet_ = true;
}

void CRSManageData::AfterRead() {
    const auto list = materials::OlderHotWater();
    // The name decides whenever it is known; an index alone (an older file)
    // names the material, falling back to the first item when out of range.
    if (materialIndexSet_ && !materialNameSet_) {
        // An out-of-range old index, such as -1, falls back to item 0 of the older hot-water list
        // and that item's name.
        if (m_nMaterial < 0 || m_nMaterial >= static_cast<int>(list.size())) m_nMaterial = 0;
        m_strMaterial = std::string(list[m_nMaterial]);
    } else {
        m_nMaterial = materials::IndexOf(list, m_strMaterial);
    }
    // Both flags are reset so that the next read starts with neither key marked as present.
    materialNameSet_ = materialIndexSet_ = false;
}

}  // namespace vexal
