#!/usr/bin/env bash
# sign.sh FILE PKCS12 PASSWORD_FILE [TIMESTAMP_URL]: signs FILE, the program file or the
# installer, in place (Authenticode, SHA-256, described as the product) with the certificate and
# key in PKCS12, whose password PASSWORD_FILE holds, so that it never stands on a command line;
# with a timestamp from the RFC 3161 server at TIMESTAMP_URL only where one is named, since the
# build must not reach the network otherwise.
set -euo pipefail
file=$1 pkcs12=$2 password=$3 timestamp=${4:-}
arguments=(sign -pkcs12 "$pkcs12" -readpass "$password" -h sha256 -n 暦丸)
[ -n "$timestamp" ] && arguments+=(-ts "$timestamp")
rm -f "$file.signed"
if ! timeout 120 osslsigncode "${arguments[@]}" -in "$file" -out "$file.signed" >"$file.log" 2>&1; then
    cat "$file.log" >&2
    rm -f "$file.signed" "$file.log"
    echo "could not sign $file" >&2
    exit 1
fi
rm -f "$file.log"
mv "$file.signed" "$file"
