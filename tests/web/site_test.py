#!/usr/bin/env python3
"""The site's packaging (scripts/web-site) and its server (platform/web/serve/serve.py), on small real folders."""
import gzip
import http.client
import importlib.util
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SERVE = os.path.join(ROOT, "platform", "web", "serve", "serve.py")
PACKAGE = os.path.join(ROOT, "scripts", "web-site")


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())


NGINX_SERVER = os.path.join(ROOT, "tests", "web", "nginx_server.py")
WASM_BYTES = 4008


def serve_module():
    """serve.py as a module, for what it promises to send."""
    spec = importlib.util.spec_from_file_location("serve", SERVE)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class Server:
    def __init__(self, folder, program=SERVE, options=()):
        self.process = subprocess.Popen([sys.executable, program, "--dir", folder, "--port", "0", "--quiet", *options],
                                        stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline().strip()
        assert line.startswith("Pondlight: http://127.0.0.1:"), line
        self.port = int(line.rsplit(":", 1)[1].strip("/"))

    def get(self, path, headers=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        connection.request("GET", path, headers=headers or {})
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def backlog(self):
        """The listening socket's backlog as the system reports it, or None where ss is missing."""
        if not shutil.which("ss"):
            return None
        listed = subprocess.run(["ss", "-Hltn", f"sport = :{self.port}"], capture_output=True, text=True).stdout
        return int(listed.split()[2]) if listed.strip() else None

    def stop(self):
        self.process.terminate()
        self.process.wait(10)
        self.process.stdout.close()


class SiteServerCases:
    """What both servers of the site must do: serve.py for development, nginx with the deployed configuration."""
    program = SERVE
    options = ()
    # What asking for a name above the site's root gets (nginx refuses the request itself).
    outside_statuses = {404}

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="pondlight-serve-")
        os.chmod(self.folder, 0o755)  # nginx runs as nobody under root
        self.outside = tempfile.mkdtemp(prefix="pondlight-outside-")
        os.chmod(self.outside, 0o755)
        write(os.path.join(self.outside, "secret.txt"), "not the site's")
        write(os.path.join(self.folder, "index.html"), "<!doctype html><title>p</title>")
        write(os.path.join(self.folder, "pondlight.wasm"), b"\0asm\1\0\0\0" + bytes(range(256)) * 15 + bytes(WASM_BYTES - 8 - 3840))
        write(os.path.join(self.folder, "manifest.webmanifest"), '{"name": "Pondlight"}')
        write(os.path.join(self.folder, "res", "Image", "a b.png"), b"\x89PNG\r\n\x1a\n" + bytes(100))
        write(os.path.join(self.folder, "res", "Image", "a b.png.webp"), b"RIFF\x04\0\0\0WEBP")
        write(os.path.join(self.folder, "res", "Animation", "Sk1.ExportJson"), '{"armature": []}' * 50)
        write(os.path.join(self.folder, "res", "Audio", "btn.mp3"), bytes(range(200)))
        for root, folders, files in os.walk(self.folder):
            for name in folders:
                os.chmod(os.path.join(root, name), 0o755)
        self.server = Server(self.folder, self.program, self.options)

    def tearDown(self):
        self.server.stop()
        shutil.rmtree(self.folder)
        shutil.rmtree(self.outside)

    def wasm(self):
        with open(os.path.join(self.folder, "pondlight.wasm"), "rb") as f:
            return f.read()

    def test_types_of_the_site_files(self):
        for path, expected in [("/pondlight.wasm", "application/wasm"),
                               ("/manifest.webmanifest", "application/manifest+json"),
                               ("/res/Animation/Sk1.ExportJson", "application/json"),
                               ("/res/Image/a%20b.png", "image/png"),
                               ("/res/Image/a%20b.png.webp", "image/webp"),
                               ("/res/Audio/btn.mp3", "audio/mpeg"),
                               ("/", "text/html")]:
            response, _ = self.server.get(path)
            self.assertEqual(response.status, 200, path)
            self.assertEqual(response.getheader("Content-Type").split(";")[0], expected, path)
            self.assertEqual(response.getheader("Cache-Control"), "no-cache", path)

    def test_the_page_with_options_in_its_address(self):
        response, body = self.server.get("/?size=720x1280&seed=7")
        self.assertEqual(response.status, 200)
        self.assertIn(b"<title>p</title>", body)

    def test_code_and_text_compressed_pictures_not(self):
        wasm = self.wasm()
        response, body = self.server.get("/pondlight.wasm", {"Accept-Encoding": "gzip, br"})
        self.assertEqual(response.getheader("Content-Encoding"), "gzip")
        self.assertEqual(gzip.decompress(body), wasm)
        self.assertLess(len(body), len(wasm))
        response, body = self.server.get("/pondlight.wasm")
        self.assertIsNone(response.getheader("Content-Encoding"))
        self.assertEqual(body, wasm)
        response, _ = self.server.get("/res/Image/a%20b.png", {"Accept-Encoding": "gzip"})
        self.assertIsNone(response.getheader("Content-Encoding"))

    def test_the_builds_compressed_copies_go_to_those_that_take_them(self):
        wasm = self.wasm()
        brotli = b"stands for the Brotli copy"
        packed = gzip.compress(wasm, compresslevel=9, mtime=0)
        write(os.path.join(self.folder, "pondlight.wasm.br"), brotli)
        write(os.path.join(self.folder, "pondlight.wasm.gz"), packed)
        for copy in ("pondlight.wasm.br", "pondlight.wasm.gz"):
            os.utime(os.path.join(self.folder, copy), (time.time() + 5, time.time() + 5))
        for accepts, encoding, body in [("gzip, deflate, br", "br", brotli), ("br;q=1.0, gzip;q=0.8", "br", brotli),
                                        ("gzip", "gzip", packed), ("br;q=0, gzip", "gzip", packed),
                                        ("identity", None, wasm), (None, None, wasm)]:
            response, got = self.server.get("/pondlight.wasm", {"Accept-Encoding": accepts} if accepts else {})
            self.assertEqual(response.status, 200, accepts)
            self.assertEqual(response.getheader("Content-Encoding"), encoding, accepts)
            self.assertEqual(response.getheader("Content-Type"), "application/wasm", accepts)
            self.assertIn("Accept-Encoding", response.getheader("Vary") or "", accepts)
            self.assertEqual(got, body, accepts)
        # A range is of the file itself (serve.py), or the range is not answered and the copy goes whole (nginx).
        response, got = self.server.get("/pondlight.wasm", {"Accept-Encoding": "br", "Range": "bytes=0-3"})
        self.assertIn((response.status, got, response.getheader("Content-Encoding")),
                      [(206, wasm[:4], None), (200, brotli, "br")])

    def test_revalidation_follows_the_file_not_its_time(self):
        path = os.path.join(self.folder, "res", "Animation", "Sk1.ExportJson")
        response, _ = self.server.get("/res/Animation/Sk1.ExportJson")
        tag = response.getheader("ETag")
        response, body = self.server.get("/res/Animation/Sk1.ExportJson", {"If-None-Match": tag})
        self.assertEqual((response.status, body), (304, b""))
        # Damaged, then another version of the same size put back with an older time (a restored backup): each
        # version is told apart.
        stat = os.stat(path)
        write(path, "{")
        response, body = self.server.get("/res/Animation/Sk1.ExportJson", {"If-None-Match": tag})
        self.assertEqual((response.status, body), (200, b"{"))
        write(path, '{"armature": []}' * 49 + '{"armature":[1]}')
        os.utime(path, ns=(stat.st_atime_ns, stat.st_mtime_ns - 10**9))
        response, body = self.server.get("/res/Animation/Sk1.ExportJson", {"If-None-Match": tag})
        self.assertEqual(response.status, 200)

    def test_nothing_outside_the_site(self):
        for path in ["/../serve.py", "/res/../../etc/passwd", "/%2e%2e/%2e%2e/etc/passwd"]:
            response, body = self.server.get(path)
            self.assertIn(response.status, self.outside_statuses, path)
            self.assertNotIn(b"root:", body)
        response, _ = self.server.get("/missing.js")
        self.assertEqual(response.status, 404)

    def test_links_out_of_the_site_are_missing(self):
        os.symlink("/etc/passwd", os.path.join(self.folder, "passwd.txt"))
        os.symlink(os.path.join(self.outside, "secret.txt"), os.path.join(self.folder, "res", "secret.txt"))
        os.symlink(self.outside, os.path.join(self.folder, "elsewhere"))
        image = os.path.join(self.folder, "res", "Image")
        os.symlink(os.path.relpath(self.outside, image), os.path.join(image, "up"))  # relative, out of the site
        for path in ["/passwd.txt", "/res/secret.txt", "/elsewhere/secret.txt", "/elsewhere/",
                     "/res/Image/up/secret.txt"]:
            response, body = self.server.get(path)
            self.assertEqual(response.status, 404, path)
            self.assertNotIn(b"root:", body, path)
            self.assertNotIn(b"not the site's", body, path)

    def test_a_fifo_in_the_site_is_missing_and_blocks_nothing(self):
        os.mkfifo(os.path.join(self.folder, "res", "pipe.json"))
        response, _ = self.server.get("/res/pipe.json")
        self.assertEqual(response.status, 404)
        response, _ = self.server.get("/")
        self.assertEqual(response.status, 200)

    def test_idle_connections_leave_room_for_a_request(self):
        idle = []
        try:
            for i in range(100):
                connection = socket.create_connection(("127.0.0.1", self.server.port), timeout=10)
                if i % 2:
                    connection.sendall(b"GET / HTTP/1.1\r\nHost: x\r\n")  # a request that never ends
                idle.append(connection)
            response, body = self.server.get("/")
            self.assertEqual(response.status, 200)
            self.assertIn(b"<title>p</title>", body)
        finally:
            for connection in idle:
                connection.close()

    def test_a_backlog_for_bursts_of_connections(self):
        backlog = self.server.backlog()
        if backlog is None:
            self.skipTest("no ss to read the backlog with")
        self.assertGreaterEqual(backlog, 128)

    def test_ranges(self):
        wasm = self.wasm()
        size = len(wasm)
        for asked, first, last in [("bytes=10-19", 10, 19), ("bytes=-5", size - 5, size - 1),
                                   ("bytes=4000-", 4000, size - 1), ("bytes=4000-99999", 4000, size - 1),
                                   ("bytes=0-0", 0, 0)]:
            response, body = self.server.get("/pondlight.wasm", {"Range": asked})
            self.assertEqual(response.status, 206, asked)
            self.assertEqual(body, wasm[first:last + 1], asked)
            self.assertEqual(response.getheader("Content-Range"), f"bytes {first}-{last}/{size}", asked)
            self.assertEqual(response.getheader("Content-Length"), str(last - first + 1), asked)
        response, body = self.server.get("/pondlight.wasm", {"Range": f"bytes={size}-"})
        self.assertEqual(response.status, 416)
        self.assertEqual(response.getheader("Content-Range"), f"bytes */{size}")
        # Safari's audio: a sound asked for in parts.
        response, body = self.server.get("/res/Audio/btn.mp3", {"Range": "bytes=0-1"})
        self.assertEqual((response.status, body), (206, bytes([0, 1])))
        self.assertEqual(self.server.get("/res/Audio/btn.mp3")[0].getheader("Accept-Ranges"), "bytes")

    def test_a_range_of_a_changed_file_is_the_whole_new_file(self):
        response, _ = self.server.get("/pondlight.wasm")
        old = response.getheader("ETag")
        write(os.path.join(self.folder, "pondlight.wasm"), b"\0asm" + bytes(500))
        response, body = self.server.get("/pondlight.wasm", {"Range": "bytes=0-9", "If-Range": old})
        self.assertEqual((response.status, body), (200, b"\0asm" + bytes(500)))

    def test_security_headers_on_every_answer(self):
        policy = serve_module().CONTENT_SECURITY_POLICY
        self.assertIn("script-src 'self' 'wasm-unsafe-eval';", policy)
        self.assertNotIn("unsafe-inline", policy)
        for path in ["/", "/pondlight.wasm", "/missing.js"]:
            response, _ = self.server.get(path)
            self.assertEqual(response.getheader("Content-Security-Policy"), policy, path)
            self.assertEqual(response.getheader("X-Content-Type-Options"), "nosniff", path)
        response, _ = self.server.get("/pondlight.wasm")
        self.assertRegex(response.getheader("ETag"), r'^"[^"]+"$', "a strong validator")


class ServerTest(SiteServerCases, unittest.TestCase):
    def test_the_validator_is_the_contents(self):
        path = os.path.join(self.folder, "res", "Animation", "Sk1.ExportJson")
        response, _ = self.server.get("/res/Animation/Sk1.ExportJson")
        tag = response.getheader("ETag")
        stat = os.stat(path)
        write(path, '{"armature": []}' * 50)  # the same bytes again, at a new time
        os.utime(path, ns=(stat.st_atime_ns, stat.st_mtime_ns + 5 * 10**9))
        response, body = self.server.get("/res/Animation/Sk1.ExportJson", {"If-None-Match": tag})
        self.assertEqual(response.status, 304)
        compressed, _ = self.server.get("/res/Animation/Sk1.ExportJson", {"Accept-Encoding": "gzip"})
        self.assertNotEqual(compressed.getheader("ETag"), tag, "the compressed bytes have a validator of their own")
        self.assertRegex(compressed.getheader("ETag"), r'^"[^"]+"$')

    def test_a_link_inside_the_site_is_served(self):
        os.symlink("Image/a b.png", os.path.join(self.folder, "res", "same.png"))
        response, body = self.server.get("/res/same.png")
        self.assertEqual(response.status, 200)
        self.assertTrue(body.startswith(b"\x89PNG"))

    def test_several_ranges_get_the_whole_file(self):
        response, body = self.server.get("/pondlight.wasm", {"Range": "bytes=0-1,5-6"})
        self.assertEqual((response.status, body), (200, self.wasm()))

    def test_an_idle_connection_is_let_go(self):
        server = Server(self.folder, SERVE, ["--idle-seconds", "0.5"])
        try:
            with socket.create_connection(("127.0.0.1", server.port), timeout=20) as idle:
                self.assertEqual(idle.recv(1), b"", "the server closed the connection")
        finally:
            server.stop()

    def test_a_busy_port_is_one_line(self):
        result = subprocess.run([sys.executable, SERVE, "--dir", self.folder, "--port", str(self.server.port)],
                                capture_output=True, text=True, timeout=10)
        self.assertEqual(result.returncode, 1)
        self.assertIn(f"cannot listen on 127.0.0.1:{self.server.port}", result.stderr)


@unittest.skipUnless(shutil.which("nginx") or os.path.exists("/usr/sbin/nginx"), "no nginx (scripts/deps installs it)")
class NginxTest(SiteServerCases, unittest.TestCase):
    """platform/web/serve/nginx.conf as deployed, run by nginx as a normal user."""
    program = NGINX_SERVER
    outside_statuses = {400, 404}


class PackagingTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="pondlight-site-")
        self.page = os.path.join(self.work, "page")
        self.wasm = os.path.join(self.work, "wasm")
        self.build = os.path.join(self.work, "build")
        self.out = os.path.join(self.work, "site")
        write(os.path.join(self.page, "index.html"), "<!doctype html>")
        write(os.path.join(self.page, "sw.js"), "// worker")
        write(os.path.join(self.page, ".hidden"), "no")
        write(os.path.join(self.wasm, "platform", "web", "pondlight.js"), "// code")
        write(os.path.join(self.wasm, "platform", "web", "pondlight.wasm"), b"\0asm")
        write(os.path.join(self.wasm, "platform", "web", "pondlight-decoder.js"), "// decoder")
        write(os.path.join(self.wasm, "platform", "web", "pondlight-decoder.wasm"), b"\0asm")
        write(os.path.join(self.build, "Resources", "Image", "x.png"), b"12345")
        write(os.path.join(self.build, "Resources", "Audio", "btn.mp3"), b"123")
        # The icon drawer of the native build (a stand-in that writes two files).
        icons = os.path.join(self.build, "tools", "assetgen", "assetgen")
        write(icons, "#!/bin/sh\nmkdir -p \"$2\" && printf 1 > \"$2/icon-192.png\" && printf 22 > \"$2/icon-512.png\"\n")
        os.chmod(icons, 0o755)
        # The WebP encoder of the native build (a stand-in whose copies are always 8 bytes; the real one is
        # checked pixel for pixel by the native tests).
        webptwin = os.path.join(self.build, "tools", "webptwin", "webptwin")
        write(webptwin, "#!/bin/sh\nprintf RIFFWEBP > \"$2\"\n")
        os.chmod(webptwin, 0o755)

    def tearDown(self):
        shutil.rmtree(self.work)

    def package(self):
        return subprocess.run([sys.executable, PACKAGE, "--page", self.page, "--wasm", self.wasm, "--build", self.build,
                               "--out", self.out], capture_output=True, text=True, timeout=60)

    def load(self, *parts):
        with open(os.path.join(self.out, *parts)) as f:
            return json.load(f)

    def test_the_site_and_its_lists(self):
        result = self.package()
        self.assertEqual(result.returncode, 0, result.stderr)
        resources = self.load("res", "files.json")
        self.assertEqual(resources["files"], [{"path": "Audio/btn.mp3", "bytes": 3}, {"path": "Image/x.png", "bytes": 5}])
        self.assertEqual(resources["total"], 8)
        self.assertEqual(resources["pictureFolders"], [])
        page = self.load("files.json")
        paths = [f["path"] for f in page["files"]]
        self.assertEqual(sorted(paths), sorted(["index.html", "pondlight.js", "pondlight.wasm", "pondlight-decoder.js",
                                                "pondlight-decoder.wasm", "icons/icon-192.png",
                                                "icons/icon-512.png", "res/files.json"]))
        self.assertEqual(page["total"], sum(f["bytes"] for f in page["files"]))
        for entry in page["files"]:
            self.assertEqual(os.path.getsize(os.path.join(self.out, entry["path"])), entry["bytes"], entry["path"])
        self.assertTrue(os.path.isfile(os.path.join(self.out, "sw.js")))
        self.assertFalse(os.path.exists(os.path.join(self.out, ".hidden")))

    def test_only_the_icons_the_page_links_go_into_the_offline_copy(self):
        write(os.path.join(self.page, "index.html"), '<!doctype html><link rel="icon" href="icons/icon-192.png">')
        result = self.package()
        self.assertEqual(result.returncode, 0, result.stderr)
        install_only = {f["path"] for f in self.load("files.json")["files"] if f.get("installOnly")}
        self.assertEqual(install_only, {"icons/icon-512.png"})

    def test_a_dense_picture_set_is_named_in_the_list(self):
        write(os.path.join(self.build, "Resources", "2x", "Image", "x.png"), b"1234567890")
        result = self.package()
        self.assertEqual(result.returncode, 0, result.stderr)
        resources = self.load("res", "files.json")
        self.assertEqual(resources["pictureFolders"], ["2x"])
        self.assertIn({"path": "2x/Image/x.png", "bytes": 10, "webp": {"path": "2x/Image/x.png.webp", "bytes": 8}},
                      resources["files"])
        self.assertIn("1 in 2x/", result.stdout)

    def test_a_picture_gets_a_webp_twin_only_where_it_is_smaller(self):
        write(os.path.join(self.build, "Resources", "Image", "big.png"), b"0123456789")
        result = self.package()
        self.assertEqual(result.returncode, 0, result.stderr)
        files = self.load("res", "files.json")["files"]
        self.assertIn({"path": "Image/big.png", "bytes": 10, "webp": {"path": "Image/big.png.webp", "bytes": 8}}, files)
        self.assertIn({"path": "Image/x.png", "bytes": 5}, files)
        self.assertFalse([f for f in files if f["path"].endswith(".webp")], "a twin is no resource of its own")
        with open(os.path.join(self.out, "res", "Image", "big.png.webp"), "rb") as f:
            self.assertEqual(f.read(), b"RIFFWEBP")
        self.assertFalse(os.path.exists(os.path.join(self.out, "res", "Image", "x.png.webp")))
        self.assertIn("1 with WebP twins", result.stdout)

    def test_both_denser_picture_sets_are_named_in_the_list(self):
        write(os.path.join(self.build, "Resources", "1.5x", "Image", "x.png"), b"1234567")
        write(os.path.join(self.build, "Resources", "2x", "Image", "x.png"), b"1234567890")
        result = self.package()
        self.assertEqual(result.returncode, 0, result.stderr)
        resources = self.load("res", "files.json")
        self.assertEqual(resources["pictureFolders"], ["1.5x", "2x"])
        self.assertIn({"path": "1.5x/Image/x.png", "bytes": 7}, resources["files"])
        self.assertIn("1 in 1.5x/, 1 in 2x/", result.stdout)

    def test_text_and_code_get_compressed_copies_the_lists_do_not_name(self):
        text = '{"armature": [' + ", ".join(['{"name": "bone"}'] * 200) + "]}"
        write(os.path.join(self.build, "Resources", "Animation", "a.ExportJson"), text)
        result = self.package()
        self.assertEqual(result.returncode, 0, result.stderr)
        packed = os.path.join(self.out, "res", "Animation", "a.ExportJson")
        with open(packed + ".gz", "rb") as f:
            self.assertEqual(gzip.decompress(f.read()).decode(), text)
        brotli = subprocess.run(["brotli", "--decompress", "--stdout", packed + ".br"], capture_output=True)
        self.assertEqual(brotli.stdout.decode(), text)
        for copy in (packed + ".br", packed + ".gz"):
            self.assertLess(os.path.getsize(copy), len(text))
            self.assertGreaterEqual(os.stat(copy).st_mtime_ns, os.stat(packed).st_mtime_ns)
        self.assertFalse(os.path.exists(os.path.join(self.out, "res", "Image", "x.png.br")), "pictures go as they are")
        listed = [f["path"] for f in self.load("res", "files.json")["files"]] + [f["path"] for f in self.load("files.json")["files"]]
        self.assertFalse([p for p in listed if p.endswith((".br", ".gz"))])

    def test_a_new_build_replaces_the_site_and_its_version(self):
        self.assertEqual(self.package().returncode, 0)
        first = self.load("files.json")["version"]
        write(os.path.join(self.out, "stale.js"), "old")
        write(os.path.join(self.build, "Resources", "Image", "x.png"), b"123456")
        self.assertEqual(self.package().returncode, 0)
        self.assertNotEqual(self.load("files.json")["version"], first)
        self.assertFalse(os.path.exists(os.path.join(self.out, "stale.js")))
        self.assertEqual(self.load("res", "files.json")["files"][1], {"path": "Image/x.png", "bytes": 6})

    def test_missing_parts_are_one_line(self):
        shutil.rmtree(self.wasm)
        result = self.package()
        self.assertEqual(result.returncode, 1)
        self.assertIn("no pondlight.js", result.stderr)
        self.assertFalse(os.path.exists(self.out))


