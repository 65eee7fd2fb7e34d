// libFuzzer target: the JSON reader of `vexal-cli make`.
#include "fuzz_main.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return vexal::fuzz::RunCheck(vexal::fuzz::CheckProjectJson, data, size);
}
