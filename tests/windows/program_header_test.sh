#!/usr/bin/env bash
# The program file in the player's zip claims, in its header, a Windows no
# older than the newest of the functions it imports needs, so that an older
# Windows refuses it with its own message instead of failing inside: every
# imported function of the table below counts.
# usage: program_header_test.sh ZIP PROGRAM_HEADER
set -euo pipefail
zip=$1 program_header=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Functions Windows XP (5.2) lacks, and the version that brought them, as
# Microsoft's documentation gives each one's lowest supported client
# (written here, not read from the program): 6.0 Vista, 6.1 7, 6.2 8, 10.0 10.
NEWER_THAN_XP="
CreateWaitableTimerExW 6.0
CompareStringOrdinal 6.0
GetTickCount64 6.0
InitializeConditionVariable 6.0
SleepConditionVariableCS 6.0
WakeConditionVariable 6.0
WakeAllConditionVariable 6.0
InitializeSRWLock 6.0
AcquireSRWLockExclusive 6.0
GetFileInformationByHandleEx 6.0
SetFileInformationByHandle 6.0
CreateSymbolicLinkW 6.0
GetSystemTimePreciseAsFileTime 6.2
SetThreadDescription 10.0
"

unzip -p "$zip" '*/vasteron.exe' >"$work/vasteron.exe"
"$program_header" "$work/vasteron.exe" >"$work/header" || fail "the zip's vasteron.exe is no 64-bit Windows program"
read -r _ os _ subsystem <"$work/header"

# Versions compare as numbers, major first.
newer() { awk -v a="$1" -v b="$2" 'BEGIN { split(a, x, "."); split(b, y, "."); exit !(x[1] > y[1] || (x[1] == y[1] && x[2] > y[2])) }'; }
needed=5.2 because="nothing newer than Windows XP"
while read -r function version; do
  [ -n "$function" ] || continue
  if awk -v f="$function" '$2 == f { found = 1 } END { exit !found }' "$work/header" && newer "$version" "$needed"; then
    needed=$version because=$function
  fi
done <<<"$NEWER_THAN_XP"
newer "$needed" "$subsystem" && fail "the header claims Windows $subsystem, but $because needs $needed"
[ "$subsystem" = "$needed" ] || fail "the header claims Windows $subsystem, newer than the $needed that $because needs"
[ "$os" = "$subsystem" ] || fail "the header claims Windows $os for the system but $subsystem for the subsystem"
echo "PASS: the program file claims Windows $subsystem, which $because needs"
