// seqgen nBase nSpread kBase kSpread mBase mSpread valueLow valueHigh [word ...]
// seqgen --help | -h | --version | --self-test
#include "arguments.h"
#include "generation.h"
#include "random_source.h"
#include "runtime.h"
#include "self_test.h"
#include "version.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <variant>

#ifdef __MINGW32__
// Some MinGW-w64 runtimes expand wildcards in the command line before main
// unless the program defines this switch as 0; a definition in the program
// wins over the runtime's. The seed must come from the words as typed.
extern "C" {
int _dowildcard = 0;
}
#endif

namespace {

template <typename T>
const T& valueOrFailExit(const Outcome<T>& outcome) {
    if (const Failure* failure = std::get_if<Failure>(&outcome))
        failExit(failure->message);
    return std::get<T>(outcome);
}

// Writes and flushes; false when any of it could not be written.
bool writeOut(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    switch (requestOf(argc, argv)) {
    case Request::help:
        if (!writeOut(std::string(usageText()) + "\n"))
            failExit("the usage could not be written to standard output");
        return 0;
    case Request::version:
        if (!writeOut(std::string("seqgen ") + kitVersion + "\n"))
            failExit("the version could not be written to standard output");
        return 0;
    case Request::selfTest: {
        const Outcome<std::string> report = runSelfTest(rnd);
        if (!writeOut(valueOrFailExit(report)))
            failExit("the self-test's report could not be written to standard output");
        return 0;
    }
    case Request::test:
        break;
    }

    const Outcome<GeneratorArguments> arguments = readGeneratorArguments(argc, argv);
    const Outcome<GeneratedTest> test = generateTest(valueOrFailExit(arguments), rnd);
    // Each piece is flushed as it goes: the first line on its own, as soon
    // as it is formatted.
    if (!writeTest(valueOrFailExit(test), writeOut))
        failExit("the test could not be written to standard output");
    return 0;
}
