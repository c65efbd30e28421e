# Rows for the negative controls, run against the real seqgen: the first
# holds, the two after it pin a hash that no output has (a stale expectation).
e2e_case(matches        ARGS 5 0 3 0 2 0 0 9 STDOUT_MATCHES "^5 3 2\n9 8 1 6 5\n$")
e2e_case(stale_hash     ARGS 5 0 3 0 2 0 0 9
    STDOUT_SHA256 0000000000000000000000000000000000000000000000000000000000000000)
e2e_case(stale_cut_hash ARGS 5 0 3 0 2 0 0 9 STDOUT_LIMIT 10 EXIT 3
    STDERR "FAIL the test could not be written to standard output\n"
    STDOUT_SHA256 0000000000000000000000000000000000000000000000000000000000000000)
