#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests share, once: Wine's own folders and
# registry, without the .NET and web runtimes it would offer to download.
# usage: prefix_test.sh WINEPREFIX
source "$(dirname "$0")/lib.sh"
prefix=$1

[ -e "$prefix/system.reg" ] && { echo "PASS: the Wine prefix is there"; exit 0; }
start_x 24
export WINEPREFIX=$prefix.new WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
rm -rf "$WINEPREFIX"
"$WINESERVER" -f -p >"$work/wineserver.log" 2>&1 &
wineserver_pid=$!
timeout -k 5 170 "$WINE" wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot failed: $(cat "$work/wineboot.log")"
stop_wine
[ -e "$WINEPREFIX/system.reg" ] || fail "wineboot made no registry: $(cat "$work/wineboot.log")"
# In place only when whole, so that a test never meets a half-made prefix.
mv "$WINEPREFIX" "$prefix"
echo "PASS: the Wine prefix is made"
