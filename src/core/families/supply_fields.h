#pragma once
// The dwelling fields that cold- and hot-water forms share (用水定额, 用水人数,
// 变化系数Kh, 总当量) with their checks, and the Uo they determine.
#include <string>

#include "project/form_description.h"

namespace vexal {

struct DwellingFields {
    std::string& dayUse;
    std::string& useNumber;
    std::string& kh;
    std::string& allN;
    std::string& uo;
};

// Reset texts that differ between the families.
struct DwellingResets {
    const char* dayUse;
    const char* allN;
};

// Checks `text` for the dwelling field `key` ("DayUse", "UseNumber", "KH",
// "AllN") of `form`: accepted values are rewritten in the field's format,
// rejected ones (out of range, or no usable number) give the message and the
// reset text; Uo is then recomputed. Returns false when `key` is none of
// these fields.
bool CheckDwellingEdit(const FormDescription& form, const std::string& key, const std::string& text,
                       DwellingFields f, const DwellingResets& resets, FieldCheck& check);

// For a calculation: the stored fields as the form checks them
// (StoredFieldsPass), then the stored Uo of a dwelling, which the form only
// shows: it must not be negative (`negativeUo`, "%0.2f" for the value). On
// success `uo` holds the Uo to compute with (0 when not a dwelling).
bool CheckSupplyParameters(const CManageData& data, bool dwelling, const std::string& uoText,
                           const char* negativeUo, double& uo, std::string& error);

}  // namespace vexal
