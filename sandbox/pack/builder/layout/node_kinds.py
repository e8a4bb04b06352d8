"""The kinds of node. Every picture style is one as well; those that are named here add something to their style."""

from dataclasses import replace

from .. import patterns
from ..art import paint, theme
from ..art.picture import STYLES, read_picture, read_style
from ..errors import PackError, located, unknown
from ..fields import (REQUIRED, Fields, anything, expected, extent, flag, integer, mapping, number, one_of, pair,
                      rectangle, span, text)
from ..kinds import pictures, words
from ..source import Map
from .tree import AXES, Node

FOLDER = "ui/"
SCREEN = (960, 640)
ALIGNMENTS = {"left": 0, "centre": 1, "center": 1, "right": 2}
DEFAULT_PT = 20
SMALLEST_PT = 11

NODE_KINDS = {}


def node_kind(build):
    """Registers `build(parent, fields)`, which answers a `Node`, under the function's name."""
    NODE_KINDS[build.__name__] = build
    return build


def build_nodes(parent, items):
    """The file entries of a list of nodes. Lists within the list are spliced in, so that aliases can share nodes."""
    if not isinstance(items, list):
        raise expected("a list of nodes", items)
    entries = []
    for item in items:
        if isinstance(item, list):
            entries += build_nodes(parent, item)
            continue
        with located(getattr(item, "where", None)):
            if not isinstance(item, Map) or len(item) != 1:
                raise expected('one node, as in "- label: {text: Hi}"', item)
            [(kind, body)] = item.items()
            entries += (_build_node(kind, *copy) for copy in _copies(parent, mapping(body)))
    return entries


def _copies(parent, body):
    """Yields (parent, body) for a node, or for each cell of the grid that its `var` or `repeat` pattern asks for."""
    grid = Fields(body)
    var, repeat = grid.get("var", anything, ""), grid.get("repeat", text)
    if not repeat and not (isinstance(var, str) and patterns.is_pattern(var)):
        yield parent, body
        return
    step, columns = grid.get("step", pair, (0, 0)), grid.get("columns", integer)
    if "step" not in body and isinstance(body.get("at", []), list):
        raise PackError('a repeated node needs "step: [x, y]" or "at: !each [...]"')
    shared = Map({key: value for key, value in body.items() if key not in ("repeat", "step", "columns")}, body.where)
    copies = patterns.expand(f"<{repeat}>" if repeat else var, shared, parent.depth)
    for index, (name, copy, depth) in enumerate(copies):
        if not repeat:
            copy["var"] = name
        row, column = divmod(index, columns) if columns else (index, index)
        yield replace(parent, depth=depth, shift=(step[0] * column, step[1] * row)), copy


def _build_node(kind, parent, body):
    with Fields(body) as fields:
        if kind == "layout":
            return _nested_layout(parent, fields)
        if kind not in NODE_KINDS and kind not in STYLES:
            raise unknown("kind of node", kind, {*NODE_KINDS, *STYLES, "layout"})
        node = NODE_KINDS[kind](parent, fields) if kind in NODE_KINDS else _sprite(parent, fields, kind)
        node.children += build_nodes(node.inside, fields.get("nodes", anything, []))
        return node.entry()


def _add(node, kind, **keys):
    """Gives a themed node one of its standard children."""
    body = Map({key: value for key, value in keys.items() if value is not None})
    node.children.append(_build_node(kind, node.inside, body))


def _layout_definition(parent, fields):
    layouts = parent.pack.definitions["layout"]
    name = fields.get("file", text, REQUIRED)
    if FOLDER + name not in layouts:
        raise unknown("layout", name, [path.removeprefix(FOLDER) for path in layouts])
    if FOLDER + name in parent.included:
        raise PackError(f"{name} contains itself")
    return layouts[FOLDER + name]


def _nested_layout(parent, fields):
    name = _layout_definition(parent, fields).path.removeprefix(FOLDER)
    return {"type": "MapLayer", "initProperty": {"mapName": name}}


# Pictures


def _read_shown_picture(pack, fields, style):
    """Answers the picture of a node, and the name that the file calls it by."""
    if (name := fields.get("image", text)) is None:
        shown = read_style(fields, fields.get("style", text, style), with_text=False)
        return shown, pictures.add_unnamed(pack, shown)
    shown = pictures.look_up(pack, name)
    if (size := fields.get("size", extent, shown.size)) == shown.size:
        return shown, pictures.image_name(name)
    shown = shown.resized(size)
    return shown, pictures.add_unnamed(pack, shown)


