// failure_probe SCENARIO: drives one failure path of the generator's run-time
// frame, so that an end-to-end table checks its exact bytes and exit code on
// every platform and emulator (a death test needs fork or a re-run child,
// which not every emulator provides).
#include "random_source.h"
#include "runtime.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <string>

int main(int argc, char* argv[]) {
    const char* const name[] = {"seqgen"};
    const std::map<std::string, std::function<void()>> scenarios = {
        {"next-zero", [] { rnd.next(0); }},
        {"next-minus-one", [] { rnd.next(-1); }},
        {"next-int64-min", [] { rnd.next(std::numeric_limits<std::int64_t>::min()); }},
        {"bits-64", [] { rnd.nextBits(64); }},
        {"bits-int-max", [] { rnd.nextBits(std::numeric_limits<int>::max()); }},
        {"bits-minus-one", [] { rnd.nextBits(-1); }},
        {"bits-int-min", [] { rnd.nextBits(std::numeric_limits<int>::min()); }},
        {"message-empty", [] { failExit(""); }},
        {"message-one-character", [] { failExit("x"); }},
        {"format-one-digit", [] { quitf(_fail, "%d", 7); }},
        {"format-empty", [] { quitf(_fail, "%s", ""); }},
        {"message-percent", [] { failExit("100% %s %d %n"); }},
        {"message-too-long", [] { failExit(std::string(formatBufferSize + 10, 'x')); }},
        {"format-busy",
         [] {
             __kit_format_buffer_usage_count = 1;
             failExit("never shown");
         }},
        {"version-2", [&] { registerGen(1, name, 2); }},
        {"version-minus-one", [&] { registerGen(1, name, -1); }},
        {"version-int-min", [&] { registerGen(1, name, std::numeric_limits<int>::min()); }},
    };
    const auto scenario = scenarios.find(argc > 1 ? argv[1] : "");
    if (scenario == scenarios.end()) {
        std::fprintf(stderr, "failure_probe: unknown scenario\n");
        return 2;
    }
    scenario->second();
    std::fprintf(stderr, "failure_probe: the scenario returned\n");
    return 2;
}
