"""Writes the web build's static site:
  python3 tools/web/site.py SITE_DIR BUILT_DIR ICONS_DIR LICENSE_DIR DATA_DIR NEEDS LENGTHS
The page's files from tools/web/site/, escape.js / escape.wasm from BUILT_DIR
(the Emscripten link), the icon from ICONS_DIR (the desktop build's
icons/hicolor), the font licences from LICENSE_DIR, and the game's own files
(img/, sound/, the fonts) from DATA_DIR into the site's data/, each a file of
its own that the page fetches while the game plays. NEEDS lists the files in
the order a player first needs them (escape-replay --needs on the
walkthrough), LENGTHS the sounds' lengths ("PATH MS" a line,
tools/web/sound_lengths.cpp).

Written into index.html: the build's version (a hash of every versioned
file and of the list), the size, SHA-256 and CRC-32 of escape.wasm, and the list of
the game's files in the order the page fetches them: those the title's
first frame draws first (the fonts and the title picture: the game starts
once they are there), then the order of NEEDS, then the rest. Each with
its size, its SHA-256 as a fetch's integrity, its own version (a file that
did not change keeps its address, and browsers their copy) and, for a
sound, its length. sw.js gets the addresses to keep offline; the site's
own manifest.webmanifest names the icons."""
import base64
import hashlib
import json
import os
import shutil
import sys
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "site")
# Files fetched with ?v=VERSION: kept for a long time by browsers and hosts.
VERSIONED = ["page.js", "sound.js", "escape.js", "escape.wasm", "icon-256.png", "icon.svg"]
# Checked by the page before the game starts.
CHECKED = ["escape.wasm"]
# What the title's first frame draws: the game starts once these are there.
FIRST = ["fonts/dial.ttf", "fonts/latin-bold.otf", "fonts/text-bold.otf",
         "img/title/title2.png"]


def game_files(data):
    """The game's files under DATA_DIR as the game names them: img/ and
    sound/ whole, the fonts without their licences."""
    files = []
    for top in ["img", "sound", "fonts"]:
        for folder, _, names in os.walk(os.path.join(data, top)):
            for name in names:
                path = os.path.relpath(os.path.join(folder, name), data).replace(os.sep, "/")
                if top != "fonts" or name.endswith((".ttf", ".otf")):
                    files.append(path)
    return sorted(files)


def fetch_order(files, needs_path):
    """FIRST, then the order a player needs them, then the rest."""
    with open(needs_path, encoding="utf-8") as f:
        needs = [line.strip() for line in f if line.strip()]
    known = set(files)
    missing = [name for name in FIRST if name not in known]
    if missing:
        sys.exit("site.py: the title's files are missing: " + " ".join(missing))
    order = []
    for name in FIRST + [n for n in needs if n in known] + files:
        if name not in order:
            order.append(name)
    return order


def read_lengths(path):
    lengths = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            name, _, ms = line.strip().rpartition(" ")
            if name:
                lengths[name] = int(ms)
    return lengths


def main():
    site, built, icons, licences, data, needs, lengths_path = sys.argv[1:8]
    if os.path.isdir(site):
        shutil.rmtree(site)
    os.makedirs(os.path.join(site, "fonts"))
    for name in ["page.js", "sound.js"]:
        shutil.copy(os.path.join(HERE, name), site)
    for name in ["escape.js", "escape.wasm"]:
        shutil.copy(os.path.join(built, name), site)
    shutil.copy(os.path.join(icons, "256x256", "apps", "pomurin-escape.png"),
                os.path.join(site, "icon-256.png"))
    shutil.copy(os.path.join(icons, "scalable", "apps", "pomurin-escape.svg"),
                os.path.join(site, "icon.svg"))
    for name in sorted(os.listdir(licences)):
        if name.endswith(".txt"):
            shutil.copy(os.path.join(licences, name), os.path.join(site, "fonts"))

    # The game's files, each with its own address.
    lengths = read_lengths(lengths_path)
    listed = []
    for name in fetch_order(game_files(data), needs):
        with open(os.path.join(data, name), "rb") as f:
            content = f.read()
        os.makedirs(os.path.dirname(os.path.join(site, "data", name)), exist_ok=True)
        with open(os.path.join(site, "data", name), "wb") as f:
            f.write(content)
        sha = hashlib.sha256(content)
        entry = [name, len(content), "sha256-" + base64.b64encode(sha.digest()).decode(),
                 sha.hexdigest()[:10]]
        if name.endswith(".ogg"):
            if lengths.get(name, -1) < 0:
                sys.exit("site.py: no length for " + name)
            entry.append(lengths[name])
        listed.append(entry)

    digest = hashlib.sha256()
    for name in VERSIONED:
        with open(os.path.join(site, name), "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    digest.update(json.dumps(listed).encode())
    version = digest.hexdigest()[:12]
    files = {}
    for name in CHECKED:
        with open(os.path.join(site, name), "rb") as f:
            content = f.read()
        files[name] = {"size": len(content), "crc32": zlib.crc32(content) & 0xFFFFFFFF,
                       "sha256": base64.b64encode(hashlib.sha256(content).digest()).decode()}
    page = {"version": version, "files": files, "data": listed, "first": len(FIRST)}

    def fill(template, out, **values):
        with open(os.path.join(HERE, template), encoding="utf-8") as f:
            text = f.read()
        for key, value in values.items():
            text = text.replace("@" + key + "@", value)
        with open(os.path.join(site, out), "w", encoding="utf-8") as f:
            f.write(text)

    fill("index.html", "index.html", VERSION=version, SITE=json.dumps(page, separators=(",", ":")))
    offline = ["./", "manifest.webmanifest"] + [f"{name}?v={version}" for name in VERSIONED]
    kept = [f"data/{name}?v={v}" for name, _, _, v, *_ in listed]
    fill("sw.js", "sw.js", VERSION=version, FILES=json.dumps(offline),
         DATA=json.dumps(kept, separators=(",", ":")))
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
