#pragma once
// What the older supply editions share: the 2001 review draft's building
// table (cold and hot water), the GBJ15-88 coefficients α and K, the velocity
// lists, their form checks, and the hot-water calculation of both codes.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "families/list_items.h"
#include "project/form_description.h"
#include "project/manage_data.h"

namespace vexal {

namespace older {
// Velocity lists: item 0 sizes by the DN classes (scheme A for cold water,
// H1 for hot water).
std::span<const std::string_view> ColdVelocities();
std::span<const std::string_view> HotVelocities();
}  // namespace older

namespace draft {
// The buildings of the 2001 review draft with their boundary fixture units
// (分界当量), β and mo; the same for cold and hot water.
struct Preset {
    std::string_view building, sperateN, beta, mo;
};
std::span<const std::string_view> BuildingTypes();
// The preset of a building; an empty one when the index is out of range.
Preset PresetOf(int building);
}  // namespace draft

namespace gbj {
// GBJ15-88's buildings with their α and K. The hot-water list lacks
// "高级住宅和别墅" and is otherwise the cold-water list.
struct Preset {
    std::string_view building, alpha, k;
};
std::span<const std::string_view> ColdBuildingTypes();  // 11 items
std::span<const std::string_view> HotBuildingTypes();   // 10 items
// Presets by index in either list; empty ones when out of range.
Preset ColdPresetOf(int building);
Preset HotPresetOf(int building);
}  // namespace gbj


// A drop list of a form bound to its member: the index, and for a list whose
// record key keeps the item text (strMaterial) that text too.
struct ListBinding {
    const char* key;
    std::span<const std::string_view> items;
    int* index;
    std::string* text = nullptr;
};
// Stores `index` into the binding of `key` when it names an item; false when
// no binding is for `key` or the index is out of range.
bool ChooseFromLists(const std::vector<ListBinding>& lists, const std::string& key, int index);

// The forms of the older editions: fixed labels and lists, edits checked by
// the edition, a building list whose choice sets the code's coefficients, and
// results and print copies that take no edits.
class OlderSupplyForm : public FormDescription {
public:
    OlderSupplyForm(std::string caption, std::vector<FormField> fields)
        : caption_(std::move(caption)), fields_(std::move(fields)) {}

    std::string Caption() const override { return caption_; }
    const std::vector<FormField>& Fields() const override { return fields_; }

    FieldCheck CheckEdit(CManageData& data, const std::string& key, const std::string& text) const final;
    void ChooseItem(CManageData& data, const std::string& key, int index) const final;

protected:
    // Checks an edit of a raw system; `check` stays accepted for keys it does not know.
    virtual void CheckField(CManageData& data, const std::string& key, const std::string& text,
                            FieldCheck& check) const = 0;
    // The drop lists bound to `data`'s members.
    virtual std::vector<ListBinding> Lists(CManageData& data) const = 0;
    // The coefficients of building `index`, set when it is chosen.
    virtual void ApplyPreset(CManageData& data, int index) const = 0;

private:
    std::string caption_;
    std::vector<FormField> fields_;
};

// Writes `value` with a printf format and drops the zeros after the decimal
// point ("%0.5f" of 1 is "1.").
std::string WithoutTrailingZeros(const char* format, double value);

// The 2001 review draft's coefficient fields "SperateN", "B" and "Mo" of
// `form`. A refused text gets the building's preset. `moFormat` is the form's
// format of mo. False when `key` is none of them.
struct DraftFields {
    std::string& sperateN;
    std::string& beta;
    std::string& mo;
};
bool CheckDraftEdit(const FormDescription& form, const std::string& key, const std::string& text, int building,
                    const char* moFormat, DraftFields f, FieldCheck& check);
void ApplyDraftPreset(int building, DraftFields f);

// GBJ15-88's α and K fields (record keys `alphaKey` and `kKey`); a refused
// text gets the building's preset. False when `key` is neither.
bool CheckAlphaKEdit(const FormDescription& form, const std::string& key, const std::string& text,
                     const char* alphaKey, const char* kKey, std::string& alpha, std::string& k,
                     const gbj::Preset& preset, FieldCheck& check);

// The temperature fields of the older hot-water forms ("MaxTemp", "MinTemp",
// "KeepRatio", "EnvTemp"), checked and rewritten as those forms do. False
// when `key` is none of them.
struct TemperatureFields {
    std::string& maxTemp;
    std::string& minTemp;
    std::string& keepRatio;
    std::string& envTemp;
};
bool CheckOlderHotTemperature(const FormDescription& form, const std::string& key, const std::string& text,
                              TemperatureFields f, FieldCheck& check);

}  // namespace vexal
