/*
 * Checks the generator inside its own process against recorded results: seeds and draws, small
 * outputs in full, large outputs by checksum, and failure messages. runSelfTest takes the steps in
 * order, gives each a fresh Group, and returns either the joined report or the first failure. The
 * steps share one engine, so each seeds it again before drawing, directly or through generateFor.
 * They also share the process-wide generator version, which stays at 1 except while the composite
 * check sets it for a single draw.
 */
#include "self_test.h"

#include "arguments.h"
#include "generation.h"
#include "quoted_text.h"
#include "runtime.h"

#include <cstddef>
#include <string>
#include <variant>

namespace {

// Puts the process-wide random generator version back as it was, however
// the self-test ends.
class VersionRestorer {
public:
    VersionRestorer() : saved_(__kit_random_generator_version) {}
    ~VersionRestorer() { __kit_random_generator_version = saved_; }
    VersionRestorer(const VersionRestorer&) = delete;
    VersionRestorer& operator=(const VersionRestorer&) = delete;

private:
    std::int32_t saved_;
};

std::string showHex(std::uint64_t value) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    // The digits come out lowest first, hence the insertion at the front. Testing the value after
    // the first digit makes 0 print as "0x0" rather than a bare "0x".
    do {
        text.insert(text.begin(), digits[value % 16]);
        value /= 16;
    } while (value != 0);
    return "0x" + text;
}

// The words of a command line after the program's name, as the program's
// argument vector holds them.
std::vector<const char*> argumentVector(const std::vector<const char*>& words) {
    // The first entry stands for the program's name, which the seed hash skips. Unlike main's
    // argv, the vector has no null pointer at its end, so readers must stop at argc. It holds only
    // pointers, and the words must outlive it.
    std::vector<const char*> argv = {"seqgen"};
    argv.insert(argv.end(), words.begin(), words.end());
    return argv;
}

std::string shown(const std::vector<const char*>& words) {
    std::string text = "seqgen";
    for (const char* word : words)
        text += std::string(" ") + word;
    return text;
}

// One run of the program's own path, on rng: reads the words, seeds, makes
// the test.
Outcome<GeneratedTest> generateFor(const std::vector<const char*>& words, random_t& rng) {
    const std::vector<const char*> argv = argumentVector(words);
    const int argc = static_cast<int>(argv.size());
    const Outcome<GeneratorArguments> arguments = readGeneratorArguments(argc, argv.data());
    if (const Failure* failure = std::get_if<Failure>(&arguments))
        return *failure;
    // Seeding afresh from the words makes a run independent of the draws made before it, so runs
    // can be added or reordered without changing the expected values of others. Words that cannot
    // be read return above and leave rng as it was.
    rng.seedFromArguments(argc, argv.data());
    return generateTest(std::get<GeneratorArguments>(arguments), rng);
}

// "from byte B: expected "...", got "..."", from the first byte in which the
// two texts differ, so that the difference is shown however long they are.
std::string firstDifference(std::string_view expected, std::string_view actual) {
    std::size_t at = 0;
    // When one text is a prefix of the other, the loop stops at the shorter length and that side
    // is quoted as "". For "5 3 2\n" against "5 3 4\n" it stops at byte 4. The position never
    // passes either size, which substr requires.
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    return "from byte " + std::to_string(at) + ": expected " + quotedText(expected.substr(at)) + ", got " +
           quotedText(actual.substr(at));
}

// Counts the checks of one group and stops at the first that fails.
class Group {
public:
    // The name is kept as a pointer and must outlive the group; the step names are string
    // literals.
    explicit Group(const char* name) : name_(name) {}

    // Fails the group when expected and actual differ; `what` names the check.
    template <typename T>
    bool check(const std::string& what, const T& expected, const T& actual, std::string (*show)(T)) {
        ++checks_;
        if (expected == actual)
            return true;
        // Both values go through show only after a mismatch. The false result lets a caller leave
        // its step at once, with the reason kept here for runSelfTest.
        failure_ =
            std::string(name_) + ": " + what + ": expected " + show(expected) + ", got " + show(actual);
        return false;
    }
    bool fail(const std::string& what) {
        ++checks_;
        failure_ = std::string(name_) + ": " + what;
        return false;
    }
    // For comparisons made outside check(): they report through fail() when they differ, and must
    // call this when they agree, or the total comes out too low.
    void pass() { ++checks_; }