@unittest.skipUnless(os.environ.get("PONDLIGHT_ASSETGEN"), "PONDLIGHT_ASSETGEN is not set")
class IconsTest(unittest.TestCase):
    def test_the_manifest_icons_are_pngs_of_their_size(self):
        with tempfile.TemporaryDirectory(prefix="pondlight-icons-") as folder:
            result = subprocess.run([os.environ["PONDLIGHT_ASSETGEN"], "--icons", os.path.join(folder, "icons")],
                                    capture_output=True, text=True, timeout=60)
            self.assertEqual(result.returncode, 0, result.stderr)
            for size in (192, 512):
                with open(os.path.join(folder, "icons", f"icon-{size}.png"), "rb") as f:
                    head = f.read(26)
                self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n")
                self.assertEqual(int.from_bytes(head[16:20], "big"), size)
                self.assertEqual(int.from_bytes(head[20:24], "big"), size)
            manifest = os.path.join(ROOT, "platform", "web", "site", "manifest.webmanifest")
            if os.path.isfile(manifest):
                with open(manifest) as f:
                    named = {icon["src"] for icon in json.load(f)["icons"]}
                self.assertEqual(named, {"icons/icon-192.png", "icons/icon-512.png"})


if __name__ == "__main__":
    unittest.main(verbosity=2)
