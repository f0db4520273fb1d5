#!/usr/bin/python3
"""A local SMTP server for the mail client's tests (Debian's python3-aiosmtpd).

Listens on 127.0.0.1 on a free port and prints "PORT <n>" once it accepts.
Every command name it sees goes to <out>/events.log, one per line; every
accepted message goes to <out>/msg-<n>.eml as received (after the end-of-data
line and dot-unstuffing) and <out>/msg-<n>.json with what Python's e-mail
parser made of it. Modes:
  normal        STARTTLS offered and required before AUTH
  notls         no STARTTLS; AUTH would be accepted in the clear
  refuse-mail   MAIL FROM answered 550
  refuse-rcpt   RCPT TO answered 550
  refuse-data   the message answered 554 after the end of data
  never-greet   accepts connections ("CONNECT" in events.log) and stays silent
Scripted modes (no TLS, no aiosmtpd: replies a real server would not send):
  early-250     answers DATA with "354" and an unasked "250" in one write,
                then refuses the message with 554 after the end of data
  echo-login    echoes each AUTH LOGIN credential line in its reply, then 535
  dribble       sends its greeting as 30 "220-" lines, one every 0.2 s, then
                talks normally (AUTH LOGIN accepted, message accepted)
  slow-steps    talks normally, each reply 0.4 s after its command
  refuse-tls    offers STARTTLS and answers it "454 4.7.0 TLS not available"
  refuse-tls-5xx  offers STARTTLS and answers it "502 5.5.1 Not implemented"
  close-at-once   accepts a connection ("CONNECT") and closes it before greeting
  drop-in-message talks normally, closes the connection at the message's first line
  drop-at-end     takes the whole message ("MESSAGE"), then closes the connection
                  instead of answering its end
The process ends when its standard input closes (the test ends).
"""

import argparse
import asyncio
import email
import email.policy
import json
import os
import socket
import ssl
import sys
import threading

from aiosmtpd.smtp import SMTP, AuthResult


def parse_args():
    p = argparse.ArgumentParser()
    p.add_argument("--mode", default="normal")
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--user", default="")
    p.add_argument("--password-file", default="")
    p.add_argument("--out", required=True)
    return p.parse_args()


class Recorder:
    def __init__(self, out):
        self.out = out
        self.count = 0
        self.lock = threading.Lock()

    def event(self, name):
        with self.lock, open(os.path.join(self.out, "events.log"), "a") as f:
            f.write(name + "\n")

    def message(self, envelope):
        with self.lock:
            self.count += 1
            base = os.path.join(self.out, "msg-%d" % self.count)
        raw = envelope.original_content
        summary = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "parts": [],
            "defects": [],
        }
        msg = email.message_from_bytes(raw, policy=email.policy.default)
        summary["defects"] = [str(d) for d in msg.defects]
        summary["headers"] = {k: str(v) for k, v in msg.items()}
        for i, part in enumerate(msg.walk()):
            summary["defects"] += [str(d) for d in part.defects]
            if part.is_multipart():
                continue
            payload = part.get_payload(decode=True) or b""
            name = "%s.part%d" % (base, i)
            with open(name, "wb") as f:
                f.write(payload)
            summary["parts"].append({
                "content_type": part.get_content_type(),
                "charset": part.get_content_charset(),
                "filename": part.get_filename(),
                "encoding": part.get("Content-Transfer-Encoding"),
                "payload": name,
            })
        with open(base + ".json.tmp", "w") as f:
            json.dump(summary, f)
        # Written in one rename, so a reader never sees half a message.
        with open(base + ".eml", "wb") as f:
            f.write(raw)
        os.rename(base + ".json.tmp", base + ".json")


class Handler:
    def __init__(self, mode, recorder):
        self.mode = mode
        self.recorder = recorder

    async def handle_MAIL(self, server, session, envelope, address, options):
        if self.mode == "refuse-mail":
            return "550 5.7.1 Sender refused"
        envelope.mail_from = address
        envelope.mail_options.extend(options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, options):
        if self.mode == "refuse-rcpt":
            return "550 5.1.1 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if self.mode == "refuse-data":
            return "554 5.6.0 Message refused"
        self.recorder.message(envelope)
        return "250 Message accepted for delivery"


class RecordingSMTP(SMTP):
    """Notes every command before aiosmtpd handles it."""

    def __init__(self, recorder, *args, **kwargs):
        self._recorder = recorder
        super().__init__(*args, **kwargs)

    async def smtp_EHLO(self, arg):
        self._recorder.event("EHLO")
        return await super().smtp_EHLO(arg)

    async def smtp_STARTTLS(self, arg):
        self._recorder.event("STARTTLS")
        return await super().smtp_STARTTLS(arg)

    async def smtp_AUTH(self, arg):
        self._recorder.event("AUTH")
        return await super().smtp_AUTH(arg)

    async def smtp_MAIL(self, arg):
        self._recorder.event("MAIL")
        return await super().smtp_MAIL(arg)

    async def smtp_RCPT(self, arg):
        self._recorder.event("RCPT")
        return await super().smtp_RCPT(arg)

    async def smtp_DATA(self, arg):
        self._recorder.event("DATA")
        return await super().smtp_DATA(arg)

    async def smtp_QUIT(self, arg):
        self._recorder.event("QUIT")
        return await super().smtp_QUIT(arg)