    const std::string& failure() const { return failure_; }
    int checks() const { return checks_; }
    std::string line() const {
        // The count is printed as both numbers because runSelfTest asks for this line only after
        // the step succeeded, when every counted check has passed.
        return std::string(name_) + ": " + std::to_string(checks_) + " of " + std::to_string(checks_) +
               " checks pass\n";
    }

private:
    const char* name_;
    std::string failure_;
    int checks_ = 0;
};

std::string showDecimal(std::int64_t value) {
    return std::to_string(value);
}

struct KnownSeed {
    const char* what;
    std::vector<const char*> words;
    std::uint64_t seed;
};

// Goes from the seed to the raw draw to the bounded draw, each resting on the one before, so the
// first failure points at the lowest layer that is wrong.
bool checkRandomSource(Group& group, random_t& rng) {
    // The hash of the words after the program's name; order, boundaries,
    // empty words and high bytes all count.
    const KnownSeed seeds[] = {
        {"the seed from no argument", {}, 0x96344BF00A53},
        {"the seed from \"1\"", {"1"}, 0x4E5B05A023CB},
        {"the seed from \"1\" \"2\"", {"1", "2"}, 0xE571D71CCBE4},
        {"the seed from \"2\" \"1\"", {"2", "1"}, 0xE577B609B250},
        {"the seed from \"12\"", {"12"}, 0xD4718922A80C},
        {"the seed from one empty argument", {""}, 0x9634D491368B},
        {"the seed from the byte 0xFF", {"\xFF"}, 0x4E5C05A02399},
        {"the seed from the byte 0x80", {"\x80"}, 0x4E5C05A0231A},
    };
    // The last two seeds differ by 0x7F, the distance from 0x80 to 0xFF: the final byte is added
    // after the last multiplication, so its difference reaches the seed unscaled.
    for (const KnownSeed& known : seeds) {
        const std::vector<const char*> argv = argumentVector(known.words);
        rng.seedFromArguments(static_cast<int>(argv.size()), argv.data());
        if (!group.check(known.what, known.seed, rng.currentSeed(), showHex))
            return false;
    }
    // The hash loop starts at index 1, so with a count of 0 the null pointer is never read and the
    // default seed remains.
    rng.seedFromArguments(0, nullptr);
    // The explicit std::uint64_t is needed: check() deduces one T from both values and from show,
    // and the bare literal would have a signed type.
    if (!group.check("the seed from an argument count of 0", std::uint64_t{0x96344BF00A53}, rng.currentSeed(),
                     showHex))
        return false;

    // A composite draw from the seed of no argument, with each version.
    struct KnownComposite {
        std::int32_t version;
        std::uint64_t bits;
    };
    for (const KnownComposite known :
         {KnownComposite{1, 0x272D3E7FD3515529}, KnownComposite{0, 0x272D3E7F69A8AA94}}) {
        // The version changes only the low half's width: 0xD3515529 shifted right by one bit is
        // 0x69A8AA94, while the high half 0x272D3E7F is the same in both results.
        __kit_random_generator_version = known.version;
        rng.seedFromArguments(0, nullptr);
        const std::uint64_t bits = static_cast<std::uint64_t>(rng.nextBits(63));
        // Put back before the check, so that neither an early return nor the bounded draws below
        // see version 0.
        __kit_random_generator_version = 1;
        if (!group.check("the composite draw of version " + std::to_string(known.version), known.bits, bits,
                         showHex))
            return false;
    }

    // Bounded draws after seeding from "1" "2", and the seed they leave.
    const char* const words[] = {"seqgen", "1", "2"};
    rng.seedFromArguments(3, words);
    struct KnownDraw {
        std::int64_t bound, result;
    };
    int i = 0;
    // The draws continue one sequence, so their order matters. The bound 1 can only give 0 but
    // still consumes a composite, which shows in the seed checked afterwards.
    for (const KnownDraw known : {KnownDraw{10, 6}, KnownDraw{10, 7}, KnownDraw{10, 6},
                                  KnownDraw{1000000, 300135}, KnownDraw{1, 0}}) {
        ++i;
        if (!group.check(
                "draw " + std::to_string(i) + " after \"1\" \"2\", next(" + std::to_string(known.bound) + ")",
                known.result, rng.next(known.bound), showDecimal))
            return false;
    }
    return group.check("the seed after those draws", std::uint64_t{0x32626EAABF46}, rng.currentSeed(),
                       showHex);
}

