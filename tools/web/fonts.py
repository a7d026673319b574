"""Subsets the game's faces for the web and Windows builds.

The page has no fontconfig: it ships the faces that the desktop build picks on
Debian 12, cut down to the characters the game draws (font_texts prints them),
under new names as both licences ask of a modified font. Usage:
  fonts.py TEXTS_FILE OUT_DIR
TEXTS_FILE holds four lines: the dial font's characters (thickness 3), the
default font's (6) and the message font's (9), then the Latin face's (the
English subtitles).
"""
import shutil
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

IPA_GOTHIC = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
NOTO_CJK_BOLD = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
NOTO_MONO_JP_INDEX = 5  # Noto Sans Mono CJK JP Bold inside the collection
COMIC_NEUE_BOLD = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"

# (source, face index, characters from lines, output file, new family name)
FACES = [
    (IPA_GOTHIC, 0, (0,), "dial.ttf", "Pomurin Dial Gothic"),
    (NOTO_CJK_BOLD, NOTO_MONO_JP_INDEX, (1, 2), "text-bold.otf", "Pomurin Text Gothic Bold"),
    (COMIC_NEUE_BOLD, 0, (3,), "latin-bold.otf", "Pomurin Latin Bold"),
]
LICENCES = [
    ("/usr/share/doc/fonts-ipafont-gothic/copyright", "dial.ttf.LICENSE.txt"),
    ("/usr/share/doc/fonts-noto-cjk/copyright", "text-bold.otf.LICENSE.txt"),
    ("/usr/share/doc/fonts-comic-neue/copyright", "latin-bold.otf.LICENSE.txt"),
]


README = """The game's fonts, cut down to the characters the game draws:

dial.ttf       "Pomurin Dial Gothic", made from IPAGothic (ipag.ttf, Debian's
               fonts-ipafont-gothic 00303), IPA Font License Agreement v1.0:
               dial.ttf.LICENSE.txt.
text-bold.otf  "Pomurin Text Gothic Bold", made from Noto Sans Mono CJK JP Bold
               (NotoSansCJK-Bold.ttc, face 5, Debian's fonts-noto-cjk
               1:20220127), SIL Open Font License 1.1: text-bold.otf.LICENSE.txt.
latin-bold.otf "Pomurin Latin Bold", made from Comic Neue Bold
               (ComicNeue-Bold.otf, Debian's fonts-comic-neue 2.51), SIL Open
               Font License 1.1: latin-bold.otf.LICENSE.txt. It draws the
               English subtitles.

All three are the originals with the other characters removed, the layout tables
dropped and the names changed (tools/web/fonts.py in the game's sources does
it with fontTools). To use the original faces instead, put ipag.ttf in place
of dial.ttf, face 5 of NotoSansCJK-Bold.ttc (saved as a single font) in
place of text-bold.otf and ComicNeue-Bold.otf in place of latin-bold.otf
before the site is made.
"""


def rename(font, family):
    """Every name record that names the face gets the new family name."""
    style = "Regular"
    for record in font["name"].names:
        if record.nameID == 2:
            style = record.toUnicode()
            break
    postscript = (family + "-" + style).replace(" ", "")
    new = {1: family, 3: postscript, 4: family + " " + style, 6: postscript,
           16: family, 17: style, 18: family + " " + style}
    for record in font["name"].names:
        if record.nameID in new:
            record.string = new[record.nameID]
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        for key in ("FullName", "FamilyName"):
            if hasattr(top, key):
                setattr(top, key, family if key == "FamilyName" else family + " " + style)


def main():
    texts_file, out_dir = sys.argv[1], sys.argv[2]
    with open(texts_file, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for source, index, parts, name, family in FACES:
        text = "".join(lines[i] for i in parts) + " "
        options = subset.Options()
        options.font_number = index
        options.layout_features = []  # SDL_ttf without HarfBuzz reads no layout tables
        options.name_IDs = ["*"]
        options.name_languages = ["*"]
        options.notdef_outline = True
        options.hinting = True  # the same hinting as the desktop's full face
        font = subset.load_font(source, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        rename(font, family)
        subset.save_font(font, out_dir + "/" + name, options)
    for source, name in LICENCES:
        shutil.copyfile(source, out_dir + "/" + name)
    with open(out_dir + "/README.txt", "w", encoding="utf-8") as f:
        f.write(README)


if __name__ == "__main__":
    main()
