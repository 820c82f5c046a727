#!/usr/bin/python3
"""Talks to a real FlightGear's property server, as the end-to-end test needs it.

  flightgear.py port                      prints a free TCP port on loopback
  flightgear.py wait PORT SECONDS         waits until the server answers; prints the seconds
  flightgear.py get PORT PATH...          prints each property's value, one a line
  flightgear.py set PORT PATH VALUE       sets a property
  flightgear.py run PORT COMMAND [ARG]... runs a built-in command ("pause force-pause=true")
  flightgear.py record PORT FILE PATH...  asks the properties as the link does, pauses, asks
                                          again, resumes, and writes what the server answered
                                          as a transcript the fast tests replay
  flightgear.py record-once PORT FILE PATH...
                                          asks the properties once and writes the transcript

The server is used in its prompted mode, as the link uses it: every answer names its property.
"""
import re
import socket
import sys
import time

ANSWER = re.compile(rb"^(?:/> )*(\S+) = '(.*)' \((\w+)\)\r?$")


class Server:
    def __init__(self, port, timeout=10.0):
        self.sock = socket.create_connection(("127.0.0.1", int(port)), timeout=timeout)
        self.buffer = b""
        self.received = b""  # every byte, for the transcript

    def send(self, line):
        self.sock.sendall(line.encode() + b"\r\n")

    def line(self):
        while b"\n" not in self.buffer:
            chunk = self.sock.recv(65536)
            if not chunk:
                raise ConnectionError("the server closed the connection")
            self.buffer += chunk
            self.received += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line

    def exchange(self, request, lines):
        """Sends one request; returns the bytes of the lines that answered it."""
        start = len(self.received) - len(self.buffer)
        self.send(request)
        for _ in range(lines):
            self.line()
        return self.received[start:len(self.received) - len(self.buffer)]

    def close(self):
        self.send("quit")
        self.sock.close()


def escaped(data):
    return data.replace(b"\\", b"\\\\").replace(b"\r", b"\\r").replace(b"\n", b"\\n").decode()


def record(port, path, properties, once=False):
    server = Server(port)
    exchanges = []

    def round_():
        for prop in properties:
            exchanges.append(("get " + prop, server.exchange("get " + prop, 1)))

    round_()
    if not once:
        exchanges.append(("run pause force-pause=true",
                          server.exchange("run pause force-pause=true", 1)))
        time.sleep(1)
        round_()
        exchanges.append(("run pause", server.exchange("run pause", 1)))
    server.close()
    what = ("the properties asked, once" if once else
            "a round of\n# the link's requests, its pause command, the round again while paused, and\n"
            "# the command that resumes")
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write("# What FlightGear 2020.3 (Debian's flightgear) answered over its property\n"
                  "# server in prompted mode, recorded by tests/desktop/flightgear.sh: " + what +
                  ".\n# '>' is a request, '<' the bytes that answered it (\\r, \\n and \\\\\n"
                  "# escaped). The prompt \"/> \" the server sends after each answer, with no line\n"
                  "# end, begins the next answer.\n")
        for request, answer in exchanges:
            out.write("> " + request + "\n< " + escaped(answer) + "\n")


def main(argv):
    if argv[:1] == ["port"]:
        probe = socket.socket()
        probe.bind(("127.0.0.1", 0))
        print(probe.getsockname()[1])
        probe.close()
    elif len(argv) == 3 and argv[0] == "wait":
        start = time.monotonic()
        while time.monotonic() - start < float(argv[2]):
            try:
                server = Server(argv[1], timeout=5)
                server.send("get /sim/time/elapsed-sec")
                if not ANSWER.match(server.line()):
                    raise ValueError("no answer")
                server.close()
                print(round(time.monotonic() - start))
                return
            except (OSError, ValueError):
                time.sleep(1)
        sys.exit("flightgear.py: no answer within %s s" % argv[2])
    elif len(argv) >= 3 and argv[0] == "get":
        # Asked all at once, as the link asks a round: answered within one or two frames.
        server = Server(argv[1])
        for path in argv[2:]:
            server.send("get " + path)
        for path in argv[2:]:
            match = ANSWER.match(server.line())
            if not match or match.group(1).decode() != path:
                sys.exit("flightgear.py: no answer for " + path)
            print(match.group(2).decode())
        server.close()
    elif len(argv) == 4 and argv[0] == "set":
        server = Server(argv[1])
        server.exchange("set %s %s" % (argv[2], argv[3]), 1)
        server.close()
    elif len(argv) >= 3 and argv[0] == "run":
        server = Server(argv[1])
        outcome = server.exchange("run " + " ".join(argv[2:]), 1)
        server.close()
        if b"<completed>" not in outcome:
            sys.exit("flightgear.py: run %s: %r" % (" ".join(argv[2:]), outcome))
    elif len(argv) >= 4 and argv[0] == "record":
        record(argv[1], argv[2], argv[3:])
    elif len(argv) >= 4 and argv[0] == "record-once":
        record(argv[1], argv[2], argv[3:], once=True)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
