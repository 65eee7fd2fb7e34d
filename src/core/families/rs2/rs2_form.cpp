// The form of the GBJ15-88 hot-water edition as data.
#include "families/older_hot_water.h"
#include "families/older_supply.h"
#include "families/rs2/rs2_manage_data.h"

namespace vexal {
namespace {

// The only additions to the shared older hot-water form are the system's α and K, with the
// GBJ15-88 hot-water building list.
class RS2Form : public OlderHotForm<CRS2ManageData> {
public:
    RS2Form() : OlderHotForm(gbj::HotBuildingTypes(), {{"A", "α    值:"}, {"K", "K     值:"}}) {}

protected:
    bool CheckCoefficient(CRS2ManageData& d, const std::string& key, const std::string& text,
                          FieldCheck& check) const override {
        // The α and K edits under keys "A" and "K" are checked together with the preset of the
        // chosen building m_nName.
        return CheckAlphaKEdit(*this, key, text, "A", "K", d.m_strA, d.m_strK, gbj::HotPresetOf(d.m_nName), check);
    }

    void ApplyPreset(CManageData& data, int index) const override {
        auto& d = static_cast<CRS2ManageData&>(data);
        // A building choice replaces α and K with that building's preset texts; any values the
        // user typed before are lost.
        const gbj::Preset p = gbj::HotPresetOf(index);
        d.m_strA = std::string(p.alpha);
        d.m_strK = std::string(p.k);
    }
};

}  // namespace

const FormDescription* CRS2ManageData::Form() const {
    static const RS2Form form;
    return &form;
}

}  // namespace vexal
