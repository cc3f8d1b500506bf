"""The loading cover: the loader scene and the shop's own cover that goes on from its bar."""

from .common import image, node


def loading_cover(name, extra=(), children=()):
    """The loading picture: background, logo and whatever the scene adds below it."""
    return node(name, {"anchor": "stretch"}, [image("LoadingBackground"), *extra], [
        node("Logo", {"anchor": "top", "pos": [0, 380], "size": [520, 260]},
             [image("Logo", preserveAspect=True, raycastTarget=False)]),
        *children])


LOADED_FILL = 0.9  # the most the loader scene's bar shows; the shop's cover goes on from there


def loading_bar(fill):
    return node("Progress", {"anchor": "top", "pos": [0, 700], "size": [480, 44]}, [image("TimerBarBack", raycastTarget=False)], [
        node("Fill", {"anchor": "stretch"}, [image("TimerBarFill", imageType="Filled", fillMethod="Horizontal",
                                                   fillAmount=fill, raycastTarget=False)])])


def loader_scene():
    return {"name": "Loader", "children": [
        loading_cover("Canvas", [{"type": "LoadSceneAsync", "mainCanvas": "Canvas", "progressBar": "Canvas/Progress/Fill",
                                  "sceneName": "Game"}], [loading_bar(0)]),
    ]}
