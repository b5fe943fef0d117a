#!/usr/bin/env python3
"""Serves the browser build's site on 127.0.0.1, as a web server hosting it would.

Every file with its proper type (WebAssembly, the web app manifest), and nothing cached by the
browser, so a new build is what a reload shows; the page's own service worker keeps what it keeps.
Prints the address to open; with --port 0 the system picks a free port.
Usage: scripts/serve_web.py [--port PORT] SITE_DIR
"""
import argparse
import functools
import http.server
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".svg": "image/svg+xml",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


class SiteServer(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that leaves a page stops its downloads; that is no error of the site's.
        if not isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("site")
    arguments = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=arguments.site)
    with SiteServer(("127.0.0.1", arguments.port), handler) as server:
        print(f"Brelvane is served at http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            sys.exit(0)


if __name__ == "__main__":
    main()
