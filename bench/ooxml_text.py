#!/usr/bin/python3
"""The text of a .xlsx or .pptx with nothing but Python's standard library
(what unzip -p piped into a short script gives): the text nodes of the
shared strings and sheets, or of the slides, one line each.

    bench/ooxml_text.py FILE"""
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

PARTS = re.compile(r"xl/sharedStrings\.xml|xl/worksheets/sheet\d+\.xml|ppt/slides/slide\d+\.xml|ppt/notesSlides/.*\.xml")
TEXT = {"t", "v"}

with zipfile.ZipFile(sys.argv[1]) as z:
    out = []
    for name in z.namelist():
        if PARTS.fullmatch(name):
            for node in ET.fromstring(z.read(name)).iter():
                if node.tag.rsplit("}", 1)[-1] in TEXT and node.text:
                    out.append(node.text)
    sys.stdout.write("\n".join(out) + "\n")
