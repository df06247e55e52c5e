#!/usr/bin/python3
"""The print server's jobs, all of them, in one answer.

  lavori.py SOCKET

Asks the print server at the unix socket SOCKET for every job it knows, whatever its state
(IPP Get-Jobs, which-jobs all), and prints one line per job:
  ID STATE CREATED COMPLETED
STATE is the IPP job state: 3 pending, 4 held, 5 processing, 6 stopped, 7 canceled, 8 aborted,
9 completed; the times are the server's, in seconds. Exits non-zero, printing nothing, when the
server does not answer in full.
"""
import socket
import struct
import sys

WANTED = ["job-id", "job-state", "time-at-creation", "time-at-completed"]


def attribute(tag, name, value):
    name = name.encode()
    return struct.pack(">BH", tag, len(name)) + name + struct.pack(">H", len(value)) + value


def request():
    body = struct.pack(">BBHI", 2, 0, 0x000A, 1) + b"\x01"
    body += attribute(0x47, "attributes-charset", b"utf-8")
    body += attribute(0x48, "attributes-natural-language", b"en")
    body += attribute(0x45, "printer-uri", b"ipp://localhost/")
    body += attribute(0x44, "which-jobs", b"all")
    body += attribute(0x44, "requested-attributes", WANTED[0].encode())
    for name in WANTED[1:]:
        body += attribute(0x44, "", name.encode())
    body += b"\x03"
    head = ("POST / HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/ipp\r\n"
            "Content-Length: %d\r\nConnection: close\r\n\r\n" % len(body)).encode()
    return head + body


def answer(path):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.settimeout(30)
    s.connect(path)
    s.sendall(request())
    data = b""
    while True:
        part = s.recv(65536)
        if not part:
            break
        data += part
    s.close()
    head, _, body = data.partition(b"\r\n\r\n")
    if not head.startswith(b"HTTP/1.1 200"):
        raise ValueError("HTTP answer: %r" % head[:40])
    if b"chunked" in head.lower():
        plain = b""
        while True:
            size, _, body = body.partition(b"\r\n")
            n = int(size.split(b";")[0], 16)
            if n == 0:
                break
            plain, body = plain + body[:n], body[n + 2:]
        body = plain
    return body


def jobs(body):
    status = struct.unpack(">H", body[2:4])[0]
    if status > 0x00FF:
        raise ValueError("IPP status 0x%04x" % status)
    found, job, name, i = [], None, None, 8
    while i < len(body):
        tag = body[i]
        i += 1
        if tag == 0x03:
            break
        if tag < 0x10:
            if job is not None:
                found.append(job)
            job = {} if tag == 0x02 else None
            continue
        n = struct.unpack(">H", body[i:i + 2])[0]
        key = body[i + 2:i + 2 + n].decode() or name
        name = key
        i += 2 + n
        n = struct.unpack(">H", body[i:i + 2])[0]
        value = body[i + 2:i + 2 + n]
        i += 2 + n
        if job is not None:
            job[key] = struct.unpack(">i", value)[0] if tag in (0x21, 0x23) and n == 4 else value.decode("utf-8", "replace")
    if job is not None:
        found.append(job)
    return found


def main(argv):
    try:
        found = jobs(answer(argv[1]))
    except (OSError, ValueError, struct.error) as e:
        print("no answer from the print server: %s" % e, file=sys.stderr)
        return 1
    for j in sorted(found, key=lambda j: j.get("job-id", 0)):
        print(j.get("job-id", 0), j.get("job-state", 0), j.get("time-at-creation", 0),
              j.get("time-at-completed", 0))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
