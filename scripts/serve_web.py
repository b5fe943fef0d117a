#!/usr/bin/env python3
"""Serves the browser build's site on 127.0.0.1, as a web server hosting it would.

Every file with its proper type (WebAssembly, the web app manifest), compressed as the browser
accepts: the build's Brotli copy (FILE.br) or gzip copy (FILE.gz) beside a file, with its
Content-Encoding; and nothing kept by the browser unasked, so a new build is what a reload
shows (the page's own service worker keeps what it keeps). With --identity, every file as it is,
as a host that compresses nothing serves it. Prints the address to open; with --port 0 the
system picks a free port.
Usage: scripts/serve_web.py [--port PORT] [--identity] SITE_DIR
"""
import argparse
import email.utils
import functools
import http
import http.server
import os
import sys

# The copies the build writes beside a file, in the order they are preferred.
COMPRESSED_COPIES = (("br", ".br"), ("gzip", ".gz"))


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".svg": "image/svg+xml",
    }

    def __init__(self, *args, identity=False, **kwargs):
        self.identity = identity
        super().__init__(*args, **kwargs)

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def accepted_encodings(self):
        accepted = set()
        for part in self.headers.get("Accept-Encoding", "").split(","):
            name, _, parameters = part.strip().partition(";")
            quality = parameters.replace(" ", "").removeprefix("q=")
            # An encoding with a quality of 0 is refused.
            try:
                refused = float(quality) == 0 if quality else False
            except ValueError:
                refused = False
            if not refused:
                accepted.add(name.strip().lower())
        return accepted

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        copies = [(encoding, path + suffix) for encoding, suffix in COMPRESSED_COPIES
                  if os.path.isfile(path + suffix)]
        if self.identity or not os.path.isfile(path) or not copies:
            return super().send_head()
        accepted = self.accepted_encodings()
        chosen = next(((encoding, copy) for encoding, copy in copies if encoding in accepted),
                      (None, path))
        return self.send_file(path, *chosen)

    def send_file(self, path, encoding, served):
        """Sends the head for PATH, whose content SERVED holds, encoded so, and opens it."""
        file = open(served, "rb")
        try:
            status = os.fstat(file.fileno())
            modified = email.utils.formatdate(os.stat(path).st_mtime, usegmt=True)
            if self.headers.get("If-Modified-Since") == modified:
                self.send_response(http.HTTPStatus.NOT_MODIFIED)
                self.send_header("Vary", "Accept-Encoding")
                self.end_headers()
                file.close()
                return None
            self.send_response(http.HTTPStatus.OK)
            self.send_header("Content-Type", self.guess_type(path))
            if encoding:
                self.send_header("Content-Encoding", encoding)
            self.send_header("Content-Length", str(status.st_size))
            self.send_header("Last-Modified", modified)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return file
        except BaseException:
            file.close()
            raise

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
    parser.add_argument("--identity", action="store_true",
                        help="serve every file as it is, compressing none")
    parser.add_argument("site")
    arguments = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=arguments.site,
                                identity=arguments.identity)
    with SiteServer(("127.0.0.1", arguments.port), handler) as server:
        print(f"Brelvane is served at http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            sys.exit(0)


if __name__ == "__main__":
    main()
