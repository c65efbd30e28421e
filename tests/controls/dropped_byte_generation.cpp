// The generation whose writer loses the first byte of every piece longer
// than 32 KiB (the second line goes out in pieces of up to 64 KiB): the
// short tests of the whole runs come out right, long ones do not. seqgen --self-test built with it
// must fail in its heavy tests. The kit's writeTest is renamed and wrapped;
// formatTest, which the whole runs read, still calls the kit's own.
#include "generation.h"

#define writeTest kitWriteTest
#include "generation.cpp"
#undef writeTest

bool writeTest(const GeneratedTest& test, const std::function<bool(std::string_view)>& write) {
    return kitWriteTest(test, [&write](std::string_view piece) {
        return write(piece.size() > (std::size_t{1} << 15) ? piece.substr(1) : piece);
    });
}
