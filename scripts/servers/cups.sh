# Sourced by scripts/test: a private cupsd on 127.0.0.1 with one queue that writes the
# PDFs it prints into a file of the run folder.
# Exports CUPS_SERVER (libcups and the lp tools follow it), VEXA_CUPS_QUEUE and
# VEXA_CUPS_OUTPUT (the folder holding printed.pdf).
cups_dir="$VEXA_TEST_RUN_DIR/cups"
mkdir -p "$cups_dir/spool/tmp" "$cups_dir/state" "$cups_dir/cache" "$cups_dir/log" "$cups_dir/out" "$cups_dir/ppd"
cups_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()')
cat > "$cups_dir/cupsd.conf" <<CONF
Listen 127.0.0.1:$cups_port
Browsing No
WebInterface No
DefaultAuthType None
LogLevel warn
<Location />
  Order allow,deny
  Allow 127.0.0.1
</Location>
<Location /admin>
  Order allow,deny
  Allow 127.0.0.1
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow 127.0.0.1
  </Limit>
</Policy>
CONF
cat > "$cups_dir/cups-files.conf" <<CONF
ServerRoot $cups_dir
RequestRoot $cups_dir/spool
TempDir $cups_dir/spool/tmp
StateDir $cups_dir/state
CacheDir $cups_dir/cache
AccessLog $cups_dir/log/access_log
ErrorLog $cups_dir/log/error_log
PageLog $cups_dir/log/page_log
FileDevice Yes
CONF
chmod 0700 "$cups_dir/spool/tmp"
# Run as root, cupsd runs its filters as the user "lp": they must reach the queue's PPD
# and the output folder through the run folder (passing through only, no listing).
if [ "$(id -u)" -eq 0 ]; then
  chmod o+x "$VEXA_TEST_RUN_DIR" "$cups_dir"
  chmod 0777 "$cups_dir/out"
fi
if [ -x /usr/sbin/cupsd ]; then
  /usr/sbin/cupsd -f -c "$cups_dir/cupsd.conf" -s "$cups_dir/cups-files.conf" >"$cups_dir/log/cupsd.out" 2>&1 &
  cups_pid=$!
  stop_commands+=("kill $cups_pid 2>/dev/null; wait $cups_pid 2>/dev/null")
  export CUPS_SERVER="127.0.0.1:$cups_port"
  cups_ready=0
  for _ in $(seq 1 100); do
    if lpstat -r 2>/dev/null | grep -q "scheduler is running"; then cups_ready=1; break; fi
    sleep 0.1
  done
  if [ "$cups_ready" -eq 1 ] &&
     lpadmin -p VexaTestPrinter -E -v "file://$cups_dir/out/printed.pdf" \
       -m lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd -o pdftops-renderer-default=pdftops \
       >"$cups_dir/log/lpadmin.out" 2>&1; then
    export VEXA_CUPS_QUEUE=VexaTestPrinter VEXA_CUPS_OUTPUT="$cups_dir/out"
  else
    echo "scripts/test: the CUPS test server did not start; see $cups_dir/log" >&2
  fi
else
  echo "scripts/test: cupsd is not installed" >&2
fi
