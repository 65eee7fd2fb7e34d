// libFuzzer target: the packed help container, unpacked and packed.
#include "fuzz_main.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return vexal::fuzz::RunCheck(vexal::fuzz::CheckHelpContainer, data, size);
}
