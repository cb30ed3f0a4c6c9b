#!/usr/bin/python3
"""Cuts a font down to the letters the game's texts use, under a family name of the game's own.

Usage: cut_font.py SOURCE TARGET

A whole face is mapped into memory twice while the game runs (once to shape text, once to draw
it), and the packaged faces carry Greek, Cyrillic and much more that the game never shows. The
cut keeps, for the letters it keeps, every outline and metric and the layout features the game's
text uses, so text set in it looks the same to the pixel. It leaves out the hinting programs,
half of a hinted face: the game sets all its text unhinted, so that it scales evenly with the
screen. Letters outside the cut fall back to the packaged face.

The family name changes because the fonts' licences reserve their names for the fonts as
published: "Liberation Serif" becomes "Tallerion Serif", "Roboto" becomes "Tallerion Roboto".
The copyright and licence records are kept as they are.
"""
import os
import sys

from fontTools import subset

# Latin with every Hungarian and Central European letter, the spacing accents, typographic
# punctuation and quotes, super- and subscript digits, the euro sign and a few signs of sums.
KEPT = (
    "U+0020-007E,U+00A0-017F,U+0218-021B,U+02C6-02DD,U+03C0,U+2010-2027,U+2030-203A,U+2044,"
    "U+2070-209F,U+20AC,U+2122,U+2212,U+221A,U+221E,U+2248,U+2260,U+2264,U+2265"
)

# The name records that name the face: family, unique id, full name, PostScript name,
# typographic family, compatible full name, the WWS family.
NAMING_IDS = {1, 3, 4, 6, 16, 18, 21}


def renamed(text, postscript):
    text = text.replace("Liberation", "Tallerion")
    return text.replace("Roboto", "TallerionRoboto" if postscript else "Tallerion Roboto")


def rename(font):
    for record in font["name"].names:
        if record.nameID in NAMING_IDS:
            record.string = renamed(record.toUnicode(), record.nameID == 6)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [renamed(name, True) for name in cff.fontNames]
        top = cff.topDictIndex[0]
        for field in ("FamilyName", "FullName"):
            if hasattr(top, field):
                setattr(top, field, renamed(getattr(top, field), False))


def main(source, target):
    options = subset.Options()
    # What the shaper applies by itself, and the figures of equal width the prize ladder asks for.
    options.layout_features += ["tnum"]
    options.legacy_kern = True
    options.notdef_outline = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.hinting = False
    options.prune_unicode_ranges = False
    # A table of the tool that made the face, which the subsetter cannot cut and says so.
    options.drop_tables += ["FFTM"]
    font = subset.load_font(source, options)
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=subset.parse_unicodes(KEPT))
    cutter.subset(font)
    rename(font)
    # Whole or not at all: a build stopped halfway must not leave a face that looks made.
    partial = target + ".partial"
    subset.save_font(font, partial, options)
    os.replace(partial, target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: cut_font.py SOURCE TARGET")
    main(sys.argv[1], sys.argv[2])
