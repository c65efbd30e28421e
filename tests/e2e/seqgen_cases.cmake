# seqgen end to end: arguments -> exact standard output, standard error and exit code.
string(ASCII 11 VT)  # CMake strings have no escapes for these
string(ASCII 12 FF)
string(ASCII 7 BEL)
string(ASCII 27 ESC)
set(positive "FAIL random_t::next(long long n): n must be positive\n")
# The project's version, which --version prints.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/../../CMakeLists.txt" kit_version REGEX "^ *VERSION [0-9.]+$")
string(STRIP "${kit_version}" kit_version)
string(REPLACE "VERSION " "" kit_version "${kit_version}")
# The usage, whole: --help prints it, and every short command line shows it
# after its FAIL line.
string(CONCAT usage
    "usage: seqgen nBase nSpread kBase kSpread mBase mSpread valueLow valueHigh [word ...]\n"
    "writes one random test: the line \"n k m\" and a line of n values from valueLow to valueHigh\n"
    "  n = nBase + a draw from 0 to nSpread, kept within 1..100000\n"
    "  k = kBase + a draw from 0 to kSpread, kept within 1..n\n"
    "  m = mBase + a draw from 0 to mSpread, kept within 1..100000\n"
    "  no residue modulo m occurs k or more times, unless n > (k - 1) * m\n"
    "further words are not read but change the seed; the same words give the same test\n"
    "seqgen --help (or -h) prints this text, seqgen --version the version\n"
    "seqgen --self-test checks this build against the kit's known tests\n"
    "example: seqgen 5 0 3 0 2 0 0 9\n")
# What --self-test reports on a build that passes it.
string(CONCAT self_test_report
    "random source: 17 of 17 checks pass\n"
    "whole runs: 10 of 10 checks pass\n"
    "heavy tests: 4 of 4 checks pass\n"
    "failure path: 2 of 2 checks pass\n"
    "self-test: 33 of 33 checks pass\n")

# Whole runs.
e2e_case(limit_off          ARGS 5 0 3 0 2 0 0 9        STDOUT "5 3 2\n9 8 1 6 5\n")
e2e_case(limit_in_force     ARGS 4 0 2 0 5 0 0 100      STDOUT "4 2 5\n57 74 0 43\n")
e2e_case(count_at_capacity  ARGS 10 0 2 0 10 0 1 20     STDOUT "10 2 10\n6 10 9 4 12 5 3 17 8 1\n")
e2e_case(spreads_in_use     ARGS 6 4 1 3 2 5 -50 -10    STDOUT "8 1 3\n-32 -31 -12 -46 -12 -47 -37 -42\n")
e2e_case(negative_values    ARGS 6 0 3 0 4 0 -20 -1     STDOUT "6 3 4\n-5 -15 -18 -8 -10 -17\n")
e2e_case(whole_32bit_range  ARGS 4 0 2 0 3 0 -2147483648 2147483647
                            STDOUT "4 2 3\n503235694 1988815978 -1058381000 421543919\n")
e2e_case(one_value          ARGS 1 0 5 0 7 0 3 3        STDOUT "1 1 7\n3\n")
e2e_case(modulus_raised     ARGS 3 0 2 0 -5 0 -2 2      STDOUT "3 2 1\n2 1 1\n")
e2e_case(extra_word_reseeds ARGS 5 0 3 0 2 0 0 9 extra  STDOUT "5 3 2\n3 6 8 7 3\n")
e2e_case(spelling_reseeds   ARGS 05 0 3 0 2 0 0 9       STDOUT "5 3 2\n4 9 7 4 9\n")
e2e_case(text_reads_as_zero ARGS 5 x 3 0 2 0 0 9        STDOUT "5 3 2\n4 0 2 1 6\n")
e2e_case(just_reachable     ARGS 6 0 4 0 5 0 0 1        STDOUT "6 4 5\n0 1 0 1 0 1\n")
e2e_case(extremes_clamp     ARGS 2147483647 2147483647 -2147483648 2147483647 2147483647 0 -3 -3
                            STDOUT_SHA256 351655e4faec229c47646090379a2f6215e26ea57cce07172272dab611278bbf)

