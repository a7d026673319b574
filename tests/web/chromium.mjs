// Debian's chromium (CHROMIUM overrides the path), headless, through
// puppeteer-core, in a fresh profile of its own: the browser check and the
// start-up benchmark launch it alike. The caller removes `profile` when done.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export async function launchChromium(profileName, protocolTimeout) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), profileName));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    ignoreDefaultArgs: true,
    args: [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`, '--remote-debugging-pipe', '--mute-audio', 'about:blank',
    ],
    pipe: true,
    protocolTimeout,
  });
  return { browser, profile };
}
