#pragma once
// A family's parameter form described as data, so its whole behaviour (lists,
// formats, checks with their messages and reset texts, presets, enabling) is
// tested in core and the ui only builds widgets from it.
#include <string>
#include <vector>

#include "text/number_reading.h"

namespace vexal {

class CManageData;

enum class FieldKind {
    DropList,      // a list of fixed items; the key stores the item index,
                   // or the item text for text keys such as "strMaterial"
    Edit,          // free text, checked when it loses the focus
    ReadOnlyEdit,  // shown, computed by the family
    Note,          // a read-only line of fixed text; it edits no record key
};

struct FormField {
    std::string key;    // record key the field edits
    std::string label;  // exact label text, e.g. "建筑名称:"
    FieldKind kind = FieldKind::Edit;
    std::vector<std::string> items;  // drop list items in order
    int maxLength = 0;               // edit length limit, 0 = none
    std::string text{};              // the text of a Note
};

// Outcome of checking an edited field.
struct FieldCheck {
    bool accepted = true;
    std::string message;  // shown with the family's caption and a warning icon when not accepted
};

class FormDescription {
public:
    virtual ~FormDescription() = default;
    // The word used as caption of field-check messages, e.g. "给水".
    virtual std::string Caption() const = 0;
    virtual const std::vector<FormField>& Fields() const = 0;
    // Whether a field is enabled for the object's current parameters.
    virtual bool IsEnabled(const CManageData& data, const std::string& key) const = 0;
    // The items of drop list `field` for the object's current parameters: most
    // lists are fixed, but one may follow another choice (cities of a province).
    virtual std::vector<std::string> Items(const CManageData& /*data*/, const FormField& field) const {
        return field.items;
    }
    // Whether a list stored by its text shows a text it does not hold as its
    // first item (a material: what the calculation then uses) rather than as
    // no item at all.
    virtual bool FirstItemForUnknownText(const std::string& /*key*/) const { return true; }
    // Whether a field is shown at all (a note may belong to one formula only).
    virtual bool IsVisible(const CManageData& /*data*/, const std::string& /*key*/) const { return true; }
    // The field `key` lost the focus holding `text`: checks it and stores the
    // canonical or reset text (and anything derived from it) into `data`.
    virtual FieldCheck CheckEdit(CManageData& data, const std::string& key,
                                 const std::string& text) const = 0;
    // A drop list changed to `index`: stores it and applies presets.
    virtual void ChooseItem(CManageData& data, const std::string& key, int index) const = 0;

    // The parameters of `data` as a project file may bring them in, checked
    // exactly as the form checks its fields when they lose the focus: every
    // enabled edit field goes through CheckEdit (on a scratch copy, `data` is
    // not changed), every enabled read-only field must hold a usable number.
    // The message of the first field the form would refuse, or empty.
    // Calculations call this first, so a file cannot bring in what the form
    // refuses.
    std::string CheckStoredFields(const CManageData& data) const;

    // Reads the number in the text of field `key` through the one number rule
    // (text/number_reading.h). False when the text holds no usable number
    // (nan, an infinity, beyond the sensible size): `check` then refuses it
    // with a message naming the field, and the caller stores its reset text.
    bool ReadNumber(const std::string& key, const std::string& text, double& value,
                    FieldCheck& check) const;
    // The same, with ReadInt's meaning for fields that hold whole numbers.
    bool ReadWholeNumber(const std::string& key, const std::string& text, int& value,
                         FieldCheck& check) const;

private:
    FieldCheck Refusal(const std::string& key, const std::string& text, NumberReading reading) const;
};

// For a calculation: false with `error` set to the form's message when the
// form of `data` would refuse one of its stored fields (CheckStoredFields);
// true for a family without a form.
bool StoredFieldsPass(const CManageData& data, std::string& error);

}  // namespace vexal
