# The run-time frame's failure paths, driven one at a time by failure_probe.
set(positive "FAIL random_t::next(long long n): n must be positive\n")
set(too_many_bits "FAIL random_t::nextBits(int bits): n must be less than 64\n")
set(negative_bits "FAIL random_t::nextBits(int bits): n must not be negative\n")
set(version "FAIL Random generator version is expected to be 0 or 1.\n")

e2e_case(next_zero         ARGS next-zero         EXIT 3 STDERR "${positive}")
e2e_case(next_minus_one    ARGS next-minus-one    EXIT 3 STDERR "${positive}")
e2e_case(next_int64_min    ARGS next-int64-min    EXIT 3 STDERR "${positive}")
e2e_case(bits_64           ARGS bits-64           EXIT 3 STDERR "${too_many_bits}")
e2e_case(bits_int_max      ARGS bits-int-max      EXIT 3 STDERR "${too_many_bits}")
e2e_case(bits_minus_one    ARGS bits-minus-one    EXIT 3 STDERR "${negative_bits}")
e2e_case(bits_int_min      ARGS bits-int-min      EXIT 3 STDERR "${negative_bits}")
e2e_case(message_empty     ARGS message-empty     EXIT 3 STDERR "FAIL \n")
# The shortest messages, formatted and not: none may be taken for an empty one.
e2e_case(message_one_character ARGS message-one-character EXIT 3 STDERR "FAIL x\n")
e2e_case(format_one_digit  ARGS format-one-digit  EXIT 3 STDERR "FAIL 7\n")
e2e_case(format_empty      ARGS format-empty      EXIT 3 STDERR "FAIL \n")
e2e_case(message_percent   ARGS message-percent   EXIT 3 STDERR "FAIL 100% %s %d %n\n")
# "FAIL ", the first 16777215 of 16777226 'x', "\n": cut at the format buffer's end.
e2e_case(message_too_long  ARGS message-too-long  EXIT 3
    STDERR_SHA256 588dd43ae9123a9afbc4e22e8702db5c8c0deddd43d199757aeb0054f123f338)
e2e_case(format_busy       ARGS format-busy       EXIT 3
    STDERR "FAIL FMT_TO_RESULT::__kit_format_buffer_usage_count != 0\n")
e2e_case(version_2         ARGS version-2         EXIT 3 STDERR "${version}")
e2e_case(version_minus_one ARGS version-minus-one EXIT 3 STDERR "${version}")
e2e_case(version_int_min   ARGS version-int-min   EXIT 3 STDERR "${version}")
