# Cases for the time bound's own tests, run with PROGRAM set to cmake: the
# first never ends within any bound, and the table must stop there without
# running the second.
e2e_case(never_ends       ARGS -E sleep 3600)
e2e_case(never_reached    ARGS -E true)
