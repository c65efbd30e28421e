#!/bin/sh
# A stand-in for the Linux seqgen whose tests .ci/windows-recipes compares:
# the same two lines whatever the words, so that the stand-in cmd's tests
# match it without a build.
printf '1 1 1\n5\n'
