# Sourced by scripts/test and scripts/with-servers: starts every test server once (each
# scripts/servers/*.sh starts its server, exports the variables the tests read and registers
# its own stop command in stop_commands) and stops them all on exit, whatever the outcome.
stop_commands=()
stop_servers() {
  local i
  for ((i=${#stop_commands[@]}-1; i>=0; i--)); do eval "${stop_commands[$i]}" || true; done
}
trap stop_servers EXIT
export VEXA_TEST_RUN_DIR
VEXA_TEST_RUN_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vexa-test.XXXXXX")
stop_commands+=("rm -rf '$VEXA_TEST_RUN_DIR'")
for server in "$(dirname "${BASH_SOURCE[0]}")"/../servers/*.sh; do
  [ -e "$server" ] || continue
  # shellcheck source=/dev/null
  source "$server"
done
