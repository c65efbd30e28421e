#!/bin/sh
# A program under test made wrong in one way, for the negative controls:
# runs KIT_PROGRAM with the words it is given and spoils what it writes as
# KIT_FAULT says. Each check of the end-to-end scripts must fail on it.
#
#   value_off       the last line's first number plus one
#   answer_swapped  Yes for No and No for Yes
#   crlf            every line ends in CR LF
#   exit_0          the exit code is 0, whatever the program returned
#   message_changed "positive" reads "negative" on standard error
#   first_line_only standard error keeps its first line alone
set -u
case $KIT_FAULT in
value_off)
    "$KIT_PROGRAM" "$@" | awk '{ if (NR > 1) print last; last = $0 } END { $0 = last; $1 = $1 + 1; print }' ;;
answer_swapped)
    "$KIT_PROGRAM" "$@" | sed 's/^Yes$/N/; s/^No$/Yes/; s/^N$/No/' ;;
crlf)
    "$KIT_PROGRAM" "$@" | awk '{ printf "%s\r\n", $0 }' ;;
exit_0)
    "$KIT_PROGRAM" "$@"
    exit 0 ;;
message_changed | first_line_only)
    error=$(mktemp)
    status=0
    "$KIT_PROGRAM" "$@" 2>"$error" || status=$?
    if [ "$KIT_FAULT" = message_changed ]; then
        sed 's/positive/negative/' "$error" >&2
    else
        head -n 1 "$error" >&2
    fi
    rm -f "$error"
    exit "$status" ;;
*)
    echo "wrong_program.sh: no fault ${KIT_FAULT}" >&2
    exit 2 ;;
esac
