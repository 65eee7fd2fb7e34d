// libFuzzer target: the code list and chapter index, read from a "GB" folder.
#include "fuzz_main.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return vexal::fuzz::RunCheck(vexal::fuzz::CheckCodeLists, data, size);
}
