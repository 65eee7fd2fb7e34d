#include "families/rs2/rs2_manage_data.h"

#include "families/rs/rs_manage_data.h"
#include "refdata/material_lists.h"

namespace vexal {

CRS2ManageData::CRS2ManageData() : ManageDataOf(kBase) {
    m_strMaterial = "铜管";
    AfterRead();
}

const std::vector<KeyField<CRS2ManageData>>& CRS2ManageData::Fields() {
    using D = CRS2ManageData;
    static const std::vector<KeyField<D>> fields{
        {{"Name", KeyKind::Int}, &D::m_nName},
        {{"CalType", KeyKind::Int}, &D::m_nCalType},
        {{"A", KeyKind::Text}, &D::m_strA},
        {{"K", KeyKind::Text}, &D::m_strK},
        // Written for reference; the index is always derived from strMaterial.
        {{"Material", KeyKind::Int, true, false}, &D::m_nMaterial},
        {{"MaxV", KeyKind::Int}, &D::m_nMaxV},
        {{"StartP", KeyKind::Int}, &D::m_nStartP},
        {{"MaxTemp", KeyKind::Text}, &D::m_strMaxTemp},
        {{"MinTemp", KeyKind::Text}, &D::m_strMinTemp},
        {{"KeepRatio", KeyKind::Text}, &D::m_strKeepRatio},
        {{"EnvTemp", KeyKind::Text}, &D::m_strEnvTemp},
        {{"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions}, &D::m_strMaterial},
    };
    return fields;
}

std::vector<std::string> CRS2ManageData::Captions(int code) const {
    // The grids are those of the 2001 review draft: α and K are the system's.
    return CRSManageData::GridCaptions(RoleOf(code, kBase), m_nCalType);
}

void CRS2ManageData::AfterRead() {
    m_nMaterial = materials::IndexOf(materials::OlderHotWater(), m_strMaterial);
}

}  // namespace vexal
