#pragma once
// System codes: a family's base code (X01) plus the role.

namespace vexal {

enum class Role { Raw, Result, PrintRaw, PrintResult };

// The role of any valid code, given its family's base code.
Role RoleOf(int code, int base);

// True for the roles whose rows are the input rows (X01, X11).
inline bool UsesInputRows(Role r) { return r == Role::Raw || r == Role::PrintRaw; }

}  // namespace vexal
