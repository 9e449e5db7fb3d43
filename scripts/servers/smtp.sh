# Sourced by scripts/test: SMTP listeners on 127.0.0.1 for the mail tests (aiosmtpd run by
# Debian's own interpreter, which has the module; the python3 first on PATH may not).
# Exports VEXA_SMTP_PLAIN_PORT, VEXA_SMTP_STARTTLS_PORT, VEXA_SMTP_TLS_PORT,
# VEXA_SMTP_SELFSIGNED_PORT, VEXA_SMTP_CA_FILE, VEXA_SMTP_USER, VEXA_SMTP_PASSWORD and
# VEXA_SMTP_SPOOL (the folder of each listener's messages and AUTH log).
smtp_dir="$VEXA_TEST_RUN_DIR/smtp"
mkdir -p "$smtp_dir/spool" "$smtp_dir/certs"
smtp_certs="$smtp_dir/certs"
smtp_root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Vexa Test CA" \
       -keyout "$smtp_certs/ca.key" -out "$smtp_certs/ca.pem" \
       -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
       >"$smtp_dir/openssl.log" 2>&1 &&
   openssl req -newkey rsa:2048 -nodes -subj "/CN=127.0.0.1" \
       -keyout "$smtp_certs/server.key" -out "$smtp_certs/server.csr" >>"$smtp_dir/openssl.log" 2>&1 &&
   printf 'subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' >"$smtp_certs/server.ext" &&
   openssl x509 -req -in "$smtp_certs/server.csr" -CA "$smtp_certs/ca.pem" -CAkey "$smtp_certs/ca.key" \
       -CAcreateserial -days 2 -extfile "$smtp_certs/server.ext" -out "$smtp_certs/server.pem" \
       >>"$smtp_dir/openssl.log" 2>&1 &&
   openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=127.0.0.1" \
       -addext "subjectAltName=IP:127.0.0.1" \
       -keyout "$smtp_certs/self.key" -out "$smtp_certs/self.pem" >>"$smtp_dir/openssl.log" 2>&1; then
  VEXA_SMTP_USER=vexa-mail
  VEXA_SMTP_PASSWORD="mail-$RANDOM$RANDOM"
  /usr/bin/python3 "$smtp_root/smtp-listeners.py" "$smtp_dir/spool" "$smtp_certs/server.pem" "$smtp_certs/server.key" \
    "$smtp_certs/self.pem" "$smtp_certs/self.key" "$VEXA_SMTP_USER" "$VEXA_SMTP_PASSWORD" \
    >"$smtp_dir/server.log" 2>&1 &
  smtp_pid=$!
  stop_commands+=("kill $smtp_pid 2>/dev/null; wait $smtp_pid 2>/dev/null")
  for _ in $(seq 1 100); do
    [ -e "$smtp_dir/spool/ports" ] && break
    sleep 0.1
  done
  if [ -e "$smtp_dir/spool/ports" ]; then
    while read -r smtp_name smtp_port; do
      case "$smtp_name" in
        plain) export VEXA_SMTP_PLAIN_PORT="$smtp_port" ;;
        starttls) export VEXA_SMTP_STARTTLS_PORT="$smtp_port" ;;
        tls) export VEXA_SMTP_TLS_PORT="$smtp_port" ;;
        selfsigned) export VEXA_SMTP_SELFSIGNED_PORT="$smtp_port" ;;
      esac
    done <"$smtp_dir/spool/ports"
    export VEXA_SMTP_CA_FILE="$smtp_certs/ca.pem" VEXA_SMTP_USER VEXA_SMTP_PASSWORD VEXA_SMTP_SPOOL="$smtp_dir/spool"
  else
    echo "scripts/test: the SMTP test server did not start; see $smtp_dir/server.log" >&2
  fi
else
  echo "scripts/test: the SMTP test certificates could not be made; see $smtp_dir/openssl.log" >&2
fi
