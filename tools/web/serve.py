"""Serves the web build's static site on this machine only, for local play:
  python3 tools/web/serve.py [SITE_DIR] [--port N]
(default build-web/site, port 8800). Only the files under SITE_DIR are served,
on 127.0.0.1; nothing is listed or written. Each file goes with its type, and
with the caching a static host should give it: files asked for with the
build's version (?v=...) never change and may be kept for a year; the rest
(index.html, sw.js, manifest.webmanifest) must be asked for again each time,
so that a new build is seen. What compresses (the program, the scripts, the
page, and the fonts where that makes them smaller) is sent compressed to a
browser that accepts it: Brotli at its best setting where Python's brotli
module is there (Debian's python3-brotli; about a sixth smaller than gzip
for the program), else gzip. Each file is compressed once, before the first
request is answered (a few seconds at start-up), and kept."""
import argparse
import functools
import gzip
import io
import http.server
import os
import sys
import threading
import urllib.parse

try:
    import brotli
except ImportError:  # gzip only
    brotli = None

# The kinds of file worth compressing; a file that gzip does not make at
# least a twentieth smaller (the pictures and sounds are compressed already)
# is sent as it is.
COMPRESSED = (".wasm", ".js", ".html", ".webmanifest", ".svg", ".txt", ".json", ".otf", ".ttf")


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # Keeps each connection for the next request, as any web host does: a
    # page of many files over a slow network then waits for no new
    # connection per file.
    protocol_version = "HTTP/1.1"
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".data": "application/octet-stream",
        ".js": "text/javascript; charset=utf-8",
        ".html": "text/html; charset=utf-8",
        ".txt": "text/plain; charset=utf-8",
        ".webmanifest": "application/manifest+json",
        ".png": "image/png",
        ".jpg": "image/jpeg",
        ".ogg": "audio/ogg",
        ".otf": "font/otf",
        ".ttf": "font/ttf",
        ".svg": "image/svg+xml",
    }

    # By (path, encoding): ((size, modification time), the compressed bytes
    # or None when compressing is not worth it).
    packed = {}
    packed_lock = threading.Lock()

    def list_directory(self, path):
        self.send_error(404, "Not found")
        return None

    @classmethod
    def compressed(cls, path, encoding):
        """The file's bytes compressed with `encoding`, or None when they are
        not worth sending (not a twentieth smaller)."""
        if not path.endswith(COMPRESSED) or not os.path.isfile(path):
            return None
        stat = os.stat(path)
        key = (stat.st_size, stat.st_mtime_ns)
        with cls.packed_lock:
            kept = cls.packed.get((path, encoding))
        if kept and kept[0] == key:
            return kept[1]
        with open(path, "rb") as f:
            data = f.read()
        if encoding == "br":
            packed = brotli.compress(data, quality=11)
        else:
            packed = gzip.compress(data, compresslevel=6, mtime=0)
        body = packed if len(packed) * 20 < len(data) * 19 else None
        with cls.packed_lock:
            cls.packed[(path, encoding)] = (key, body)
        return body

    def encoding(self):
        """The best encoding the browser accepts: br, gzip or None."""
        accepted = set()
        for item in self.headers.get("Accept-Encoding", "").split(","):
            name, _, params = item.strip().partition(";")
            key, _, weight = params.strip().partition("=")
            try:
                refused = key.strip() == "q" and float(weight) == 0
            except ValueError:
                refused = False
            if not refused:
                accepted.add(name.strip().lower())
        if brotli is not None and "br" in accepted:
            return "br"
        return "gzip" if "gzip" in accepted else None

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and urllib.parse.urlsplit(self.path).path.endswith("/"):
            path = os.path.join(path, "index.html")
        encoding = self.encoding()
        body = self.compressed(path, encoding) if encoding else None
        if body is None:
            return super().send_head()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return io.BytesIO(body)

    def end_headers(self):
        query = urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query)
        if "v" in query:
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def log_message(self, format, *args):
        if os.environ.get("POMURIN_SERVE_QUIET") != "1":
            super().log_message(format, *args)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_site = os.path.join(here, "..", "..", "build-web", "site")
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("site", nargs="?", default=default_site)
    parser.add_argument("--port", type=int, default=8800, help="0 picks a free port")
    args = parser.parse_args()
    site = os.path.realpath(args.site)
    if not os.path.isfile(os.path.join(site, "index.html")):
        sys.exit(f"no site at {site}: run bash tools/web/build.sh first")
    # Everything that compresses, compressed before the first answer, so
    # that no answer waits for it.
    for top, _, names in os.walk(site):
        for name in names:
            for encoding in ("br", "gzip") if brotli is not None else ("gzip",):
                SiteHandler.compressed(os.path.join(top, name), encoding)
    handler = functools.partial(SiteHandler, directory=site)
    with http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler) as server:
        # The first line says where: the browser test reads the port from it.
        print(f"Serving {site} at http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
