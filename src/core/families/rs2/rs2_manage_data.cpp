/*
 * Sets up the GBJ15-88 hot-water record. Its keys are joined from the shared material, list and
 * temperature groups plus its own name, mode, α and K. Its grids are taken from the 2001 review
 * draft through CRSManageData::GridCaptions. The material index is always derived from the stored
 * name, because this key table has no separate integer Material key.
 */
#include "families/rs2/rs2_manage_data.h"

#include "families/rs/rs_manage_data.h"
#include "families/supply_records.h"
#include "refdata/material_lists.h"

namespace vexal {

CRS2ManageData::CRS2ManageData() : ManageDataOf(kBase) {
    m_strMaterial = "铜管";
    // The constructor's AfterRead turns this name into m_nMaterial, replacing the index default.
    AfterRead();
}

const std::vector<KeyField<CRS2ManageData>>& CRS2ManageData::Fields() {
    using D = CRS2ManageData;
    static const KeyTable<D> fields = JoinKeys<D>({
        {{{"Name", KeyKind::Int}, &D::m_nName},
         {{"CalType", KeyKind::Int}, &D::m_nCalType},
         {{"A", KeyKind::Text}, &D::m_strA},
         {{"K", KeyKind::Text}, &D::m_strK}},
        MaterialAndListKeys<D>(),
        TemperatureKeys<D>(),
        MaterialNameKey<D>(),
    });
    return fields;
}

std::vector<std::string> CRS2ManageData::Captions(int code) const {
    // The grids are those of the 2001 review draft: α and K are the system's.
    return CRSManageData::GridCaptions(RoleOf(code, kBase), m_nCalType);
}

void CRS2ManageData::AfterRead() {
    // There are no presence flags here: after every read, and at construction, the index follows
    // the material name.
    m_nMaterial = materials::IndexOf(materials::OlderHotWater(), m_strMaterial);
}

}  // namespace vexal
