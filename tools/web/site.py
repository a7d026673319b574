"""Writes the web build's static site:
  python3 tools/web/site.py SITE_DIR BUILT_DIR ICONS_DIR LICENSE_DIR
The page's files from tools/web/site/, escape.js / escape.wasm / escape.data
from BUILT_DIR (the Emscripten link), the icon from ICONS_DIR (the desktop
build's icons/hicolor) and the font licences from LICENSE_DIR. The build's
version (a hash of every versioned file) and the sizes and CRC-32 checksums
of the downloads the page checks are written into index.html and sw.js; the
site's own manifest.webmanifest names the icons."""
import hashlib
import json
import os
import shutil
import sys
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "site")
# Files fetched with ?v=VERSION: kept for a long time by browsers and hosts.
VERSIONED = ["page.js", "sound.js", "escape.js", "escape.wasm", "escape.data",
             "icon-256.png", "icon.svg"]
# Checked by the page before the game starts.
CHECKED = ["escape.wasm", "escape.data"]


def main():
    site, built, icons, licences = sys.argv[1:5]
    if os.path.isdir(site):
        shutil.rmtree(site)
    os.makedirs(os.path.join(site, "fonts"))
    for name in ["page.js", "sound.js"]:
        shutil.copy(os.path.join(HERE, name), site)
    for name in ["escape.js", "escape.wasm", "escape.data"]:
        shutil.copy(os.path.join(built, name), site)
    shutil.copy(os.path.join(icons, "256x256", "apps", "pomurin-escape.png"),
                os.path.join(site, "icon-256.png"))
    shutil.copy(os.path.join(icons, "scalable", "apps", "pomurin-escape.svg"),
                os.path.join(site, "icon.svg"))
    for name in sorted(os.listdir(licences)):
        if name.endswith(".txt"):
            shutil.copy(os.path.join(licences, name), os.path.join(site, "fonts"))

    digest = hashlib.sha256()
    for name in VERSIONED:
        with open(os.path.join(site, name), "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    version = digest.hexdigest()[:12]
    files = {}
    for name in CHECKED:
        with open(os.path.join(site, name), "rb") as f:
            data = f.read()
        files[name] = {"size": len(data), "crc32": zlib.crc32(data) & 0xFFFFFFFF}
    page = {"version": version, "files": files}

    def fill(template, out, **values):
        with open(os.path.join(HERE, template), encoding="utf-8") as f:
            text = f.read()
        for key, value in values.items():
            text = text.replace("@" + key + "@", value)
        with open(os.path.join(site, out), "w", encoding="utf-8") as f:
            f.write(text)

    fill("index.html", "index.html", VERSION=version, SITE=json.dumps(page))
    offline = ["./", "manifest.webmanifest"] + [f"{name}?v={version}" for name in VERSIONED]
    fill("sw.js", "sw.js", VERSION=version, FILES=json.dumps(offline))
    manifest = {
        "name": "脱出ゲーム ぽむりんと共に",
        "short_name": "ぽむりん",
        "lang": "ja",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "landscape",
        "background_color": "#000000",
        "theme_color": "#000000",
        "icons": [
            {"src": f"icon-256.png?v={version}", "sizes": "256x256", "type": "image/png"},
            {"src": f"icon.svg?v={version}", "sizes": "any", "type": "image/svg+xml"},
        ],
    }
    with open(os.path.join(site, "manifest.webmanifest"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, ensure_ascii=False, indent=1)
    print(f"Site: {site} (version {version})")


if __name__ == "__main__":
    main()
