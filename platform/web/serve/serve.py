#!/usr/bin/env python3
"""Serves the built web site (build-web/site) for a browser on this machine or a phone on the same network.

    serve.py [--dir FOLDER] [--host 127.0.0.1] [--port 8080] [--idle-seconds 30]

Port 0 picks a free port. The first line printed is the address ("Pondlight: http://HOST:PORT/"), so that a
test can start the server and read where it listens.

Only regular files whose real path is inside the site are served (a link out of it is 404). Each connection has
a thread of its own and is closed after --idle-seconds without a request, so idle clients cannot lock the others
out. Single byte ranges are answered (206), as Safari asks for them for audio. Text and code go compressed to a
browser that accepts it: the Brotli (FILE.br) or gzip (FILE.gz) copy the site's build made beside the file when
there is one as new as the file, else gzip made here. nginx.conf beside this file serves the same site with the
same headers.
"""
import argparse
import gzip
import hashlib
import http.server
import io
import os
import socket
import stat
import sys

# Types the standard table lacks or gets wrong for this site; WebAssembly streaming compilation insists on
# application/wasm.
TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".ExportJson": "application/json",
    ".plist": "application/xml",
    ".xml": "application/xml",
    ".fnt": "text/plain",
    ".mp3": "audio/mpeg",
    ".ogg": "audio/ogg",
    ".wav": "audio/wav",
    ".png": "image/png",
    ".webp": "image/webp",
    ".svg": "image/svg+xml",
}
# Worth compressing: text and code (pictures and sounds are compressed already). scripts/web-site makes the
# compressed copies of these.
COMPRESSIBLE = {".wasm", ".js", ".mjs", ".json", ".webmanifest", ".ExportJson", ".plist", ".xml", ".fnt",
                ".html", ".css", ".txt", ".svg", ".wav"}
# The page runs only the site's own scripts, styles, pictures, sounds and WebAssembly; nothing inline, nothing
# from elsewhere, and no other page may frame it.
CONTENT_SECURITY_POLICY = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
                           "img-src 'self'; media-src 'self'; connect-src 'self'; worker-src 'self'; "
                           "manifest-src 'self'; object-src 'none'; base-uri 'self'; form-action 'self'; "
                           "frame-ancestors 'self'")
# The compressed copies a build may put beside a file, best first: (Content-Encoding, suffix of the copy).
COPIES = (("br", ".br"), ("gzip", ".gz"))
IDLE_SECONDS = 30
BACKLOG = 1024


