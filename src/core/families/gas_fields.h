#pragma once
// Field checks the two gas extinguishing forms share: a number with an
// accepted range, written in the field's format or replaced by its reset
// text, and the cylinder bank.
#include <string>

#include "project/form_description.h"

namespace vexal {

class CManageData;
class CPipeCatalogue;

// Before a gas network is computed: the chosen list items must exist
// (`listsInRange`), the material is the gas list's (which the catalogue is
// left with selected), and the stored parameters must pass the form's
// checks. False with `error` set otherwise.
bool PrepareGasCompute(CManageData& data, bool listsInRange, CPipeCatalogue& catalogue, std::string& error);

// The fixed message of a field check, unless the text was already refused as
// no usable number (that message names the field and the text).
void RefuseWith(FieldCheck& check, std::string message);

// `text` read as a number within [low, high]: `field` becomes it in `format`
// (one %f conversion); otherwise the check fails with `message` and `field`
// becomes `reset`. Returns whether it was accepted.
bool CheckRangedNumber(const FormDescription& form, const std::string& key, const std::string& text, double low,
                       double high, const char* format, const char* message, const char* reset,
                       std::string& field, FieldCheck& check);
// The same for a whole number, `format` with one %d conversion.
bool CheckRangedWhole(const FormDescription& form, const std::string& key, const std::string& text, int low,
                      int high, const char* format, const char* message, const char* reset, std::string& field,
                      FieldCheck& check);

// The cylinder volume ("StoreCubage", at least 5 L) and number ("StoreNumber",
// at least 1, reset to `numberReset`); false when `key` is neither.
bool CheckCylinderField(const FormDescription& form, const std::string& key, const std::string& text,
                        std::string& volume, std::string& number, const char* numberReset, FieldCheck& check);

}  // namespace vexal