# Heavy runs, pinned to the bit by a hash of the whole output.
e2e_case(every_residue_once ARGS 100000 0 2 0 100000 0 1 1000000000 STDOUT_SHA256 4d7faf99426a7970f2907ee96fdf4f5058817cf15841f3c4560408dc5a58a104)
e2e_case(residues_twice     ARGS 100000 0 3 0 50000 0 -1000000000 1000000000 STDOUT_SHA256 87a0a6cd5a411f7cec1bc874ef1345b4fb23953c89987c6937461d8c3cde4f5e)
e2e_case(heavy_whole_range  ARGS 100000 0 100000 0 100000 0 -2147483648 2147483647 STDOUT_SHA256 2fd7e4ebf83576fd37a5e9a7355a564cf7ed8b92d99e9e5c8e353a0eb9750908)

# The residue limit is decided on (k - 1) * m in 64 bits: each of these is past
# 2^31 and the limit holds (a product wrapped in 32 bits turns it off).
e2e_case(limit_past_2_to_32 ARGS 100000 0 42951 0 100000 0 7 7 EXIT 3
    STDERR "FAIL n = 100000 values cannot be drawn from [7, 7] with k = 42951 and m = 100000: the range reaches 1 of the 100000 residues, and each takes at most k - 1 = 42950 values\n")
e2e_case(limit_past_2_to_31 ARGS 100000 0 30000 0 100000 0 7 9 EXIT 3
    STDERR "FAIL n = 100000 values cannot be drawn from [7, 9] with k = 30000 and m = 100000: the range reaches 3 of the 100000 residues, and each takes at most k - 1 = 29999 values\n")
e2e_case(limit_past_2_to_31_at_capacity ARGS 100000 0 25001 0 100000 0 7 10
    STDOUT_SHA256 278b5816b3ffbc0aba02808b76c65f1fcc014c4cf01ecf3518d355eb46f6d626)
# The widest entries, so that a chunk of the second line ends with less room
# than one entry at some point of the 1.1 MB.
e2e_case(widest_entries     ARGS 100000 0 1 0 1 0 -2147483648 2147483647 2
    STDOUT_SHA256 3a30471d93a9c0a5c81a8f62fd419725be95b26b074dfb50636da1bb175b093a)

# Under an address-space limit of 8 MiB, as judges set one: a small test, the
# largest, and failures, whose message is formatted only then.
if(E2E_ADDRESS_LIMITS)
    set(eight_mib 8388608)
    e2e_case(small_in_8_mib     ARGS 5 0 3 0 2 0 0 9 ADDRESS_SPACE_LIMIT ${eight_mib}
        STDOUT "5 3 2\n9 8 1 6 5\n")
    e2e_case(largest_in_8_mib   ARGS 100000 0 2 0 100000 0 1 1000000000 ADDRESS_SPACE_LIMIT ${eight_mib}
        STDOUT_SHA256 4d7faf99426a7970f2907ee96fdf4f5058817cf15841f3c4560408dc5a58a104)
    e2e_case(failure_in_8_mib   ARGS 5 -1 3 0 2 0 0 9 ADDRESS_SPACE_LIMIT ${eight_mib}
        EXIT 3 STDERR "${positive}")
    e2e_case(self_test_in_8_mib ARGS --self-test ADDRESS_SPACE_LIMIT ${eight_mib}
        STDOUT "${self_test_report}")
    e2e_case(usage_in_8_mib     ADDRESS_SPACE_LIMIT ${eight_mib}
        EXIT 3 STDERR "FAIL seqgen needs 8 arguments, got 0\n${usage}")
endif()

