/*
 * Turns number-reading failures into refusals that name the field. It also re-checks a system's
 * stored parameters the way the form checks them when they lose the focus. That check stops at the
 * first refused field, or lists every one while a problem sink collects. StoredFieldsPass wraps it
 * for calculations.
 */
#include "project/form_description.h"

#include <memory>
#include <utility>

#include "project/problem_sink.h"
#include "project/family_table.h"
#include "project/manage_data.h"
#include "text/text.h"

namespace vexal {

FieldCheck FormDescription::Refusal(const std::string& key, const std::string& text, NumberReading reading) const {
    std::string label = key;
    // A matching field's label replaces the key in the message; when no field has the key, the key
    // itself is named.
    for (const FormField& f : Fields())
        if (f.key == key) label = f.label;
    return {false, RefusedNumberMessage(label, text, reading)};
}

bool FormDescription::ReadNumber(const std::string& key, const std::string& text, double& value,
                                 FieldCheck& check) const {
    NumberReading r = ReadFiniteNumber(text, value);
    if (r == NumberReading::Ok) return true;
    check = Refusal(key, text, r);
    return false;
}

bool FormDescription::ReadWholeNumber(const std::string& key, const std::string& text, int& value,
                                      FieldCheck& check) const {
    NumberReading r = ReadFiniteInt(text, value);
    if (r == NumberReading::Ok) return true;
    check = Refusal(key, text, r);
    return false;
}

std::string FormDescription::CheckStoredFields(const CManageData& data) const {
    // The checks run on a scratch object of the same code holding a copy of every key, so
    // CheckEdit may store reset texts there without touching data; AfterRead derives what a record
    // read would.
    std::unique_ptr<CManageData> scratch = CreateData(data.m_nManageType);
    if (!scratch) return {};
    for (size_t i = 0; i < data.Keys().size(); ++i) scratch->SetKeyText(i, data.GetKeyText(i));
    scratch->AfterRead();
    // While "检查全部" collects, every refused field is listed; the first is
    // still the one message a compute shows.
    ProblemSink* sink = CollectingSink();
    std::string first;
    for (const FormField& f : Fields()) {
        // Drop lists and notes are not checked, and disabled fields and keys the family lacks are
        // skipped.
        if (f.kind == FieldKind::DropList || f.kind == FieldKind::Note || !IsEnabled(data, f.key)) continue;
        const int k = data.FindKey(f.key);
        if (k < 0) continue;
        const std::string text = data.GetKeyText(static_cast<size_t>(k));
        FieldCheck check;
        if (f.kind == FieldKind::Edit) {
            check = CheckEdit(*scratch, f.key, text);
        } else {
            double value = 0;
            // A read-only field only has to hold a usable number; the value read is not used.
            ReadNumber(f.key, text, value, check);
        }
        if (!check.accepted) {
            // Without a collecting sink the first refusal is returned at once.
            if (!sink) return check.message;
            if (first.empty()) first = check.message;
            sink->Add({0, f.key, check.message});
        }
    }
    return first;
}

bool StoredFieldsPass(const CManageData& data, std::string& error) {
    const FormDescription* form = data.Form();
    if (!form) return true;
    std::string message = form->CheckStoredFields(data);
    if (message.empty()) return true;
    error = std::move(message);
    return false;
}

}  // namespace vexal
