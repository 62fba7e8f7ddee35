// A virtual X display of its own for a browser that needs one: WebKitGTK always, Firefox for WebGL (headless
// Firefox has none here). Xvfb picks a free display number itself (-displayfd), so tests started at the same
// moment never race for one.
import { spawn } from "node:child_process";

/// Starts Xvfb with one screen of `width` x `height` pixels; resolves to { display: ":N", stop }.
export async function startDisplay({ width = 1280, height = 1024 } = {}) {
  const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", `${width}x${height}x24`, "-nolisten", "tcp"],
    { stdio: ["ignore", "ignore", "pipe", "pipe"] });
  let errors = "";
  xvfb.stderr.on("data", (chunk) => { errors += chunk; });
  const number = await new Promise((resolve, reject) => {
    let seen = "";
    xvfb.stdio[3].on("data", (chunk) => {
      seen += chunk;
      if (seen.includes("\n")) resolve(seen.trim());
    });
    xvfb.on("error", (error) => reject(new Error(`Xvfb could not start (${error.message}): install Debian's xvfb (scripts/deps)`)));
    xvfb.on("exit", (code) => reject(new Error(`Xvfb stopped (exit ${code}) before it gave a display:\n${errors}`)));
  });
  return { display: `:${number}`, stop: () => xvfb.kill() };
}