class Representation:
    """One file as sent: its bytes (compressed or not) and the strong validator of exactly those bytes."""

    SUFFIXES = {None: "", "gzip": "-gz", "br": "-br"}

    def __init__(self, body, encoding):
        self.body = body
        self.encoding = encoding
        self.etag = f'"{hashlib.sha256(body).hexdigest()[:32]}{self.SUFFIXES[encoding]}"'


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    protocol_version = "HTTP/1.1"
    # Headers and body leave in two writes; with Nagle's algorithm the second waits for the browser's delayed
    # acknowledgement (about 40 ms per file on loopback, seconds for the game's few hundred files).
    disable_nagle_algorithm = True
    timeout = IDLE_SECONDS  # a connection without a request for this long is closed
    quiet = False
    # (path, encoding) -> (what the file (and its copy) was when read, Representation). The change time is in the
    # key: no write to a file can keep it, whatever time is put back on the file afterwards.
    _cache = {}

    def end_headers(self):
        # The service worker keeps the offline copy; the browser's HTTP cache must revalidate every time so that
        # the worker's install (and a reload) never pick up an old file after a rebuild.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Content-Security-Policy", CONTENT_SECURITY_POLICY)
        super().end_headers()

    def inside_site(self, path):
        """The real path of `path` (every link followed) if it is inside the site, else None."""
        site = os.path.realpath(self.directory)
        real = os.path.realpath(path)
        return real if real == site or real.startswith(site + os.sep) else None

    def open_inside_site(self, path):
        """The regular file at `path` opened for reading, with what fstat says of it, if its real path is inside
        the site; otherwise (None, None)."""
        real = self.inside_site(path)
        if real is None:
            return None, None
        try:
            # Without blocking (a FIFO would), never through a link put there since the name was resolved.
            fd = os.open(real, os.O_RDONLY | os.O_NONBLOCK | os.O_NOFOLLOW | os.O_CLOEXEC)
        except OSError:
            return None, None
        info = os.fstat(fd)
        if not stat.S_ISREG(info.st_mode):
            os.close(fd)
            return None, None
        return os.fdopen(fd, "rb"), info

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.inside_site(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()  # the standard redirect to the folder with a slash
            path = os.path.join(path, "index.html")
        f, info = self.open_inside_site(path)
        if f is None:
            self.send_error(404, "File not found")
            return None
        with f:
            wanted = self.single_range(info.st_size)
            # A range counts bytes of the file itself, so it is answered uncompressed.
            compress = wanted is None and os.path.splitext(path)[1] in COMPRESSIBLE
            sent = self.representation(path, f, info, self.accepted() if compress else set())
        if self.matches(self.headers.get("If-None-Match"), sent.etag, weak=True):
            self.send_response(304)
            self.send_header("ETag", sent.etag)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        body, status = sent.body, 200
        if wanted is not None and self.matches(self.headers.get("If-Range", sent.etag), sent.etag, weak=False):
            if wanted == "unsatisfiable":
                self.send_response(416)
                self.send_header("Content-Range", f"bytes */{len(body)}")
                self.send_header("Content-Length", "0")
                self.end_headers()
                return None
            first, last = wanted
            body, status = body[first:last + 1], 206
        self.send_response(status)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(len(body)))
        if status == 206:
            self.send_header("Content-Range", f"bytes {first}-{last}/{len(sent.body)}")
        self.send_header("Accept-Ranges", "bytes")
        self.send_header("Last-Modified", self.date_time_string(info.st_mtime))
        self.send_header("ETag", sent.etag)
        self.send_header("Vary", "Accept-Encoding")
        if sent.encoding:
            self.send_header("Content-Encoding", sent.encoding)
        self.end_headers()
        return io.BytesIO(body)

    def accepted(self):
        """The content codings of Accept-Encoding that the client takes (a q of 0 refuses one)."""
        taken = set()
        for item in self.headers.get("Accept-Encoding", "").split(","):
            name, _, parameters = item.strip().partition(";")
            quality = parameters.strip()
            if quality.startswith("q="):
                try:
                    if float(quality[2:]) <= 0:
                        continue
                except ValueError:
                    continue
            taken.add(name.strip().lower())
        return taken

    def representation(self, path, f, info, accepted):
        """What to send of the open file `f` to a client that takes the codings `accepted`: the best compressed
        copy beside it that is as new as the file, else the file itself, gzipped here when gzip is taken."""
        for encoding, suffix in COPIES:
            if encoding not in accepted:
                continue
            copy, copy_info = self.open_inside_site(path + suffix)
            if copy is None:
                continue
            with copy:
                if copy_info.st_mtime_ns < info.st_mtime_ns:
                    continue  # left from an older build of the file
                version = (info.st_ino, info.st_mtime_ns, info.st_ctime_ns, copy_info.st_dev, copy_info.st_ino,
                           copy_info.st_size, copy_info.st_mtime_ns, copy_info.st_ctime_ns)
                return self.remembered((path, encoding, suffix), version, lambda: Representation(copy.read(), encoding))
        version = (info.st_dev, info.st_ino, info.st_size, info.st_mtime_ns, info.st_ctime_ns)
        if "gzip" in accepted:
            return self.remembered((path, "gzip", None), version,
                                   lambda: Representation(gzip.compress(f.read(), compresslevel=6, mtime=0), "gzip"))
        return self.remembered((path, None, None), version, lambda: Representation(f.read(), None))

    def remembered(self, key, version, make):
        cached = self._cache.get(key)
        if cached and cached[0] == version:
            return cached[1]
        sent = make()
        self._cache[key] = (version, sent)
        return sent

    def single_range(self, size):
        """The first and last byte of the Range header's one range, "unsatisfiable", or None to send the whole
        file (no Range, or one this server does not answer: several ranges, another unit, bad syntax)."""
        header = self.headers.get("Range")
        if not header or not header.startswith("bytes="):
            return None
        start, dash, end = (part.strip() for part in header[len("bytes="):].partition("-"))
        if not dash or "," in end or not (start.isdigit() or start == "") or not (end.isdigit() or end == ""):
            return None
        if start == "":
            if end == "":
                return None
            count = int(end)  # the last `count` bytes
            return (size - min(count, size), size - 1) if count > 0 and size > 0 else "unsatisfiable"
        first = int(start)
        if end != "" and int(end) < first:
            return None
        if first >= size:
            return "unsatisfiable"
        return first, min(int(end), size - 1) if end != "" else size - 1

    @staticmethod
    def matches(header, etag, weak):
        """Whether the validator list `header` names `etag`; the weak comparison also takes W/"..."."""
        if header is None:
            return False
        tags = [tag.strip() for tag in header.split(",")]
        if weak:
            tags = [tag[2:] if tag.startswith("W/") else tag for tag in tags]
        return "*" in tags or etag in tags

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    default_site = os.path.normpath(os.path.join(here, "..", "..", "..", "build-web", "site"))
    parser = argparse.ArgumentParser(description="Serves the Pondlight web site.")
    parser.add_argument("--dir", default=default_site, help="the site folder (default: %(default)s)")
    parser.add_argument("--host", default="127.0.0.1", help="address to listen on; 0.0.0.0 for the network")
    parser.add_argument("--port", type=int, default=8080, help="port; 0 picks a free one (default: %(default)s)")
    parser.add_argument("--idle-seconds", type=float, default=IDLE_SECONDS,
                        help="a connection without a request for this long is closed (default: %(default)s)")
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    args = parser.parse_args(argv)
    if not os.path.isfile(os.path.join(args.dir, "index.html")):
        print(f"serve: no index.html in {args.dir}: build the site first (scripts/web --build-only)", file=sys.stderr)
        return 1
    if not args.idle_seconds > 0:
        print("serve: --idle-seconds must be above 0", file=sys.stderr)
        return 2

    SiteHandler.quiet = args.quiet
    SiteHandler.timeout = args.idle_seconds

    def handler(*a, **kw):
        return SiteHandler(*a, directory=args.dir, **kw)

    family = socket.AF_INET6 if ":" in args.host else socket.AF_INET
    server_class = type("SiteServer", (http.server.ThreadingHTTPServer,), {
        "address_family": family, "daemon_threads": True, "request_queue_size": BACKLOG})
    try:
        server = server_class((args.host, args.port), handler)
    except OSError as error:
        print(f"serve: cannot listen on {args.host}:{args.port}: {error.strerror}", file=sys.stderr)
        return 1
    host, port = server.server_address[:2]
    shown = f"[{host}]" if family == socket.AF_INET6 else host
    print(f"Pondlight: http://{shown}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
