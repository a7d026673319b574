"""Serves the web build's static site on this machine only, for local play:
  python3 tools/web/serve.py [SITE_DIR] [--port N]
(default build-web/site, port 8800). Only the files under SITE_DIR are served,
on 127.0.0.1; nothing is listed or written."""
import argparse
import functools
import http.server
import os
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".data": "application/octet-stream",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
        ".txt": "text/plain; charset=utf-8",
    }

    def list_directory(self, path):
        self.send_error(404, "Not found")
        return None

    def end_headers(self):
        # Always the files just built, never a stale copy.
        self.send_header("Cache-Control", "no-cache")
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