# A single --help, -h, --version or --self-test asks for a text; among other
# words it is one more word of the seed.
e2e_case(help               ARGS --help                 STDOUT "${usage}")
e2e_case(help_short         ARGS -h                     STDOUT "${usage}")
e2e_case(version            ARGS --version              STDOUT "seqgen ${kit_version}\n")
e2e_case(help_as_seed_word  ARGS 5 0 3 0 2 0 0 9 --help STDOUT "5 3 2\n2 6 1 1 3\n")
e2e_case(self_test          ARGS --self-test           STDOUT "${self_test_report}")
e2e_case(self_test_as_seed_word ARGS 5 0 3 0 2 0 0 9 --self-test STDOUT "5 3 2\n0 4 8 6 1\n")
e2e_case(help_and_more      ARGS --help x               EXIT 3 STDERR "FAIL seqgen needs 8 arguments, got 2\n${usage}")
e2e_case(version_and_more   ARGS --version --help       EXIT 3 STDERR "FAIL seqgen needs 8 arguments, got 2\n${usage}")

# Failures: standard output stays empty.
e2e_case(negative_spread    ARGS 5 -1 3 0 2 0 0 9       EXIT 3 STDERR "${positive}")
e2e_case(empty_range        ARGS 5 0 3 0 2 0 9 0        EXIT 3 STDERR "${positive}")
e2e_case(first_failure_wins ARGS 5 0 3 -1 2 0 9 0       EXIT 3 STDERR "${positive}")
e2e_case(no_arguments       EXIT 3 STDERR "FAIL seqgen needs 8 arguments, got 0\n${usage}")
e2e_case(seven_arguments    ARGS 5 0 3 0 2 0 0          EXIT 3
    STDERR "FAIL seqgen needs 8 arguments, got 7\n${usage}")
e2e_case(argument_too_large ARGS 5 0 3 0 2 0 0 99999999999 EXIT 3
    STDERR "FAIL argument 8 (valueHigh) is outside the signed 32-bit range: \"99999999999\"\n")
e2e_case(argument_too_small ARGS -2147483649 0 3 0 2 0 0 9 EXIT 3
    STDERR "FAIL argument 1 (nBase) is outside the signed 32-bit range: \"-2147483649\"\n")
e2e_case(unreachable_single ARGS 7 0 9 0 2 0 4 4        EXIT 3
    STDERR "FAIL n = 7 values cannot be drawn from [4, 4] with k = 7 and m = 2: the range reaches 1 of the 2 residues, and each takes at most k - 1 = 6 values\n")
e2e_case(unreachable_narrow ARGS 100 0 2 0 1000 0 1 50  EXIT 3
    STDERR "FAIL n = 100 values cannot be drawn from [1, 50] with k = 2 and m = 1000: the range reaches 50 of the 1000 residues, and each takes at most k - 1 = 1 values\n")
# The message gives n, k and m as drawn and clamped, not their bases.
e2e_case(unreachable_drawn_n ARGS 5 2 9 0 2 0 4 4       EXIT 3
    STDERR "FAIL n = 7 values cannot be drawn from [4, 4] with k = 7 and m = 2: the range reaches 1 of the 2 residues, and each takes at most k - 1 = 6 values\n")
e2e_case(unreachable_clamped_n ARGS 200000 0 200000 0 2 0 4 4 EXIT 3
    STDERR "FAIL n = 100000 values cannot be drawn from [4, 4] with k = 100000 and m = 2: the range reaches 1 of the 2 residues, and each takes at most k - 1 = 99999 values\n")
if(EXISTS /dev/full)
    e2e_case(full_device    ARGS 5 0 3 0 2 0 0 9        EXIT 3 STDOUT_FILE /dev/full
        STDERR "FAIL the test could not be written to standard output\n")
endif()
if(EXISTS /dev/full)
    e2e_case(help_full_device ARGS --help               EXIT 3 STDOUT_FILE /dev/full
        STDERR "FAIL the usage could not be written to standard output\n")
    e2e_case(version_full_device ARGS --version         EXIT 3 STDOUT_FILE /dev/full
        STDERR "FAIL the version could not be written to standard output\n")
    e2e_case(self_test_full_device ARGS --self-test     EXIT 3 STDOUT_FILE /dev/full
        STDERR "FAIL the self-test's report could not be written to standard output\n")
