#!/bin/sh
# A launcher as wine under qemu-i386 behaves with a program that it cannot
# start: the same line on standard error, over and over, and no end.
while :; do
    echo "wine: Got unexpected trap -1" >&2
    sleep 1
done