struct KnownRun {
    std::vector<const char*> words;
    const char* output;
};

bool checkWholeRuns(Group& group, random_t& rng) {
    // The first run and the last two give the same numbers but other values, since "extra" and the
    // spelling "05" enter the seed. The third run is exactly at capacity: (2 - 1) * 10 = 10
    // values, one for each residue. The fourth has k = 1, so the limit is off and -12 may appear
    // twice.
    const KnownRun runs[] = {
        {{"5", "0", "3", "0", "2", "0", "0", "9"}, "5 3 2\n9 8 1 6 5\n"},
        {{"4", "0", "2", "0", "5", "0", "0", "100"}, "4 2 5\n57 74 0 43\n"},
        {{"10", "0", "2", "0", "10", "0", "1", "20"}, "10 2 10\n6 10 9 4 12 5 3 17 8 1\n"},
        {{"6", "4", "1", "3", "2", "5", "-50", "-10"}, "8 1 3\n-32 -31 -12 -46 -12 -47 -37 -42\n"},
        {{"6", "0", "3", "0", "4", "0", "-20", "-1"}, "6 3 4\n-5 -15 -18 -8 -10 -17\n"},
        {{"4", "0", "2", "0", "3", "0", "-2147483648", "2147483647"},
         "4 2 3\n503235694 1988815978 -1058381000 421543919\n"},
        {{"1", "0", "5", "0", "7", "0", "3", "3"}, "1 1 7\n3\n"},
        {{"3", "0", "2", "0", "-5", "0", "-2", "2"}, "3 2 1\n2 1 1\n"},
        {{"5", "0", "3", "0", "2", "0", "0", "9", "extra"}, "5 3 2\n3 6 8 7 3\n"},
        {{"05", "0", "3", "0", "2", "0", "0", "9"}, "5 3 2\n4 9 7 4 9\n"},
    };
    for (const KnownRun& run : runs) {
        const Outcome<GeneratedTest> test = generateFor(run.words, rng);
        if (const Failure* failure = std::get_if<Failure>(&test))
            return group.fail(shown(run.words) + ": expected a test, got the failure " +
                              quotedText(failure->message));
        const std::string output = formatTest(std::get<GeneratedTest>(test));
        if (output != run.output)
            return group.fail(shown(run.words) + ": " + firstDifference(run.output, output));
        group.pass();
    }
    return true;
}

bool checkHeavyTests(Group& group, random_t& rng) {
    for (const HeavySelfTest& heavy : heavySelfTests()) {
        const std::string what = std::string(heavy.name) + " (" + shown(heavy.words) + ")";
        const Outcome<GeneratedTest> test = generateFor(heavy.words, rng);
        if (const Failure* failure = std::get_if<Failure>(&test))
            return group.fail(what + ": expected a test, got the failure " + quotedText(failure->message));
        // The checksum follows the pieces as they would be written, so the
        // whole text is never held at once.
        std::uint64_t checksum = checksumStart;
        // The result can be ignored because writeTest returns false only when the callback does,
        // and this one always returns true.
        writeTest(std::get<GeneratedTest>(test), [&checksum](std::string_view piece) {
            checksum = checksumOf(piece, checksum);
            return true;
        });
        if (!group.check(what + ", the checksum of its bytes", heavy.checksum, checksum, showHex))
            return false;
    }
    return true;
}

