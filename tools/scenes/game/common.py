"""The building blocks every part of the shop scene uses: nodes, widgets, calls, windows and the
figures and colours they share."""

import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
ASSETS = os.path.join(ROOT, "assets")
MENUS = ("Japanese", "Korean", "Chinese")

INK = "#5a3d5c"
ADMINISTRATORS = ("Tomaki", "Rensu", "Oburo", "Velim", "Sorafu", "Gideli", "Amiru", "Lumika", "MomoChiri", "Esuka")
DIM = [0, 0, 0, 0.55]
HIGHLIGHT = "#ffc93c"


def node(name, rect=None, components=(), children=(), active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    if rect:
        n["rect"] = rect
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def image(sprite="", **fields):
    return {"type": "Image", "sprite": sprite, **fields}


def sliced(sprite, border, **fields):
    return image(sprite, imageType="Sliced", border=border, **fields)


def text(value, size=32, color=INK, **fields):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, **fields}


def label(name, value, size=32, rect=None, **fields):
    return node(name, rect or {"anchor": "stretch"}, [text(value, size, **fields)])


def call(target, method, component=None, arg=None):
    c = {"target": target, "method": method}
    if component:
        c["component"] = component
    if arg is not None:
        c["arg"] = arg
    return c


def button(name, rect, sprite, caption, actions=(), size=34, border=40, extra=()):
    return node(name, rect, [sliced(sprite, border), {"type": "Button", "onClick": list(actions)}, *extra],
                [label("Label", caption, size)])


def translated(control, words):
    """A button whose caption carries its own four texts."""
    control["children"][0]["components"].append(local_text(words))
    return control


SHOWN = "#ffd97a"  # tint of the tab and the choice being shown


def local_text(words):
    return {"type": "LocalTranslation", "english": words[0], "portuguese": words[1], "spanish": words[2],
            "italian": words[3]}


def pulse(prop, low, high, length=1.0):
    """An animator that swings one property of its node to and fro for ever."""
    return {"type": "Animator", "defaultState": "Pulse", "clips": [{"name": "Pulse", "length": length, "loop": True, "tracks": [
        track("", prop, (0, low), (length / 2, high), (length, low))]}]}


def selected_glow():
    """The "Selected" highlight of a timer bar: a warm halo around it and a hand pointing at it from
    below, hidden until the tutorial shows it."""
    hand = node("Hand", {"anchor": "bottom", "pivot": [0.5, 0], "pos": [0, 10], "size": [64, 64]},
                [image("PointingHand", preserveAspect=True, raycastTarget=False), pulse("PosY", 14, 4, 0.9)])
    return node("Selected", {"anchor": "stretch", "offsets": [-14, -14, -14, -14]},
                [sliced("ButtonLemon", 30, color=[1, 0.72, 0.1, 1], raycastTarget=False), pulse("ColorA", 0.6, 1)],
                [hand], active=False)


def track(path, prop, *keys):
    return {"path": path, "property": prop, "keys": [list(k) for k in keys]}


def one_shot(name, length, tracks, events=()):
    """An animator that plays one clip each time its node is shown, then hides the node."""
    clip = {"name": name, "length": length, "tracks": tracks + [track("", "Active", (0, 1), (length, 0))],
            "events": list(events)}
    return {"type": "Animator", "clips": [clip], "defaultState": name}


def window(name, panel_size, panel_children, panel_sprite="PanelCream", active=False, extra=()):
    path = f"Canvas/{name}"
    return node(name, {"anchor": "stretch"}, [
        {"type": "AnimateWindowOpenClose", "windowToAnimate": [f"{path}/Panel"], "speed": 0.35}, *extra], [
        node("Dim", {"anchor": "stretch"}, [image("", color=DIM)]),
        node("Panel", {"size": panel_size}, [sliced(panel_sprite, 48)], panel_children),
    ], active=active)


def close_window(name):
    return call(f"Canvas/{name}", "DisableObject", "AnimateWindowOpenClose")