class Scripted(asyncio.Protocol):
    """A line-by-line SMTP peer for the modes aiosmtpd cannot play."""

    def __init__(self, mode, recorder, loop):
        self.mode = mode
        self.recorder = recorder
        self.loop = loop
        self.buffer = b""
        self.state = "command"  # "user", "password", "data"
        self.data = []

    def connection_made(self, transport):
        self.transport = transport
        if self.mode == "close-at-once":
            self.recorder.event("CONNECT")
            self.transport.close()
        elif self.mode == "dribble":
            self.loop.create_task(self.dribble())
        else:
            self.reply(b"220 localhost scripted")

    async def dribble(self):
        for i in range(30):
            self.write(b"220-please wait %d\r\n" % i)
            await asyncio.sleep(0.2)
        self.write(b"220 localhost scripted\r\n")

    def reply(self, *lines):
        out = b"".join(line + b"\r\n" for line in lines)
        if self.mode == "slow-steps":
            self.loop.call_later(0.4, self.write, out)
        else:
            self.write(out)

    def write(self, out):
        if not self.transport.is_closing():
            self.transport.write(out)

    def data_received(self, data):
        self.buffer += data
        while b"\n" in self.buffer and not self.transport.is_closing():
            line, self.buffer = self.buffer.split(b"\n", 1)
            self.line(line.rstrip(b"\r"))

    def line(self, line):
        if self.state == "data":
            if line != b".":
                if self.mode == "drop-in-message":
                    self.transport.close()
                self.data.append(line)
                return
            self.state = "command"
            if self.mode == "drop-at-end":
                self.recorder.event("MESSAGE")
                self.transport.close()
            elif self.mode == "early-250":
                self.reply(b"554 5.6.0 Message refused")
            else:
                self.recorder.event("MESSAGE")
                self.reply(b"250 2.0.0 Message accepted")
            return
        if self.state == "user":
            self.state = "password"
            if self.mode == "echo-login":
                self.reply(b"334 UGFzc3dvcmQ6 (got " + line + b")")
            else:
                self.reply(b"334 UGFzc3dvcmQ6")
            return
        if self.state == "password":
            self.state = "command"
            if self.mode == "echo-login":
                self.recorder.event("AUTH-FAIL")
                self.reply(b"535 5.7.8 " + line + b" is not the password")
            else:
                self.recorder.event("AUTH-OK")
                self.reply(b"235 2.7.0 Authentication successful")
            return
        verb = line.split(b" ", 1)[0].upper().decode("ascii", "replace")
        self.recorder.event(verb)
        if verb == "EHLO":
            if self.mode in REFUSE_TLS:
                self.reply(b"250-localhost", b"250-STARTTLS", b"250 AUTH LOGIN")
            else:
                self.reply(b"250-localhost", b"250 AUTH LOGIN")
        elif verb == "STARTTLS" and self.mode in REFUSE_TLS:
            self.reply(REFUSE_TLS[self.mode])
        elif verb == "AUTH":
            self.state = "user"
            self.reply(b"334 VXNlcm5hbWU6")
        elif verb in ("MAIL", "RCPT"):
            self.reply(b"250 2.1.0 OK")
        elif verb == "DATA":
            self.state = "data"
            if self.mode == "early-250":
                self.write(b"354 Go ahead\r\n250 2.0.0 OK\r\n")
            else:
                self.reply(b"354 Go ahead")
        elif verb == "QUIT":
            self.write(b"221 2.0.0 Bye\r\n")
            self.transport.close()
        else:
            self.reply(b"500 5.5.2 What?")


REFUSE_TLS = {
    "refuse-tls": b"454 4.7.0 TLS not available",
    "refuse-tls-5xx": b"502 5.5.1 Not implemented",
}
SCRIPTED = ("early-250", "echo-login", "dribble", "slow-steps", "close-at-once", "drop-in-message",
            "drop-at-end") + tuple(REFUSE_TLS)


class Silent(asyncio.Protocol):
    def __init__(self, recorder):
        self.recorder = recorder

    def connection_made(self, transport):
        self.transport = transport  # keep it open, say nothing
        self.recorder.event("CONNECT")


def main():
    args = parse_args()
    recorder = Recorder(args.out)
    password = b""
    if args.password_file:
        with open(args.password_file, "rb") as f:
            password = f.read().strip()
    user = args.user.encode()

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = auth_data.login == user and auth_data.password == password
        recorder.event("AUTH-OK" if ok else "AUTH-FAIL")
        return AuthResult(success=ok, handled=False)

    tls = None
    if args.mode != "notls" and args.cert:
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(args.cert, args.key)

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    handler = Handler(args.mode, recorder)

    def factory():
        if args.mode == "never-greet":
            return Silent(recorder)
        if args.mode in SCRIPTED:
            return Scripted(args.mode, recorder, loop)
        return RecordingSMTP(
            recorder, handler,
            hostname="localhost",
            tls_context=tls,
            require_starttls=tls is not None,
            auth_require_tls=tls is not None,
            authenticator=authenticator,
            loop=loop)

    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    sock.bind(("127.0.0.1", 0))
    server = loop.run_until_complete(loop.create_server(factory, sock=sock))
    print("PORT %d" % sock.getsockname()[1], flush=True)

    # Stop when the test closes our standard input or goes away.
    def watch_stdin():
        sys.stdin.read()
        loop.call_soon_threadsafe(loop.stop)

    threading.Thread(target=watch_stdin, daemon=True).start()
    try:
        loop.run_forever()
    finally:
        server.close()


if __name__ == "__main__":
    main()
