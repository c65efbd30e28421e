# yesno end to end: standard input -> exact standard output and exit code.
string(ASCII 11 VT)  # CMake strings have no escapes for these two
string(ASCII 12 FF)
e2e_case(both_tests_pass     STDIN "10 3 2 5\n" STDOUT "Yes\n")
e2e_case(first_test_decides  STDIN "10 7 0 2\n" STDOUT "No\n")
e2e_case(first_test_equality STDIN "10 6 0 2\n" STDOUT "Yes\n")
e2e_case(second_equality     STDIN "10 6 8 2\n" STDOUT "No\n")
e2e_case(all_zero            STDIN "0 0 0 0\n"  STDOUT "No\n")
e2e_case(one_then_zeros      STDIN "1 0 0 0\n"  STDOUT "Yes\n")

# Exact beyond 32 bits, where wrapped arithmetic answers the other way.
e2e_case(difference_past_max STDIN "2147483647 0 5 -1" STDOUT "Yes\n")
e2e_case(first_past_max      STDIN "2147483647 2147483647 -2147483648 2147483647" STDOUT "No\n")
e2e_case(smallest_operands   STDIN "2147483647 -2147483648 -2147483648 -2147483648" STDOUT "Yes\n")
e2e_case(mixed_extremes      STDIN "-2147483648 2147483647 -2147483648 2147483647" STDOUT "No\n")

# Layouts that read as the same four numbers.
e2e_case(mixed_whitespace    STDIN "\n10\t\t3\r\n${VT}2${FF} 5\n" STDOUT "Yes\n")
e2e_case(signs_zeros_tail    STDIN "+10 +03 002 5 tail 0 0" STDOUT "Yes\n")
e2e_case(leading_zero_decimal STDIN "010 6 0 2" STDOUT "Yes\n")  # octal 8 would give No

# Short or malformed input: the failed field and every later one count as 0.
e2e_case(empty_input         STDOUT "No\n")
e2e_case(later_fields_zero   STDIN "1 x 5 5"   STDOUT "Yes\n")  # 1 0 5 5 would give No
e2e_case(short_input         STDIN "1"         STDOUT "Yes\n")
e2e_case(beyond_range_clamps STDIN "99999999999 0 100 2147483647" STDOUT "Yes\n")

if(EXISTS /dev/full)
    e2e_case(full_device     STDIN "10 3 2 5" EXIT 1 STDOUT_FILE /dev/full
        STDERR "yesno: the answer could not be written to standard output\n")
endif()

# Hostile input.
e2e_case(binary_input        STDIN_FILE fixtures/binary.bin STDOUT "No\n")
e2e_case(binary_after_fourth STDIN_FILE fixtures/numbers_then_binary.bin STDOUT "Yes\n")
set(spaces "")
if(CASE STREQUAL "whitespace_10mib")  # built only when this case runs
    string(REPEAT " \t\n\r${VT}${FF}  \n\n\t\t    " 655360 spaces)
endif()
e2e_case(whitespace_10mib    STDIN "${spaces}10 3 2 5" STDOUT "Yes\n")

# Under an address-space limit of 8 MiB, as judges set one.
if(E2E_ADDRESS_LIMITS)
    e2e_case(in_8_mib STDIN "2147483647 0 5 -1" STDOUT "Yes\n" ADDRESS_SPACE_LIMIT 8388608)
endif()
