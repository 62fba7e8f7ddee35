#!/usr/bin/env python3
"""Serves the built web site (build-web/site) for a browser on this machine or a phone on the same network.

    serve.py [--dir FOLDER] [--host 127.0.0.1] [--port 8080]

Port 0 picks a free port. The first line printed is the address ("Pondlight: http://HOST:PORT/"), so that a
test can start the server and read where it listens.
"""
import argparse
import gzip
import http.server
import io
import os
import socket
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
    ".svg": "image/svg+xml",
}
# Worth compressing on the way: text and code (pictures and sounds are compressed already).
COMPRESSIBLE = {".wasm", ".js", ".mjs", ".json", ".webmanifest", ".ExportJson", ".plist", ".xml", ".fnt",
                ".html", ".css", ".txt", ".svg", ".wav"}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    protocol_version = "HTTP/1.1"
    # Headers and body leave in two writes; with Nagle's algorithm the second waits for the browser's delayed
    # acknowledgement (about 40 ms per file on loopback, seconds for the game's few hundred files).
    disable_nagle_algorithm = True
    quiet = False
    _gzip_cache = {}  # path -> (etag, compressed bytes) of its latest version

    def end_headers(self):
        # The service worker keeps the offline copy; the browser's HTTP cache must revalidate every time so that
        # the worker's install (and a reload) never pick up an old file after a rebuild.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()  # the standard redirect to the folder with a slash
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None
        stat = os.stat(path)
        compress = (os.path.splitext(path)[1] in COMPRESSIBLE
                    and "gzip" in self.headers.get("Accept-Encoding", ""))
        # A strong validator of this exact file and encoding: a file put back with an older time (a restored
        # backup) must not pass for the copy the browser has, as it would with If-Modified-Since.
        etag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}{"-gz" if compress else ""}"'
        if etag in [tag.strip() for tag in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_header("ETag", etag)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        with open(path, "rb") as f:
            body = f.read()
        if compress:
            cached = self._gzip_cache.get(path)
            if not cached or cached[0] != etag:
                cached = (etag, gzip.compress(body, compresslevel=6, mtime=0))
                self._gzip_cache[path] = cached
            body = cached[1]
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(stat.st_mtime))
        self.send_header("ETag", etag)
        self.send_header("Vary", "Accept-Encoding")
        if compress:
            self.send_header("Content-Encoding", "gzip")
        self.end_headers()
        return io.BytesIO(body)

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
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    args = parser.parse_args(argv)
    if not os.path.isfile(os.path.join(args.dir, "index.html")):
        print(f"serve: no index.html in {args.dir}: build the site first (scripts/web --build-only)", file=sys.stderr)
        return 1

    SiteHandler.quiet = args.quiet

    def handler(*a, **kw):
        return SiteHandler(*a, directory=args.dir, **kw)

    family = socket.AF_INET6 if ":" in args.host else socket.AF_INET
    server_class = type("SiteServer", (http.server.ThreadingHTTPServer,), {"address_family": family,
                                                                           "daemon_threads": True})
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
