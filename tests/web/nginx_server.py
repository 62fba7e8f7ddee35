#!/usr/bin/env python3
"""Serves a site folder with Debian's nginx and the project's own platform/web/serve/nginx.conf, as a normal
user, for the tests: what a user deploys is what is tested.

    nginx_server.py --dir FOLDER [--port 0] [--quiet]

Takes the same options as serve.py and prints the same first line ("Pondlight: http://127.0.0.1:PORT/"), so a
test starts either server the same way. Of the deployed file only the listening address (loopback, a free port;
the IPv6 line goes) and the root change. nginx runs in the foreground in a fresh prefix folder, as the user
nobody when this runs as root (nobody must be able to read the site), and stops with this program.
"""
import argparse
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
DEPLOYED = os.path.join(HERE, "..", "..", "platform", "web", "serve", "nginx.conf")
BROTLI_MODULES = ("/usr/lib/nginx/modules/ngx_http_brotli_static_module.so",)
NOBODY = 65534
ATTEMPTS = 5


def find_nginx():
    return shutil.which("nginx") or next((p for p in ("/usr/sbin/nginx", "/sbin/nginx") if os.access(p, os.X_OK)),
                                         None)


def site_block(folder, port):
    """The deployed server block, listening on 127.0.0.1:port, rooted at `folder`."""
    with open(DEPLOYED) as f:
        text = f.read()
    text, listens = re.subn(r"^(\s*)listen 8080\b", rf"\1listen 127.0.0.1:{port}", text, flags=re.M)
    text, ipv6 = re.subn(r"^\s*listen \[::\]:8080\b[^\n]*\n", "", text, flags=re.M)
    text, roots = re.subn(r"^(\s*)root /var/www/pondlight;", lambda m: f"{m.group(1)}root {folder};", text,
                          flags=re.M)
    if (listens, ipv6, roots) != (1, 1, 1):
        raise SystemExit(f"nginx_server: {DEPLOYED} no longer has the listen and root lines this program changes")
    return text


def main_config(prefix, site):
    """What Debian's /etc/nginx/nginx.conf gives a site, with every file of nginx's own in `prefix`."""
    temporary = "\n".join(f"    {kind}_temp_path {prefix}/{kind};" for kind in
                          ("client_body", "proxy", "fastcgi", "uwsgi", "scgi"))
    # Debian's loads the modules of the packages installed (modules-enabled/); the site needs the Brotli one.
    modules = "".join(f"load_module {path};\n" for path in BROTLI_MODULES if os.path.exists(path))
    return f"""{modules}daemon off;
worker_processes 1;
pid {prefix}/nginx.pid;
error_log {prefix}/error.log warn;
events {{
    worker_connections 1024;
}}
http {{
    sendfile on;
    tcp_nopush on;
    access_log off;
{temporary}
    include {site};
}}
"""


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def start(nginx, folder, prefix):
    """nginx serving `folder` on a free port: (process, port), or (None, what it said)."""
    port = free_port()
    site = os.path.join(prefix, "pondlight.conf")
    with open(site, "w") as f:
        f.write(site_block(folder, port))
    config = os.path.join(prefix, "nginx.conf")
    with open(config, "w") as f:
        f.write(main_config(prefix, site))
    # The lock-step with this program: nginx ends when it does, however it ends.
    command = ["setpriv", "--pdeathsig", "TERM"]
    if os.geteuid() == 0:
        command += ["--reuid", str(NOBODY), "--regid", str(NOBODY), "--clear-groups"]
    command += [nginx, "-p", prefix, "-e", os.path.join(prefix, "error.log"), "-c", config]
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    while process.poll() is None:
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=1):
                return process, port
        except OSError:
            time.sleep(0.05)
    return None, process.stderr.read().strip()


def main(argv=None):
    parser = argparse.ArgumentParser(description="Serves a site folder with nginx and the deployed configuration.")
    parser.add_argument("--dir", required=True, help="the site folder")
    parser.add_argument("--port", type=int, default=0, help="only 0 (a free port) is taken")
    parser.add_argument("--quiet", action="store_true", help="accepted for serve.py's sake; nginx logs no requests")
    args = parser.parse_args(argv)
    nginx = find_nginx()
    if not nginx:
        print("nginx_server: no nginx: install Debian's nginx (scripts/deps)", file=sys.stderr)
        return 1
    if args.port != 0:
        print("nginx_server: only --port 0 is taken", file=sys.stderr)
        return 2
    folder = os.path.realpath(args.dir)
    prefix = tempfile.mkdtemp(prefix="pondlight-nginx-")
    process = None
    try:
        if os.geteuid() == 0:
            os.chown(prefix, NOBODY, NOBODY)
        for _ in range(ATTEMPTS):  # another program may take the free port first
            process, port = start(nginx, folder, prefix)
            if process:
                break
        if not process:
            print(f"nginx_server: nginx did not start: {port}", file=sys.stderr)
            return 1
        print(f"Pondlight: http://127.0.0.1:{port}/", flush=True)
        signal.signal(signal.SIGTERM, lambda *_: process.terminate())
        signal.signal(signal.SIGINT, lambda *_: process.terminate())
        process.wait()
        return 0
    finally:
        if process and process.poll() is None:
            process.terminate()
            process.wait(10)
        shutil.rmtree(prefix, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