def _read_image_name(pack, fields, key):
    """A picture's name, or a picture described on the spot."""

    def read(value):
        if not isinstance(value, str):
            return pictures.add_unnamed(pack, read_picture(value))
        pictures.look_up(pack, value)
        return pictures.image_name(value)

    return fields.get(key, read)


def _sprite(parent, fields, style, touch=None):
    shown, name = _read_shown_picture(parent.pack, fields, style)
    cut = fields.get("cut", rectangle)
    selected, disabled = (_read_image_name(parent.pack, fields, key) for key in ("selected", "disabled"))
    node = Node(parent, fields, "Sprite", cut[2:] if cut else shown.size, touch="swap" if selected else touch)
    tint, opacity = fields.get("tint", theme.colour, theme.WHITE), fields.get("opacity", integer, 255)
    node.properties |= {"imageFile": name, "textureRect": cut, "selectedImage": selected, "disabledImage": disabled,
                        "color": (*tint[:3], opacity) if "tint" in fields or "opacity" in fields else None}
    node.properties["flipX"], node.properties["flipY"] = fields.get("flip", one_of(AXES), (None, None))
    node.properties["isTileX"], node.properties["isTileY"] = fields.get("tile", one_of(AXES), (None, None))
    if sheet := fields.get("sheet", text):
        node.properties |= {"createMethod": 1, "spriteFrameFile": pictures.FOLDER + sheet, "spriteFrameName": name}
    if (is_light := shown.is_light()) is not None:
        node.mark_surface(is_light)
    _add_caption(node, fields, shown.caption_box())
    return node


def _add_caption(node, fields, box):
    caption = {key: fields.get(source, anything) for key, source in
               (("word", "word"), ("text", "text"), ("var", "label"), ("color", "ink"), ("pt", "pt"))}
    if any(caption[key] is not None for key in ("word", "text", "var")):
        left, top, width, height = box
        caption["pt"] = caption["pt"] or max(min(round(height * 0.5), 24), SMALLEST_PT)
        _add(node, "label", at=(left + width / 2, top + height / 2), fit=width, bold=True, **caption)


@node_kind
def picture(parent, fields):
    return _sprite(parent, fields, "glyph")


@node_kind
def spot(parent, fields):
    return _sprite(parent, fields, "blank")


@node_kind
def edit(parent, fields):
    return _sprite(parent, fields, "field")


@node_kind
def button(parent, fields):
    return _sprite(parent, fields, "button", touch="darken")


@node_kind
def tab(parent, fields):
    return _sprite(parent, fields, "tab", touch="callback")


@node_kind
def panel(parent, fields):
    node = _sprite(parent, fields, "panel")
    width = node.inside.size[0]
    title, title_var = fields.get("title", text), fields.get("title_var", text)
    if title or title_var:
        caption = {"word" if words.is_reference(title or "") else "text": title, "label": title_var}
        _add(node, "ribbon", at=(width / 2, 22), size=(max(min(width - 130, 400), 140), 56), **caption)
    if close := fields.get("close", text):
        _add(node, "button", var=close, style="close", at=(width - 26, 26), touch_tag=fields.get("close_tag", integer))
    return node


# The figure on a bar stands over its fill and its dark track at once, in light ink, which must read on the fill by this
# much, with room for the fill's gleam.
FIGURE_CONTRAST = 7
# How strongly a bar with a figure over it gleams, out of 255.
FIGURED_GLEAM = 60


def _under_light_ink(shade):
    """The shade, darkened as far as the light ink needs to read on it."""
    while theme.contrast(theme.LIGHT_INK, shade) < FIGURE_CONTRAST:
        shade = theme.darker(shade, 0.12)
    return shade


