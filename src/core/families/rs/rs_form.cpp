// The form of the 2001 review draft's hot-water edition as data.
#include "families/older_hot_water.h"
#include "families/older_supply.h"
#include "families/rs/rs_manage_data.h"

namespace vexal {
namespace {

// The only additions to the shared older hot-water form are the three draft coefficients; the base
// is given the draft building list and the key and caption of each coefficient.
class RSForm : public OlderHotForm<CRSManageData> {
public:
    RSForm()
        : OlderHotForm(draft::BuildingTypes(), {{"SperateN", "分界当量:"}, {"B", "β    值:"}, {"Mo", "mo    值:"}}) {}

protected:
    bool CheckCoefficient(CRSManageData& d, const std::string& key, const std::string& text,
                          FieldCheck& check) const override {
        // Edits to the three coefficients are checked against the chosen building m_nName; the
        // fields are passed in SperateN, B, Mo order with the "%0.5f" format.
        return CheckDraftEdit(*this, key, text, d.m_nName, "%0.5f", {d.m_strSperateN, d.m_strB, d.m_strMo}, check);
    }

    void ApplyPreset(CManageData& data, int index) const override {
        auto& d = static_cast<CRSManageData&>(data);
        // A building choice writes that building's draft preset into the three coefficient texts,
        // in the same order that the check uses.
        ApplyDraftPreset(index, {d.m_strSperateN, d.m_strB, d.m_strMo});
    }
};

}  // namespace

const FormDescription* CRSManageData::Form() const {
    static const RSForm form;
    return &form;
}

}  // namespace vexal
