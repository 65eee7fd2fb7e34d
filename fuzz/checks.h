#pragma once
// What every reader must do with any bytes at all: refuse them with a message,
// or accept them such that saving and reading again gives the same project.
// The fuzzing targets and the regression test share these checks, so an input
// kept from fuzzing is judged exactly as the fuzzer judged it.
//
// Each check returns an empty string when the reader behaved, otherwise a
// description of what went wrong. Crashes and undefined behaviour are left to
// the sanitizers.
#include <string>
#include <string_view>
#include <vector>

namespace vexal::fuzz {

// A whole project file, opened from memory.
std::string CheckVxlFile(std::string_view bytes);

// One record. The first byte picks the system code the record is read for
// (an index into RecordCodes(), modulo its size); the rest is the record.
std::string CheckRecord(std::string_view bytes);

// The JSON input of `vexal-cli make`.
std::string CheckProjectJson(std::string_view text);

// A code list ("VXGB.ini"), then after a zero byte the "Index.ini" of every
// code folder, both GBK: parsed, read from a "GB" folder, and every tree
// node's address taken, none of which may lead out of that folder.
std::string CheckCodeLists(std::string_view bytes);

// The bytes as a packed help container and as a help file to pack.
std::string CheckHelpContainer(std::string_view bytes);

// A page address, a newline, a link on that page, a newline, the page's
// bytes: the resolved link stays in its help file, reads stay in the
// page's folder.
std::string CheckHelpAddress(std::string_view bytes);

// `vexal-cli tool` arguments: the first byte picks the calculator, then one
// KEY=VALUE per line. Accepted settings give a table of finite numbers.
std::string CheckToolArguments(std::string_view bytes);

// Every system code of every family: raw data, result and both print copies.
const std::vector<int>& RecordCodes();

}  // namespace vexal::fuzz
