"""SMTP listeners on 127.0.0.1 for the mail tests, on aiosmtpd's Controller.

usage: smtp-listeners.py SPOOL_FOLDER CERT KEY SELF_SIGNED_CERT SELF_SIGNED_KEY USER PASSWORD

Listeners: plain, starttls (STARTTLS required, AUTH only after it), tls (implicit TLS)
and selfsigned (STARTTLS with a certificate no authority signed). Each message is written
to SPOOL_FOLDER/<listener>/<n>.eml; every AUTH attempt adds a line to
SPOOL_FOLDER/<listener>/auth.log. The ports go to SPOOL_FOLDER/ports once all listen.
"""
import os
import signal
import socket
import ssl
import sys
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

spool, cert, key, self_cert, self_key, user, password = sys.argv[1:8]


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Recorder:
    def __init__(self, name):
        self.folder = os.path.join(spool, name)
        os.makedirs(self.folder, exist_ok=True)
        self.count = 0
        self.lock = threading.Lock()

    async def handle_DATA(self, server, session, envelope):
        with self.lock:
            self.count += 1
            path = os.path.join(self.folder, "%d.eml" % self.count)
        header = "X-Test-Envelope-From: %s\r\nX-Test-Envelope-To: %s\r\nX-Test-Authenticated: %s\r\n" % (
            envelope.mail_from, ",".join(envelope.rcpt_tos), "yes" if session.authenticated else "no")
        with open(path + ".part", "wb") as f:
            f.write(header.encode())
            f.write(envelope.original_content or envelope.content)
        os.rename(path + ".part", path)
        return "250 Message accepted for delivery"


class Authenticator:
    def __init__(self, recorder):
        self.recorder = recorder

    def __call__(self, server, session, envelope, mechanism, auth_data):
        ok = isinstance(auth_data, LoginPassword) and auth_data.login.decode() == user and \
            auth_data.password.decode() == password
        with open(os.path.join(self.recorder.folder, "auth.log"), "a") as f:
            f.write("%s %s\n" % (mechanism, "accepted" if ok else "refused"))
        # handled=False: aiosmtpd then sends the 235 or 535 reply itself.
        return AuthResult(success=ok, handled=False)


def context(certificate, private_key):
    c = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    c.load_cert_chain(certificate, private_key)
    return c


class TlsController(Controller):
    """Implicit TLS: the readiness probe of the base class would speak plain text."""

    def _trigger_server(self):
        hostname = "127.0.0.1"
        with socket.create_connection((hostname, self.port), 1.0) as s:
            probe = ssl.create_default_context()
            probe.check_hostname = False
            probe.verify_mode = ssl.CERT_NONE
            with probe.wrap_socket(s) as t:
                t.recv(1024)


listeners = {}
controllers = []
for name in ("plain", "starttls", "tls", "selfsigned"):
    recorder = Recorder(name)
    port = free_port()
    options = dict(hostname="127.0.0.1", port=port, authenticator=Authenticator(recorder))
    if name == "starttls":
        options.update(tls_context=context(cert, key), require_starttls=True, auth_require_tls=True)
    elif name == "selfsigned":
        options.update(tls_context=context(self_cert, self_key), require_starttls=True, auth_require_tls=True)
    elif name == "tls":
        options.update(ssl_context=context(cert, key), auth_require_tls=False)
    controller = (TlsController if name == "tls" else Controller)(recorder, **options)
    controller.start()
    controllers.append(controller)
    listeners[name] = port

with open(os.path.join(spool, "ports.part"), "w") as f:
    for name, port in listeners.items():
        f.write("%s %d\n" % (name, port))
os.rename(os.path.join(spool, "ports.part"), os.path.join(spool, "ports"))

stop = threading.Event()
signal.signal(signal.SIGTERM, lambda *_: stop.set())
signal.signal(signal.SIGINT, lambda *_: stop.set())
stop.wait()
for controller in controllers:
    controller.stop()
