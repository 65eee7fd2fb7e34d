/*
 * Finds a code's role by comparing it with its family's base code and print-raw code.
 */
#include "project/system_code.h"

#include "project/family_table.h"

namespace vexal {

Role RoleOf(int code, int base) {
    if (code == base) return Role::Raw;
    if (code == base + 1) return Role::Result;
    const FamilyInfo* f = FamilyOfCode(base);
    if (f && code == f->printRaw) return Role::PrintRaw;
    // Any other code, including one whose base has no family entry, counts as PrintResult.
    return Role::PrintResult;
}

}  // namespace vexal