bool checkFailurePath(Group& group, random_t& rng) {
    const std::vector<const char*> failing[] = {
        {"5", "-1", "3", "0", "2", "0", "0", "9"},  // a negative spread
        {"5", "0", "3", "0", "2", "0", "9", "0"},   // an empty range
    };
    for (const std::vector<const char*>& words : failing) {
        const Outcome<GeneratedTest> test = generateFor(words, rng);
        const Failure* failure = std::get_if<Failure>(&test);
        // Both command lines must end in the same message, that of a draw bound which is not
        // positive.
        const std::string expected = random_t::nonPositiveBoundMessage;
        if (failure == nullptr)
            return group.fail(shown(words) + ": expected the failure " + quotedText(expected) +
                              ", got a test");
        if (failure->message != expected)
            return group.fail(shown(words) + ": " + firstDifference(expected, failure->message));
        // The whole line the failure exit writes, not the message alone: a
        // build that adds to it is as wrong as one that changes the message.
        const FailureLine line = failureLineFor(failure->message);
        // The line is joined from its pieces because calling the failure exit itself would end the
        // process and the self-test with it.
        const std::string written = line.verdict + line.message + line.end;
        const std::string wanted = "FAIL " + expected + "\n";
        if (written != wanted)
            return group.fail(shown(words) + ", the line written: " + firstDifference(wanted, written));
        group.pass();
    }
    return true;
}

}  // namespace

const std::vector<HeavySelfTest>& heavySelfTests() {
    // With k - 1 of 1, 2 and 25000, the first, third and fourth tests fall under residue counts of
    // 1, 8 and 16 bits; the second has k = 1 and no limit. The fourth has only the values 7 to 10,
    // and 4 * 25000 = 100000 fills them exactly.
    static const std::vector<HeavySelfTest> tests = {
        {"every residue once",
         {"100000", "0", "2", "0", "100000", "0", "1", "1000000000"},
         0x04F8C3888B4BD60E},
        {"limit off over the whole 32-bit range",
         {"100000", "0", "1", "0", "1", "0", "-2147483648", "2147483647", "2"},
         0x6E96FF23E556C579},
        {"residues twice",
         {"100000", "0", "3", "0", "50000", "0", "-1000000000", "1000000000"},
         0x26A3169A4093B4C1},
        {"at capacity in a narrow range",
         {"100000", "0", "25001", "0", "100000", "0", "7", "10"},
         0xB046AE57BA5BD049},
    };
    return tests;
}

std::uint64_t checksumOf(std::string_view text, std::uint64_t hash) {
    constexpr std::uint64_t prime = 0x100000001B3ULL;
    // Working byte by byte with the running hash passed in makes the result independent of where
    // the text is cut into pieces. The cast keeps a byte above 0x7F from being sign-extended into
    // the upper bits, and the product wraps modulo 2^64.
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * prime;
    return hash;
}

Outcome<std::string> runSelfTest(random_t& rng) {
    // Must be constructed before the assignment below, or it would save 1 instead of the caller's
    // version. The engine's seed is not restored: rng keeps the state the last step left.
    const VersionRestorer restorer;
    __kit_random_generator_version = 1;
    struct Step {
        const char* name;
        bool (*run)(Group&, random_t&);
    };
    const Step steps[] = {
        {"random source", checkRandomSource},
        {"whole runs", checkWholeRuns},
        {"heavy tests", checkHeavyTests},
        {"failure path", checkFailurePath},
    };
    std::string report;
    int total = 0;
    for (const Step& step : steps) {
        Group group(step.name);
        // The first failure discards the report gathered so far, and the later steps do not run.
        if (!step.run(group, rng))
            return Failure{"self-test: " + group.failure()};
        report += group.line();
        total += group.checks();
    }
    return report + "self-test: " + std::to_string(total) + " of " + std::to_string(total) + " checks pass\n";
}
