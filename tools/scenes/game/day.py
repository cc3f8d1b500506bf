"""The shop's sign, the window that opens the day and the end-of-day screen with its summary."""

from .common import INK, button, call, close_window, image, label, node, sliced, text, translated, window


def sign():
    return node("SignHolder", {"anchor": "top", "pos": [195, 95], "size": [10, 10]}, children=[
        node("Sign", {"anchor": "top", "pivot": [0.5, 0], "pos": [0, 40], "size": [200, 138]},
             [image("SignClosed"), {"type": "Button"}],
             [node("Caption", {"pos": [0, 18], "size": [150, 44]}, [sliced("PanelCream", 20)],
                   [label("Label", "Closed", 26, {"anchor": "stretch", "offsets": [10, 0, 10, 0]}, wrap=False, bestFit=True,
                          minSize=14)]),
              # Part of the sign, so that tapping the hand that points at it opens the day too.
              node("ClickIndicator", {"anchor": "top", "pos": [-80, 110], "size": [90, 90], "rotation": 25},
                   [image("PointingHand")], active=False)]),
    ])


DIFFICULTY_NAMES = {"easy": ("Easy", "Fácil", "Fácil", "Facile"), "normal": ("Normal", "Normal", "Normal", "Normale"),
                    "hard": ("Hard", "Difícil", "Difícil", "Difficile")}


def difficulty_row():
    row = []
    for i, (name, arg) in enumerate((("Easy", "easy"), ("Normal", "normal"), ("Hard", "hard"))):
        b = button(name, {"pos": [(i - 1) * 170, 0], "size": [156, 76]}, "PanelCream", name,
                   [call("Managers/GameDifficulty", "SetGameDifficulty", "GameDifficulty", arg),
                    call("Managers/Audio", "PlayButtonSFX", "PlayAudio")], size=28)
        row.append(translated(b, DIFFICULTY_NAMES[arg]))
    return node("Difficulty", {"pos": [0, 70], "size": [520, 80]}, children=row)


def start_day_window():
    return window("StartDayWindow", [600, 680], [
        label("Title", "Open the shop?", 44, {"anchor": "top", "pos": [0, 70], "size": [520, 70]}),
        label("Description", "Customers are waiting for their bentos!", 30,
              {"anchor": "top", "pos": [0, 190], "size": [520, 140]}),
        difficulty_row(),
        node("DifficultyInfo", {"pos": [0, 150], "size": [520, 70]},
             [text("", 24, color="#7a5a7c"),
              {"type": "DifficultyDescriptionUI", "descriptionText": "Canvas/StartDayWindow/Panel/DifficultyInfo"}]),
        button("Go", {"anchor": "bottom", "pos": [0, -70], "size": [280, 96]}, "ButtonMint", "Let's go!", [
            call("Managers", "SetNextGameState", "GameManager"), close_window("StartDayWindow"),
            call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]),
        node("Close", {"anchor": "topRight", "pos": [-20, 20], "size": [72, 72]},
             [image("ButtonClose"), {"type": "Button", "onClick": [close_window("StartDayWindow")]}]),
    ])


SUMMARY_ROWS = (("Served", "Orders served"), ("Missed", "Orders missed"), ("Takings", "Takings"), ("Bonus", "Bonus"),
                ("Xp", "Experience"), ("Sold", "Relaxed bento sold"))


def summary_row(name, caption, y, size=28, value_color=INK):
    return node(name, {"anchor": "top", "pos": [0, y], "size": [480, 40]}, children=[
        label("Caption", caption, size, {"anchor": "stretch"}, alignment="MiddleLeft"),
        label("Value", "0", size, {"anchor": "stretch"}, alignment="MiddleRight", color=value_color),
    ])


def day_summary():
    rows = [summary_row(name, caption, 36 + i * 42) for i, (name, caption) in enumerate(SUMMARY_ROWS)]
    rows[-1]["active"] = False  # shown when a relaxed bento sold at the day's end
    payout = node("Payout", {"anchor": "bottom", "pos": [0, -40], "size": [480, 56]}, [sliced("PanelCream", 20, raycastTarget=False)], [
        node("Coin", {"anchor": "left", "pos": [34, 0], "size": [44, 44]}, [image("Coin", raycastTarget=False)]),
        label("Caption", "Payout", 32, {"anchor": "stretch", "offsets": [66, 0, 16, 0]}, alignment="MiddleLeft"),
        label("Value", "0", 38, {"anchor": "stretch", "offsets": [66, 0, 16, 0]}, alignment="MiddleRight", color="#c07a10"),
    ])
    return node("Summary", {"anchor": "top", "pos": [0, 830], "size": [540, 362]},
                [sliced("PanelBlue", 40, raycastTarget=False)], [*rows, payout])


