#!/bin/sh
# A launcher whose every other start fails before the program runs, as an
# emulator's start-up hiccup does: each case of a table then passes on its
# second run. Its state is the file KIT_FLAKY_STATE names.
state="${KIT_FLAKY_STATE:?KIT_FLAKY_STATE names the file of the state}"
if [ -e "$state" ]; then
    rm -f "$state"
    exec "$@"
fi
: >"$state"
exit 9
