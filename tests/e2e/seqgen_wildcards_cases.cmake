# Words with wildcards, run in a folder of files that they match: the seed
# comes from the words as typed, also where the C runtime would expand them
# before main (seqgen_expanding_runtime, on Windows).
set(folder fixtures/wildcards)  # apple.txt and banana.txt
e2e_case(star               ARGS 5 0 3 0 2 0 0 9 *.txt  WORKING_DIRECTORY ${folder} STDOUT "5 3 2\n9 8 8 0 6\n")
e2e_case(question_and_star  ARGS 5 0 3 0 2 0 0 9 ?pple.txt * WORKING_DIRECTORY ${folder}
                            STDOUT "5 3 2\n6 1 4 2 6\n")
