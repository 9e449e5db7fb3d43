# Sourced by scripts/test: a private MariaDB server on 127.0.0.1 for the ODBC tests and the
# record suite's MariaDB run. Its data is thrown away after the run, so it does not sync to
# disk (each test makes and drops a database with its tables); the test of a killed
# server starts a server of its own with the durable defaults.
# Exports VEXA_MARIADB_PORT, VEXA_MARIADB_SOCKET, VEXA_MARIADB_USER, VEXA_MARIADB_PASSWORD.
# Its files live in memory where the machine has a tmpfs: the server syncs its data
# dictionary on every CREATE TABLE, which on a disk makes a schema of many tables take
# seconds.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  mariadb_dir=$(mktemp -d /dev/shm/vexa-mariadb.XXXXXX)
  stop_commands+=("rm -rf '$mariadb_dir'")
else
  mariadb_dir="$VEXA_TEST_RUN_DIR/mariadb"
fi
mkdir -p "$mariadb_dir/data"
mariadb_user_opt=()
[ "$(id -u)" -eq 0 ] && mariadb_user_opt=(--user=root)
if mariadb-install-db --no-defaults "${mariadb_user_opt[@]}" --datadir="$mariadb_dir/data" \
     --auth-root-authentication-method=normal --skip-test-db >"$mariadb_dir/install.log" 2>&1; then
  VEXA_MARIADB_PORT=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()')
  VEXA_MARIADB_SOCKET="$mariadb_dir/mysqld.sock"
  # Started again on the same data folder and port by mariadb_restart_if_crashed.
  mariadb_start() {
    /usr/sbin/mariadbd --no-defaults "${mariadb_user_opt[@]}" --datadir="$mariadb_dir/data" \
      --bind-address=127.0.0.1 --port="$VEXA_MARIADB_PORT" --socket="$VEXA_MARIADB_SOCKET" \
      --pid-file="$mariadb_dir/mysqld.pid" --skip-name-resolve --innodb-buffer-pool-size=64M \
      --innodb-flush-log-at-trx-commit=2 --innodb-doublewrite=0 --innodb-file-per-table=0 \
      --innodb-flush-method=nosync \
      --log-error="$mariadb_dir/error.log" >/dev/null 2>&1 &
    mariadb_pid=$!
    for _ in $(seq 1 100); do
      mariadb --no-defaults --socket="$VEXA_MARIADB_SOCKET" -uroot -e 'SELECT 1' >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    return 1
  }
  # The server of this Debian release sometimes dies of a segfault of its own while one
  # connection reads INFORMATION_SCHEMA and others drop their test databases. True when it
  # had died and runs again; the tests that failed meanwhile are then worth a second run.
  mariadb_restart_if_crashed() {
    kill -0 "$mariadb_pid" 2>/dev/null && return 1
    echo "scripts/test: the MariaDB test server stopped during the run; the end of its log:" >&2
    tail -n 40 "$mariadb_dir/error.log" >&2
    mariadb_start
  }
  mariadb_start || true
  stop_commands+=('kill $mariadb_pid 2>/dev/null; wait $mariadb_pid 2>/dev/null')
  VEXA_MARIADB_PASSWORD="vexa-test-$RANDOM$RANDOM"
  if mariadb --no-defaults --socket="$VEXA_MARIADB_SOCKET" -uroot -e \
      "CREATE USER 'vexa'@'127.0.0.1' IDENTIFIED BY '$VEXA_MARIADB_PASSWORD'; GRANT ALL ON *.* TO 'vexa'@'127.0.0.1' WITH GRANT OPTION;" \
      >>"$mariadb_dir/install.log" 2>&1; then
    export VEXA_MARIADB_PORT VEXA_MARIADB_SOCKET VEXA_MARIADB_PASSWORD
    export VEXA_MARIADB_USER=vexa
  else
    echo "scripts/test: the MariaDB test server did not start; see $mariadb_dir/error.log" >&2
  fi
else
  echo "scripts/test: mariadb-install-db failed; see $mariadb_dir/install.log" >&2
fi