endif()
# A write that fails part-way: standard output's file may grow to so many
# bytes. What went out before the failure stays out, and the failure is
# reported whichever piece fails after the first line: the second line's
# only chunk, its first, a middle one or its last (of 200011 bytes: the first
# line, then chunks of about 64 KiB). A Windows program's text mode adds a CR
# to each line, so the cut falls elsewhere there; the Linux targets run these.
if(CMAKE_HOST_LINUX AND NOT E2E_WINDOWS)
    set(cut "FAIL the test could not be written to standard output\n")
    e2e_case(cut_in_only_chunk   ARGS 1000 0 1 0 1 0 0 9 STDOUT_LIMIT 1024 EXIT 3 STDERR "${cut}"
        STDOUT_SHA256 6850ef19e1e1b97c133678b59de8b07429433065076be60d0b17047b28eb203b)
    # A chunk longer than the stream's buffer, cut within its first buffer's
    # worth: the failure shows in the stream's error flag, not in the flush.
    e2e_case(cut_past_the_buffer ARGS 3000 0 1 0 1 0 0 9 STDOUT_LIMIT 1024 EXIT 3 STDERR "${cut}"
        STDOUT_SHA256 aeedefb249e798068a8001c587a30101bde9d122d231cc6ce349f1a8763719ba)
    e2e_case(cut_in_first_chunk  ARGS 100000 0 1 0 1 0 0 9 STDOUT_LIMIT 5000 EXIT 3 STDERR "${cut}"
        STDOUT_SHA256 728501c29d7f91394e930a13a270c1a83a876e30cbfc9d17e05a474309a4a6d5)
    e2e_case(cut_in_middle_chunk ARGS 100000 0 1 0 1 0 0 9 STDOUT_LIMIT 100000 EXIT 3 STDERR "${cut}"
        STDOUT_SHA256 8346d08987b4beef5c326bfe2e8e36a64f17ac14e85154744e55f208a674d2de)
    e2e_case(cut_in_last_chunk   ARGS 100000 0 1 0 1 0 0 9 STDOUT_LIMIT 199000 EXIT 3 STDERR "${cut}"
        STDOUT_SHA256 3a9e35475192fc2c0af0fa27c27a0da4a18aac6a7073c6d15f887c44b52603cd)
endif()
if(EXISTS /bin/sh)
    e2e_case(closed_stdout  ARGS 5 0 3 0 2 0 0 9        EXIT 3 STDOUT_CLOSED
        STDERR "FAIL the test could not be written to standard output\n")
    e2e_case(version_closed_stdout ARGS --version        EXIT 3 STDOUT_CLOSED
        STDERR "FAIL the version could not be written to standard output\n")
    e2e_case(help_closed_stdout ARGS --help             EXIT 3 STDOUT_CLOSED
        STDERR "FAIL the usage could not be written to standard output\n")
    # Standard input is never read, and a missing one changes nothing.
    e2e_case(closed_stdin   ARGS 5 0 3 0 2 0 0 9        STDIN_CLOSED STDOUT "5 3 2\n9 8 1 6 5\n")
endif()

# Hostile arguments. Linux passes at most 131071 bytes in one argument, and a
# Windows command line holds at most 32767 characters, converted to the ANSI
# code page, so the longest and the non-ASCII words run on the other targets.
set(every_byte "")
foreach(code RANGE 1 255)
    string(ASCII ${code} byte)
    string(APPEND every_byte "${byte}")
endforeach()
string(REPEAT "1" 131071 longest)
string(REPEAT "x" 131071 longest_word)
set(many_words "")
foreach(i RANGE 1 10000)
    list(APPEND many_words w)
endforeach()
string(REPEAT "0" 39 zeros)

