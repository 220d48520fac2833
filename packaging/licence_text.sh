#!/bin/sh
# The licence a player's archive carries, written out from the Debian
# copyright file COPYRIGHT: its Copyright line, a blank line, and the text
# of its Expat licence, unindented, each line of a lone "." blank.
#   packaging/licence_text.sh COPYRIGHT > LICENSE.txt
set -eu
[ -r "$1" ] || { echo "licence_text.sh: cannot read $1" >&2; exit 1; }
awk '
/^Copyright: / { sub(/^Copyright: /, ""); print "Copyright " $0; print "" }
/^License: Expat$/ { text = ""; next }
{ line = $0; sub(/^ /, "", line); if (line == ".") line = ""; text = text line "\n" }
END { printf "%s", text }
' "$1"
