#!/bin/sh
# make-picture.sh RSVG-CONVERT CONVERT SOURCE.svg OUTPUT (.gif or .ico): the drawing at 32x32.
set -eu
rsvg=$1
convert=$2
source=$3
output=$4
work="$output.tmp.png"
"$rsvg" -w 32 -h 32 -o "$work" "$source"
"$convert" "$work" "$output"
rm -f "$work"