# An echoed argument is one line of printable ASCII: nothing in it can act on a
# terminal, start a second line or be read as a second failure.
# (The word's last "]" closes the escape's "[": CMake does not split a list
# between unbalanced brackets.)
e2e_case(echo_escape_and_newline ARGS "99999999999${ESC}[2J\nFAIL fake]" 0 3 0 2 0 0 9 EXIT 3
    STDERR "FAIL argument 1 (nBase) is outside the signed 32-bit range: \"99999999999\\x1B[2J\\x0AFAIL fake]\"\n")
e2e_case(echo_return_and_bell ARGS 5 "-99999999999\r${BEL}ok" 3 0 2 0 0 9 EXIT 3
    STDERR "FAIL argument 2 (nSpread) is outside the signed 32-bit range: \"-99999999999\\x0D\\x07ok\"\n")
e2e_case(echo_backslash_and_quote ARGS 5 0 3 0 2 0 0 "9999999999\\\"x" EXIT 3
    STDERR "FAIL argument 8 (valueHigh) is outside the signed 32-bit range: \"9999999999\\\\\\\"x\"\n")
e2e_case(forty_digits       ARGS 1234567890123456789012345678901234567890 0 3 0 2 0 0 9 EXIT 3
    STDERR "FAIL argument 1 (nBase) is outside the signed 32-bit range: \"1234567890123456789012345678901234567890\"\n")
# Just past where reading saturates: none may wrap into the range.
e2e_case(ten_times_2_to_31  ARGS -21474836480 0 3 0 2 0 0 9 EXIT 3
    STDERR "FAIL argument 1 (nBase) is outside the signed 32-bit range: \"-21474836480\"\n")
e2e_case(two_to_64_plus_5   ARGS 18446744073709551621 0 3 0 2 0 0 9 EXIT 3
    STDERR "FAIL argument 1 (nBase) is outside the signed 32-bit range: \"18446744073709551621\"\n")
e2e_case(forty_digit_five   ARGS ${zeros}5 0 3 0 2 0 0 9 STDOUT "5 3 2\n7 5 2 6 7\n")
e2e_case(signs_alone        ARGS 5 + 3 - 2 + 0 9        STDOUT "5 3 2\n9 5 6 5 9\n")
e2e_case(empty_words        ARGS 5 "" 3 "" 2 "" 0 9 ""  STDOUT "5 3 2\n6 6 6 6 5\n")
e2e_case(ten_thousand_words ARGS 5 0 3 0 2 0 0 9 ${many_words} STDOUT "5 3 2\n5 3 4 5 6\n")
if(NOT E2E_WINDOWS)
    # Twenty values of 30 bits each: any byte that reaches the seed changed
    # changes the output.
    e2e_case(every_byte     ARGS "20${every_byte}" 0 3 0 2 0 "\t\n${VT}${FF}\r 0" "1000000000${every_byte}"
        "${every_byte}"
        STDOUT "20 3 2\n705589685 400516366 507367059 175678199 458799980 682399333 113511325 478615103 185146224 579406868 20791142 767791494 513451709 464797918 220856104 944492416 93497091 979550486 431505210 540352555\n")
    string(SUBSTRING "${longest}" 0 40 forty_ones)
    e2e_case(longest_number ARGS ${longest} 0 3 0 2 0 0 9 EXIT 3
        STDERR "FAIL argument 1 (nBase) is outside the signed 32-bit range: \"${forty_ones}\"... (131071 bytes)\n")
    string(ASCII 195 169 255 high_bytes)  # "é" in UTF-8, then a byte no text holds
    e2e_case(echo_high_bytes ARGS 5 0 3 0 2 0 0 "99999999999${high_bytes}" EXIT 3
        STDERR "FAIL argument 8 (valueHigh) is outside the signed 32-bit range: \"99999999999\\xC3\\xA9\\xFF\"\n")
    e2e_case(megabyte_of_words ARGS 5 0 3 0 2 0 0 9 ${longest_word} ${longest_word} ${longest_word}
        ${longest_word} ${longest_word} ${longest_word} ${longest_word} ${longest_word}
        STDOUT "5 3 2\n8 2 8 8 9\n")
endif()
