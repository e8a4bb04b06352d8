"""Many built pictures on one sheet, each over its name, for looking at."""

from fnmatch import fnmatch

from PIL import Image, ImageDraw

WIDTH, GAP, NAME_HEIGHT = 1400, 10, 14
LARGEST = (440, 260)


def contact_sheet(folder, pattern):
    paths = sorted(path for path in folder.rglob("*")
                   if path.suffix in (".png", ".jpg") and fnmatch(str(path.relative_to(folder)), pattern))
    placed, x, y, row_height = [], GAP, GAP, 0
    for path in paths:
        image = Image.open(path).convert("RGBA")
        image.thumbnail(LARGEST)
        width = max(image.width, 6 * len(path.stem))
        if x + width > WIDTH:
            x, y, row_height = GAP, y + row_height, 0
        placed.append((image, path.stem, x, y))
        x, row_height = x + width + GAP, max(row_height, image.height + NAME_HEIGHT + GAP)
    sheet = Image.new("RGBA", (WIDTH, y + row_height), (70, 78, 96, 255))
    for image, name, x, y in placed:
        sheet.alpha_composite(image, (x, y))
        ImageDraw.Draw(sheet).text((x, y + image.height + 2), name.encode("ascii", "replace").decode())
    return sheet
