"""A stand-in of the card service for the tests: HTTPS on 127.0.0.1, two ports (the
production and the test host). Every request is recorded as one JSON file in the records
folder (port, method, path, query, body, content type). The answer is chosen by the
amount: see SCENARIOS. A void is approved only for a transaction id this server issued.

usage: gateway-server.py RECORDS_FOLDER CERT KEY
Writes "production PORT" and "test PORT" lines to RECORDS_FOLDER/ports once listening."""
import itertools
import json
import os
import ssl
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

records, cert, key = sys.argv[1], sys.argv[2], sys.argv[3]
counter = itertools.count(1)
issued = set()
lock = threading.Lock()


def reply(code, reason, auth="", trans=""):
    fields = [code, "1", "1", reason, auth, "Y", trans] + [""] * 6 + ["field13", "field14"]
    fields += [""] * 20
    return "|".join(fields)


# Amount (as sent, whole units) -> what the service does; every other amount is approved.
SCENARIOS = {
    902: ("reply", lambda n: reply("2", "This transaction has been declined.", "", "D%d" % n)),
    903: ("reply", lambda n: reply("3", "The credit card number is invalid.")),
    904: ("reply", lambda n: reply("4", "The transaction is being held for review.", "H%d" % n, "H%d" % n)),
    905: ("reply", lambda n: "1|1|1|Short"),
    906: ("status", 500),
    907: ("slow", 4),
    908: ("close", None),
    909: ("reply", lambda n: reply("AB", "Letters.")),
    910: ("reply", lambda n: reply("0", "Zero.")),
    911: ("reply", lambda n: reply("", "Empty.")),
    914: ("huge", None),
    913: ("status", 302),
    915: ("reply", lambda n: ""),
}


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def record(self, body):
        parsed = urllib.parse.urlsplit(self.path)
        entry = {
            "port": self.server.server_address[1],
            "method": self.command,
            "path": parsed.path,
            "query": parsed.query,
            "body": body,
            "contentType": self.headers.get("Content-Type", ""),
        }
        n = next(counter)
        name = os.path.join(records, "%08d-%d.json" % (n, os.getpid()))
        with open(name + ".part", "w") as out:
            json.dump(entry, out)
        os.rename(name + ".part", name)
        return n

    def send_text(self, status, text, extra=None):
        data = text.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(data)))
        for k, v in (extra or {}).items():
            self.send_header(k, v)
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        self.record("")
        self.send_text(405, "POST only")

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0") or 0)
        body = self.rfile.read(length).decode("utf-8", "replace")
        n = self.record(body)
        form = dict(urllib.parse.parse_qsl(body, keep_blank_values=True))
        kind = form.get("x_type", "").upper()
        if kind == "VOID":
            trans = form.get("x_trans_id", "")
            with lock:
                known = trans in issued
            if known:
                self.send_text(200, reply("1", "This transaction has been approved.", "", trans))
            else:
                self.send_text(200, reply("3", "A valid referenced transaction ID is required.", "", trans))
            return
        try:
            units = int(float(form.get("x_amount", "0") or "0"))
        except ValueError:
            units = 0
        action, arg = SCENARIOS.get(units, ("approve", None))
        if action == "approve":
            trans = "T%d" % (1000 + n)
            with lock:
                issued.add(trans)
            self.send_text(200, reply("1", "This transaction has been approved.", "A%d" % n, trans))
        elif action == "reply":
            self.send_text(200, arg(n))
        elif action == "status":
            self.send_text(arg, reply("1", "Approved but with a bad status.", "X", "X"),
                           {"Location": "https://127.0.0.1:1/elsewhere"} if arg == 302 else None)
        elif action == "slow":
            time.sleep(arg)
            self.send_text(200, reply("1", "Too late.", "S", "S"))
        elif action == "close":
            self.close_connection = True
            self.connection.shutdown(2)
        elif action == "huge":
            self.send_text(200, reply("1", "x" * (70 * 1024), "BIG", "BIG"))


def serve(role, context):
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.socket = context.wrap_socket(server.socket, server_side=True)
    return role, server


context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
servers = [serve("production", context), serve("test", context)]
for _, s in servers:
    threading.Thread(target=s.serve_forever, daemon=True).start()
with open(os.path.join(records, "ports.part"), "w") as out:
    for role, s in servers:
        out.write("%s %d\n" % (role, s.server_address[1]))
os.rename(os.path.join(records, "ports.part"), os.path.join(records, "ports"))
threading.Event().wait()