@node_kind
def bar(parent, fields):
    """A track, and over it the fill that `var` names. The fill hangs by its left end, so its x scale is its length."""
    size, fill_colour = fields.get("size", extent, STYLES["bar"].size), fields.get("color", anything)
    figured = any(key in fields for key in ("word", "text", "label"))
    # A figure laid over the bar by a label of its own asks for the same with `gleam`.
    gleam = fields.get("gleam", integer, FIGURED_GLEAM if figured else None)
    if figured:
        fill_colour = list(_under_light_ink(theme.colour(fill_colour or "green")))
    node = Node(parent, fields, "Sprite", size)
    fill_var = node.properties["var"]
    track = pictures.add_unnamed(parent.pack, read_picture(Map({"style": "track", "size": size})))
    node.properties |= {"imageFile": track, "var": fields.get("track", text)}
    node.mark_surface(False)
    _add(node, "picture", style="bar", var=fill_var, color=fill_colour, anchor="left", at=(2, size[1] / 2),
         size=(size[0] - 4, size[1] - 4), **({"gleam": gleam} if gleam is not None else {}))
    _add_caption(node, fields, (4, -size[1] * 0.15, size[0] - 8, size[1] * 1.3))
    return node


# Text


def _read_wording(pack, fields):
    """Answers the text and the properties that stand for it."""
    if word := fields.get("word", lambda reference: words.look_up(pack, reference)):
        file, key, wording = word
        return wording, {"createMethod": 0, "wordFile": file, "wordKey": key}
    wording = fields.get("text", text, "")
    return wording, {"createMethod": 1, "wordString": wording}


def _text_node(parent, fields, type_name, box):
    wording, properties = _read_wording(parent.pack, fields)
    pt, bold = fields.get("pt", integer, DEFAULT_PT), fields.get("bold", flag, False)
    if fit := fields.get("fit", number):
        while pt > SMALLEST_PT and paint.text_width(wording, pt, bold) > fit:
            pt -= 1
    node = Node(parent, fields, type_name, box or (0, 0))
    ink = fields.get("color", theme.ink, theme.DARK_INK if parent.is_light_at(node.at) else theme.LIGHT_INK)
    font = fields.get("font", text, "Helvetica-Bold" if bold else "Helvetica")
    node.properties |= {**properties, "font": font, "fontSize": pt, "color": ink}
    return node


def _text_box(value):
    """A height of 0 grows with the text."""
    if isinstance(value, str):
        raise expected('[width, height] (the size of the letters is "pt")', value)
    return pair(value)


@node_kind
def label(parent, fields):
    box = fields.get("size", _text_box)
    if "align" in fields and not box:
        raise PackError('"align" works within a "size"; a label without one hangs by its "anchor"')
    node = _text_node(parent, fields, "LabelTTF", box)
    side_of_anchor = round(node.anchor[0] * 2)
    if box:
        node.properties |= {"dimensions": box, "align": fields.get("align", one_of(ALIGNMENTS), side_of_anchor)}
    return node


@node_kind
def typing(parent, fields):
    node = _text_node(parent, fields, "TextInput", None)
    node.properties |= {"limitLength": fields.get("limit", integer),
                        "textInputTouchRect": fields.get("input_rect", rectangle)}
    return node


# Boxes


def _colour_layer(parent, fields, default_colour):
    is_full = fields.get("full", flag, False)
    node = Node(parent, fields, "ColorLayer", SCREEN if is_full else fields.get("size", span, parent.size))
    shade = fields.get("color", theme.colour, default_colour)
    node.properties |= {"color": shade, "size": node.inside.size, "fullScreen": is_full or None}
    if shade[3] > 128:
        node.mark_surface(theme.is_light(shade))
    return node


@node_kind
def area(parent, fields):
    return _colour_layer(parent, fields, (0, 0, 0, 0))


@node_kind
def fill(parent, fields):
    return _colour_layer(parent, fields, (0, 0, 0, 150))


def list_placeholder(parent, fields):
    return _colour_layer(parent, fields, (0, 0, 0, 40))


NODE_KINDS["list"] = list_placeholder


@node_kind
def scroll(parent, fields):
    node = area(parent, fields)
    node.properties["scroll_flag"] = True
    return node


@node_kind
def group(parent, fields):
    return Node(parent, fields, "Layer", fields.get("size", span, parent.size), default_anchor="topleft")


@node_kind
def include(parent, fields):
    """A group of another layout's nodes, which keep their names."""
    other = _layout_definition(parent, fields)
    source = Fields(other.body)
    node = Node(parent, fields, "Layer", source.get("size", extent, SCREEN))
    inside = replace(node.inside, depth=other.depth, included=(*parent.included, other.path))
    node.children += build_nodes(inside, source.get("nodes", anything, REQUIRED))
    return node