def day_summary_ui():
    """Lives on the canvas, which is always shown, to count the day from its start."""
    base = "Canvas/EndDayScreen/Panel/Summary"
    fields = {"type": "DaySummaryUI", "countUpSeconds": 1.2}
    for name, _ in SUMMARY_ROWS + (("Payout", ""),):
        key = name[0].lower() + name[1:]
        fields[f"{key}Text"] = f"{base}/{name}/Value"
        fields[f"{key}Caption"] = f"{base}/{name}/Caption"
    return fields


def end_day_window():
    return window("EndDayScreen", [620, 1180], [
        label("Title", "Closing time!", 46, {"anchor": "top", "pos": [0, 66], "size": [520, 70]}),
        node("ClosedSign", {"anchor": "top", "pos": [0, 170], "size": [170, 117]}, [image("SignClosed", raycastTarget=False)],
             [node("Caption", {"pos": [0, 15], "size": [128, 38]}, [sliced("PanelCream", 16)],
                   [label("Label", "Closed", 24, {"anchor": "stretch", "offsets": [8, 0, 8, 0]}, wrap=False, bestFit=True,
                          minSize=12)])]),
        node("Memory", {"anchor": "top", "pos": [0, 420], "size": [370, 260]}, [sliced("PanelBlue", 40, raycastTarget=False)], [
            node("Picture", {"anchor": "stretch", "offsets": [12, 12, 12, 12]},
                 [image("", preserveAspect=True, raycastTarget=False)])]),
        label("Description", "Great work today. Here is what you earned.", 26,
              {"anchor": "top", "pos": [0, 600], "size": [540, 80]}),
        day_summary(),
        button("Nice", {"anchor": "bottom", "pos": [0, -66], "size": [280, 96]}, "ButtonMint", "Nice!", [
            call("Managers", "SetNextGameState", "GameManager"), close_window("EndDayScreen"),
            call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]),
    ], extra=[{"type": "EndGameNotificationsDisableCheck"}])


def game_manager_ui():
    """The day's view: the day bar, the sky, the side buttons and the texts of the day's windows."""
    return {
        "type": "GameManagerUI", "dayPassingImage": "Canvas/TopBar/DayBar/Fill", "skyImage": "Canvas/Sky",
        "normalSkyColor": "#ffffff", "nightSkyColor": "#b08ac8",
        "menuButtonParent": "Canvas/SideMenu", "admIconButton": "Canvas/SideMenu/Administrators",
        "rightMenuButtons": ["Canvas/SideMenu/Scenery", "Canvas/SideMenu/Relaxed", "Canvas/SideMenu/MiniRoom"],
        "rightButtonsShift": 1560,
        "startDayTitleText": "Canvas/StartDayWindow/Panel/Title",
        "startDayDescriptionText": "Canvas/StartDayWindow/Panel/Description",
        "buttonText": "Canvas/StartDayWindow/Panel/Go/Label", "endDayScreen": "Canvas/EndDayScreen",
        "endDayTitleText": "Canvas/EndDayScreen/Panel/Title",
        "endDayDescriptionText": "Canvas/EndDayScreen/Panel/Description",
        "endDayButtonText": "Canvas/EndDayScreen/Panel/Nice/Label",
        "endDayClosedSign": "Canvas/EndDayScreen/Panel/ClosedSign/Caption/Label",
        "openCloseSignText": "Canvas/SignHolder/Sign/Caption/Label"}


def open_close_sign():
    """The sign that swings in while the shop is closed and opens the day's window."""
    return {
        "type": "OpenCloseSign", "sign": "Canvas/SignHolder/Sign", "startDayWindow": "Canvas/StartDayWindow",
        "clickIndicator": "Canvas/SignHolder/Sign/ClickIndicator", "rotateSpeed": 0.5, "moveSpeed": 0.7,
        "visiblePosition": -40, "hiddenPosition": 330}
