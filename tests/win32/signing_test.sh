#!/usr/bin/env bash
# signing_test.sh CHECKOUT UNSIGNED_EXE: the Windows program built from CHECKOUT as `make windows`
# builds it for a release manager with a code-signing certificate (here a throwaway self-signed
# one, whose password holds blanks and a shell's characters): the program file and the MSI carry
# signatures that osslsigncode verifies against that certificate, the MSI and the zip hold the
# signed program, and the checksums are those of the signed files. UNSIGNED_EXE, from a build
# given no certificate, carries none.
set -euo pipefail
checkout=$1
unsigned=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/session.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# verify FILE: osslsigncode's verdict on FILE's signature, against the test's certificate.
verify() { timeout 60 osslsigncode verify -CAfile "$work/cert.pem" -in "$1" >"$work/verify.log" 2>&1; }

verify "$unsigned" && fail "a build given no certificate signed $unsigned"

printf '%s' 'pass word $(true) "x"' >"$work/password"
timeout 60 openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Koyomimaru test signer" \
    -addext extendedKeyUsage=codeSigning -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null ||
    fail "no test certificate"
timeout 60 openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" \
    -passout "file:$work/password" -out "$work/cert.p12" || fail "no PKCS#12 file"

build=$work/build
(cd "$checkout" && timeout 900 cmake --preset windows -B "$build" \
    -DKOYOMIMARU_SIGN_PKCS12="$work/cert.p12" -DKOYOMIMARU_SIGN_PASSWORD_FILE="$work/password" &&
    timeout 900 cmake --build "$build") >"$work/build.log" 2>&1 || fail "build: $(tail -20 "$work/build.log")"

dist=$build/dist
msi=$(echo "$dist"/*.msi) zip=$(echo "$dist"/*.zip)
for file in "$dist/koyomimaru.exe" "$msi"; do
    verify "$file" || fail "$file: $(cat "$work/verify.log")"
    grep -q '暦丸' "$work/verify.log" || fail "$file is not described as the product: $(cat "$work/verify.log")"
done

# A byte changed after signing breaks the signature: the verification checks the contents.
cp "$dist/koyomimaru.exe" "$work/changed.exe"
printf 'X' | dd of="$work/changed.exe" bs=1 seek=1024 conv=notrunc status=none
verify "$work/changed.exe" && fail "a changed program file still verifies"

timeout 60 msiextract -C "$work/msi" "$msi" >/dev/null
cmp "$(find "$work/msi" -name koyomimaru.exe)" "$dist/koyomimaru.exe" ||
    fail "the MSI holds another program file than the signed one"
unzip -p "$zip" koyomimaru.exe | cmp - "$dist/koyomimaru.exe" ||
    fail "the zip holds another program file than the signed one"
(cd "$dist" && sha256sum --quiet -c SHA256SUMS) || fail "the checksums are not the signed files'"
echo "signing: the program file and the MSI are signed and verify; the MSI and the zip hold the signed program"
