/*
 * Holds the field checks the gas forms share and the gate run before a gas compute. Each check
 * reads the text through the form and keeps it only inside its range, rewritten in a fixed format.
 * Otherwise it records a refusal and puts a reset text into the field. A FieldCheck keeps only its
 * first refusal.
 */
#include "families/gas_fields.h"

#include "project/manage_data.h"
#include "refdata/material_lists.h"
#include "refdata/pipe_catalogue.h"
#include "text/text.h"

namespace vexal {

// The steps run in a fixed order: list range, then material, then stored fields. Out-of-range
// lists return before the catalogue is touched, and a material the gas list lacks stops the
// compute before any field is checked.
bool PrepareGasCompute(CManageData& data, bool listsInRange, CPipeCatalogue& catalogue, std::string& error) {
    if (!listsInRange) {
        error = "系统参数超出范围,请重新选择!";
        return false;
    }
    if (!materials::SelectListMaterial(catalogue, materials::Gas(), data.m_strMaterial, error)) return false;
    // The form keeps the cylinders and the quantities sensible; a file may not.
    return StoredFieldsPass(data, error);
}

// Only an accepted check is overwritten. A message set earlier, such as a failed read, survives
// later refusals.
void RefuseWith(FieldCheck& check, std::string message) {
    if (check.accepted) check = {false, std::move(message)};
}

bool CheckRangedNumber(const FormDescription& form, const std::string& key, const std::string& text, double low,
                       double high, const char* format, const char* message, const char* reset,
                       std::string& field, FieldCheck& check) {
    double v = 0;
    // An unreadable text and an out-of-range number both fail here, with inclusive bounds. For
    // example, with low 0 and high 100, the text "150" sets `message` and writes `reset` into the
    // field.
    if (!form.ReadNumber(key, text, v, check) || v < low || v > high) {
        RefuseWith(check, message);
        field = reset;
        return false;
    }
    field = Format(format, v);
    return true;
}

bool CheckRangedWhole(const FormDescription& form, const std::string& key, const std::string& text, int low,
                      int high, const char* format, const char* message, const char* reset, std::string& field,
                      FieldCheck& check) {
    int v = 0;
    if (!form.ReadWholeNumber(key, text, v, check) || v < low || v > high) {
        RefuseWith(check, message);
        field = reset;
        return false;
    }
    field = Format(format, v);
    return true;
}

bool CheckCylinderField(const FormDescription& form, const std::string& key, const std::string& text,
                        std::string& volume, std::string& number, const char* numberReset, FieldCheck& check) {
    if (key == "StoreCubage") {
        double v = 0;
        // Volume has only a lower bound, and a refusal resets it to 70.0(L).
        if (!form.ReadNumber(key, text, v, check) || v < 5) {
            RefuseWith(check, Format("储瓶容积 = %0.1f (L) 不小于 5 (L) ", v));
            volume = "70.0(L)";
        } else {
            volume = Format("%0.1f(L)", v);
        }
        // True means the key was handled, even when its text was refused.
        return true;
    }
    if (key == "StoreNumber") {
        int n = 0;
        if (!form.ReadWholeNumber(key, text, n, check) || n < 1) {
            RefuseWith(check, Format("储瓶个数 = %d (个) 不得小于 1 (个)", n));
            number = numberReset;
        } else {
            number = Format("%d(个)", n);
        }
        return true;
    }
    // False tells the caller that the key belongs to some other field.
    return false;
}

}  // namespace vexal
