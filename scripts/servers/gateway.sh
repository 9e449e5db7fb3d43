# Sourced by scripts/test: an HTTPS stand-in of the card service on 127.0.0.1 (Debian's own
# interpreter with its ssl module), a self-signed certificate for 127.0.0.1 made here.
# Exports VEXA_GATEWAY_HOST (the production host, "127.0.0.1:port"), VEXA_GATEWAY_TEST_HOST,
# VEXA_GATEWAY_CA_FILE and VEXA_GATEWAY_REQUESTS (one JSON file per request received).
gateway_dir="$VEXA_TEST_RUN_DIR/gateway"
mkdir -p "$gateway_dir/requests"
gateway_root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=127.0.0.1" \
       -addext "subjectAltName=IP:127.0.0.1" \
       -keyout "$gateway_dir/server.key" -out "$gateway_dir/server.pem" >"$gateway_dir/openssl.log" 2>&1; then
  /usr/bin/python3 "$gateway_root/gateway-server.py" "$gateway_dir/requests" "$gateway_dir/server.pem" \
    "$gateway_dir/server.key" >"$gateway_dir/server.log" 2>&1 &
  gateway_pid=$!
  stop_commands+=("kill $gateway_pid 2>/dev/null; wait $gateway_pid 2>/dev/null")
  for _ in $(seq 1 100); do
    [ -e "$gateway_dir/requests/ports" ] && break
    sleep 0.1
  done
  if [ -e "$gateway_dir/requests/ports" ]; then
    while read -r gateway_role gateway_port; do
      case "$gateway_role" in
        production) export VEXA_GATEWAY_HOST="127.0.0.1:$gateway_port" ;;
        test) export VEXA_GATEWAY_TEST_HOST="127.0.0.1:$gateway_port" ;;
      esac
    done <"$gateway_dir/requests/ports"
    export VEXA_GATEWAY_CA_FILE="$gateway_dir/server.pem" VEXA_GATEWAY_REQUESTS="$gateway_dir/requests"
  else
    echo "scripts/test: the card service stand-in did not start; see $gateway_dir/server.log" >&2
  fi
else
  echo "scripts/test: the card service certificate could not be made; see $gateway_dir/openssl.log" >&2
fi
