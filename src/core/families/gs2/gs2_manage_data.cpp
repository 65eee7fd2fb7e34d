/*
 * Sets up the GS2 record: its defaults, its stored keys, its grid captions and the material index
 * derived from the material name.
 */
#include "families/gs2/gs2_manage_data.h"

#include "families/supply_records.h"
#include "refdata/material_lists.h"

namespace vexal {

CGS2ManageData::CGS2ManageData() : ManageDataOf(kBase) {
    m_strMaterial = "给水塑料管(UPVC)0.6MPa";
    // AfterRead derives m_nMaterial from the default name, so a new record matches one read from
    // storage.
    AfterRead();
}

const std::vector<KeyField<CGS2ManageData>>& CGS2ManageData::Fields() {
    using D = CGS2ManageData;
    static const KeyTable<D> fields = JoinKeys<D>({DraftKeys<D>(), MaterialAndListKeys<D>(), MaterialNameKey<D>()});
    return fields;
}

std::vector<std::string> CGS2ManageData::Captions(int code) const {
    if (UsesInputRows(RoleOf(code, kBase))) {
        // One formula for every building type, so no per-row coefficient columns.
        std::vector<std::string> c = SupplyInputCaptions();
        // Formula 1 adds the flush-valve flag column after the shared input captions.
        if (m_nCalType == 1) c.push_back("自闭阀?\n(0有 1无)");
        return c;
    }
    // Result grids take the shared captions with no extra columns.
    return SupplyResultCaptions({});
}

void CGS2ManageData::AfterRead() {
    m_nMaterial = materials::IndexOf(materials::OlderSupply(), m_strMaterial);
}

}  // namespace vexal
