# minpath end to end: standard input -> exact standard output and exit code.
string(ASCII 11 VT)  # CMake strings have no escapes for these two
string(ASCII 12 FF)
e2e_case(third_total_least   STDIN "3 2 3 1\n"  STDOUT "3\n")
e2e_case(first_total_least   STDIN "5 1 10 10\n" STDOUT "4\n")
e2e_case(equal_first_totals  STDIN "4 3 3 1\n"  STDOUT "5\n")
e2e_case(count_one           STDIN "1 5 7 2\n"  STDOUT "0\n")
e2e_case(count_two           STDIN "2 5 7 1\n"  STDOUT "5\n")
e2e_case(count_zero          STDIN "0 5 7 1\n"  STDOUT "-7\n")  # only R's multiplier is clamped

# Exact beyond 32 bits.
e2e_case(largest_costs       STDIN "3 2147483647 2147483647 2147483647" STDOUT "4294967294\n")
e2e_case(smallest_count      STDIN "-2147483648 2147483647 2147483647 0" STDOUT "-4611686018427387903\n")
e2e_case(smallest_costs      STDIN "2147483647 -2147483648 5 -2147483648" STDOUT "-4611686014132420608\n")
e2e_case(all_largest         STDIN "2147483647 2147483647 2147483647 2147483647" STDOUT "4611686011984936962\n")
e2e_case(all_smallest        STDIN "-2147483648 -2147483648 -2147483648 -2147483648" STDOUT "-2147483648\n")

# Layouts that read as the same four numbers.
e2e_case(mixed_whitespace    STDIN "\n\n \t3\r\n${VT}2${FF}\n\n3   \t1"   STDOUT "3\n")
e2e_case(signs_zeros_tail    STDIN "+3 +02 0003 1 and more text 9" STDOUT "3\n")
e2e_case(leading_zero_decimal STDIN "010 1 1 1\n" STDOUT "9\n")  # not octal 8, which gives 7

# Short or malformed input: the failed field and every later one count as 0.
e2e_case(empty_input         STDOUT "0\n")
e2e_case(later_fields_zero   STDIN "3 5 x -7\n" STDOUT "0\n")  # -7 read would give -7
e2e_case(short_input         STDIN "4 -2"       STDOUT "-6\n")
e2e_case(beyond_range_clamps STDIN "3 -99999999999 7 7" STDOUT "-4294967296\n")

if(EXISTS /dev/full)
    e2e_case(full_device     STDIN "3 2 3 1" EXIT 1 STDOUT_FILE /dev/full
        STDERR "minpath: the answer could not be written to standard output\n")
endif()

# Hostile input.
e2e_case(binary_input        STDIN_FILE fixtures/binary.bin STDOUT "0\n")
e2e_case(binary_after_fourth STDIN_FILE fixtures/numbers_then_binary.bin STDOUT "18\n")
set(spaces "")
if(CASE STREQUAL "whitespace_10mib")  # built only when this case runs
    string(REPEAT " \t\n\r${VT}${FF}  \n\n\t\t    " 655360 spaces)
endif()
e2e_case(whitespace_10mib    STDIN "${spaces}3 2 3 1" STDOUT "3\n")

# Under an address-space limit of 8 MiB, as judges set one.
if(E2E_ADDRESS_LIMITS)
    e2e_case(in_8_mib STDIN "3 2147483647 2147483647 2147483647" STDOUT "4294967294\n" ADDRESS_SPACE_LIMIT 8388608)
endif()
