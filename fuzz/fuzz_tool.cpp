// libFuzzer target: the KEY=VALUE arguments of `vexal-cli tool`.
#include "fuzz_main.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return vexal::fuzz::RunCheck(vexal::fuzz::CheckToolArguments, data, size);
}
