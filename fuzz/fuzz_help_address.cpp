// libFuzzer target: help page addresses and the links on a page.
#include "fuzz_main.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return vexal::fuzz::RunCheck(vexal::fuzz::CheckHelpAddress, data, size);
}
