#pragma once
// Checking one typed form value against a family's rule.
#include <string>

#include "project/form_description.h"

namespace vexal {

// The number of `text` when it is a usable number that `accept` takes: true.
// Otherwise false with `check` refusing it: the number rule's own message
// when the text holds no usable number, else `message(value)`.
template <class Accept, class Message>
bool TakeTypedValue(const FormDescription& form, const std::string& key, const std::string& text,
                    double& value, FieldCheck& check, Accept accept, Message message) {
    if (form.ReadNumber(key, text, value, check) && accept(value)) return true;
    if (check.accepted) check = {false, message(value)};
    return false;
}

}  // namespace vexal
