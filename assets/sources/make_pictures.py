"""Remakes every picture in assets/ from the drawings beside this script.

Run it through scripts/pictures, which installs the drawing tools. The pictures
are kept in the repository, so building the game needs none of them.
"""

import io
import struct
import subprocess
from pathlib import Path

from PIL import GifImagePlugin, Image, ImageChops, ImageFilter

SOURCES = Path(__file__).resolve().parent
ASSETS = SOURCES.parent
INK = (20, 14, 32)  # the outline of every sprite
CLEAR = 255  # the palette entry kept for transparency
ZOOM = 8  # drawings are rendered this much too large, then averaged down


def render(name, zoom=ZOOM, angle=0):
    """Renders a drawing, with its "rotate(0)" part turned by the angle."""
    svg = (SOURCES / name).read_text().replace("rotate(0)", f"rotate({angle})")
    # Piped drawings may not include their neighbours, so only pipe a changed one.
    command = ["rsvg-convert", f"--zoom={zoom}"] + ([] if angle else [SOURCES / name])
    png = subprocess.run(command, input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def sprite(name, outline=7, angle=0):
    """Cuts a drawing out along a dark outline, about so many eighths of a pixel wide.

    A pixel is either there or not, so soft edges fade into the outline, where
    they leave no halo against the night sky.
    """
    drawing = render(name, angle=angle)
    shape = drawing.getchannel("A")
    if outline:
        shape = shape.filter(ImageFilter.GaussianBlur(outline)).point(lambda a: 255 * (a > 40))
    inked = Image.new("RGB", drawing.size, INK)
    inked.paste(drawing, mask=drawing)
    picture = inked.reduce(ZOOM).quantize(CLEAR, Image.Quantize.MAXCOVERAGE, kmeans=1)
    # The clear entry is black, which an icon's mask needs beneath it.
    picture.putpalette(bytes(picture.getpalette()[: 3 * CLEAR]).ljust(768, b"\0"))
    picture.paste(CLEAR, mask=shape.reduce(ZOOM).point(lambda a: 255 * (a < 128)))
    picture.info["transparency"] = CLEAR
    return picture


def save_gif(name, frames, margin=0):
    """Writes whole frames; Pillow's own save would crop them and trim the palette."""
    width, height = frames[0].size
    gif = b"GIF89a" + struct.pack("<HHBBB", width + 2 * margin, height, 0xF7, CLEAR, 0)
    gif += bytes(frames[0].getpalette())
    animation = {}
    if len(frames) > 1:
        gif += b"!\xff\x0bNETSCAPE2.0\x03\x01\0\0\0"  # loop for ever
        animation = dict(duration=100, disposal=2, include_color_table=True)
    for frame in frames:
        gif += b"".join(GifImagePlugin.getdata(frame, (margin, 0), transparency=CLEAR, **animation))
    (ASSETS / name).write_bytes(gif + b";")


def save_icon(name, picture, clear, hot_spot=None):
    """Writes a one-image icon or, given a hot spot, a cursor: a bitmap, then its mask."""
    bitmap = io.BytesIO()
    picture.save(bitmap, "DIB")
    stride = (picture.width + 31) // 32 * 4
    data = bytearray(bitmap.getvalue() + clear.tobytes("raw", "1", stride, -1))
    struct.pack_into("<i", data, 8, 2 * picture.height)  # the height counts the mask too
    kind, colours, fields = (2, 2, hot_spot) if hot_spot else (1, 0, (1, 8))
    header = struct.pack("<3H4B2H2I", 0, kind, 1, *picture.size, colours, 0, *fields, len(data), 22)
    (ASSETS / name).write_bytes(header + data)


def cursor_pixels(marks):
    """Picks pixels out of cursor.txt, where "#" is black and "o" is white."""
    picture = Image.new("1", (32, 32))
    for y, row in enumerate((SOURCES / "cursor.txt").read_text().splitlines()):
        for x, mark in enumerate(row):
            picture.putpixel((x, y), 255 * (mark in marks))
    return picture


def main():
    save_gif("hero.gif", [sprite("kestro.svg")])
    save_gif("robot.gif", [sprite("robot.svg", outline=3)])
    save_gif("ring.gif", [sprite("ring.svg", 0, angle) for angle in range(0, 360, 36)], margin=3)

    sky = render("background.svg", zoom=1).convert("RGB")
    sky.save(ASSETS / "background.jpg", quality=96, subsampling=0)
    for name in "title", "up-button":
        render(f"{name}.svg", zoom=2).convert("RGB").reduce(2).save(ASSETS / f"{name}.bmp")

    icon = sprite("icon.svg", outline=13)
    icon.convert("RGBA").save(ASSETS / "icon.png")
    save_icon("icon.ico", icon, icon.point(lambda index: 255 * (index == CLEAR), "1"))
    save_icon("cursor.cur", cursor_pixels("o"), ImageChops.invert(cursor_pixels("#o")), (0, 0))


if __name__ == "__main__":
    main()
