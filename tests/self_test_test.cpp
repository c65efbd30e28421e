#include "self_test.h"
#include "generation.h"
#include "sha256.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

TEST(Sha256, KnownVectors) {
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes: the length no longer fits the first block.
    EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(SelfTestChecksum, IsFnv1a64) {
    EXPECT_EQ(checksumOf(""), 0xCBF29CE484222325ULL);
    EXPECT_EQ(checksumOf("a"), 0xAF63DC4C8601EC8CULL);
    EXPECT_EQ(checksumOf("foobar"), 0x85944171F73967E8ULL);
    // Continued over pieces, as the self-test feeds it.
    EXPECT_EQ(checksumOf("bar", checksumOf("foo")), checksumOf("foobar"));
}

// The whole-output hashes of seqgen's end-to-end table, by the row's words:
// rows "e2e_case(<name> ARGS <words> STDOUT_SHA256 <hash>)".
std::map<std::string, std::string> tableHashesByWords() {
    std::ifstream file(KIT_SEQGEN_CASES);
    std::stringstream text;
    text << file.rdbuf();
    const std::string table = text.str();
    std::map<std::string, std::string> hashes;
    for (std::size_t at = table.find("e2e_case("); at != std::string::npos;
         at = table.find("e2e_case(", at + 1)) {
        std::istringstream row(table.substr(at + 9, table.find(')', at) - at - 9));
        std::string word, words;
        row >> word;  // the name
        if (!(row >> word) || word != "ARGS")
            continue;
        while (row >> word && word != "STDOUT_SHA256")
            words += (words.empty() ? "" : " ") + word;
        if (word == "STDOUT_SHA256" && row >> word)
            hashes.emplace(words, word);
    }
    return hashes;
}

// Each heavy test's pinned checksum is that of the very bytes whose SHA-256
// the end-to-end table pins for the same words: the self-test and the suite
// guard one test.
class HeavySelfTests : public WithVersionOne {};

TEST_F(HeavySelfTests, PinTheBytesThatTheTablePins) {
    const std::map<std::string, std::string> hashes = tableHashesByWords();
    ASSERT_FALSE(hashes.empty()) << "no hashed row read from " << KIT_SEQGEN_CASES;
    for (const HeavySelfTest& heavy : heavySelfTests()) {
        std::string shown;
        for (const char* word : heavy.words)
            shown += (shown.empty() ? "" : " ") + std::string(word);
        SCOPED_TRACE(heavy.name);
        const auto hash = hashes.find(shown);
        ASSERT_NE(hash, hashes.end()) << "no row of the table has the words " << shown;

        std::vector<const char*> argv = {"seqgen"};
        argv.insert(argv.end(), heavy.words.begin(), heavy.words.end());
        const int argc = static_cast<int>(argv.size());
        const Outcome<GeneratorArguments> arguments = readGeneratorArguments(argc, argv.data());
        ASSERT_TRUE(std::holds_alternative<GeneratorArguments>(arguments));
        random_t rng;
        rng.seedFromArguments(argc, argv.data());
        const Outcome<GeneratedTest> test = generateTest(std::get<GeneratorArguments>(arguments), rng);
        ASSERT_TRUE(std::holds_alternative<GeneratedTest>(test));
        const std::string bytes = formatTest(std::get<GeneratedTest>(test));

        EXPECT_EQ(sha256Hex(bytes), hash->second);
        EXPECT_EQ(checksumOf(bytes), heavy.checksum);
    }
}

}  // namespace
