#!/usr/bin/python3
"""A print server that stops once a page is on its way to it.

  ferma_alla_stampa.py LISTEN SERVER PID [OPERATIONS]

Passes every connection made to the unix socket LISTEN on to the print server's socket SERVER,
unchanged, and follows the HTTP requests that go through: the moment a request to print (IPP
Print-Job, Create-Job or Send-Document) comes, it stops the print server (SIGSTOP to PID) before
passing the request on. The job that sent it has its page spooled and waits for an answer that
never comes. Prints "stopped" when it has stopped the server. OPERATIONS, comma-separated, names
the requests to stop at instead (print-job, create-job, send-document, release-job).
"""
import os
import signal
import socket
import sys
import threading

OPERATIONS = {"print-job": 0x0002, "create-job": 0x0005, "send-document": 0x0006, "release-job": 0x000D}
PRINT = {0x0002, 0x0005, 0x0006}


class Requests:
    """The HTTP requests of one connection as they come, to find the operation of each."""

    def __init__(self, stops):
        self.stops = stops
        self.data = b""
        self.body = None  # bytes of the body still to come, or "chunked"
        self.chunk = 0
        self.operation = b""

    def feed(self, data):
        """Whether a request to print has begun in what came so far."""
        self.data += data
        while True:
            if self.body is None:
                end = self.data.find(b"\r\n\r\n")
                if end < 0:
                    return False
                head, self.data = self.data[:end].lower(), self.data[end + 4:]
                self.operation = b""
                self.body = 0
                for line in head.split(b"\r\n")[1:]:
                    name, _, value = line.partition(b":")
                    if name.strip() == b"content-length":
                        self.body = int(value)
                    elif name.strip() == b"transfer-encoding" and b"chunked" in value:
                        self.body, self.chunk = "chunked", 0
                continue
            if self.body == "chunked":
                if self.chunk == 0:
                    end = self.data.find(b"\r\n")
                    if end < 0:
                        return False
                    size = int(self.data[:end].split(b";")[0] or b"0", 16)
                    self.data = self.data[end + 2:]
                    if size == 0:
                        # The last chunk, and the blank line after it.
                        if len(self.data) < 2:
                            self.data = b"0\r\n" + self.data
                            return False
                        self.data = self.data[2:]
                        self.body = None
                        continue
                    self.chunk = size + 2
                taken = self.data[:self.chunk]
            else:
                if self.body == 0:
                    self.body = None
                    continue
                taken = self.data[:self.body]
            if len(self.operation) < 4:
                self.operation += taken[:4 - len(self.operation)]
                if len(self.operation) == 4 and int.from_bytes(self.operation[2:4], "big") in self.stops:
                    return True
            if self.body == "chunked":
                self.chunk -= len(taken)
            else:
                self.body -= len(taken)
            self.data = self.data[len(taken):]
            if not self.data:
                return False


def relay(source, target, requests=None, stop=None):
    try:
        while True:
            data = source.recv(65536)
            if not data:
                break
            if requests is not None and not stop.is_set() and requests.feed(data):
                stop.set()
            target.sendall(data)
    except OSError:
        pass
    for s in (source, target):
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def main(argv):
    listen, server, pid = argv[1], argv[2], int(argv[3])
    stops = {OPERATIONS[o] for o in argv[4].split(",")} if len(argv) > 4 else PRINT
    stopped = threading.Event()

    class Stop:
        def is_set(self):
            return stopped.is_set()

        def set(self):
            os.kill(pid, signal.SIGSTOP)
            stopped.set()
            print("stopped", flush=True)

    stop = Stop()
    socket_ = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    socket_.bind(listen)
    socket_.listen(16)
    while True:
        client, _ = socket_.accept()
        upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        upstream.connect(server)
        threading.Thread(target=relay, args=(client, upstream, Requests(stops), stop), daemon=True).start()
        threading.Thread(target=relay, args=(upstream, client), daemon=True).start()


if __name__ == "__main__":
    main(sys.argv)
