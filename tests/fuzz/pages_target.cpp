// The fuzz target of the pages with typed fields on the screens that
// fuzzedScreens() names (each page target defines it): one input drives one
// page (drivePages).

#include "tests/fuzz/screen_fuzz.h"

namespace {
std::vector<tes::fuzz::PageDriver> &pages()
{
    static std::vector<tes::fuzz::PageDriver> p;
    return p;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    tes::fuzz::startScreens();
    pages() = tes::fuzz::pagesWithTypedFields(tes::fuzz::fuzzedScreens());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    tes::fuzz::drivePages(pages(), data, size);
    return 0;
}
