"""The rewarded videos, the rate prompt, the news screen and the link opener, with their windows."""

from .common import button, call, close_window, image, label, local_text, node, sliced, text, window


WATCH_COINS = 50  # coins for one watched video from the shop's control
BREAK_TIPS = [f"adBreakTip{i}" for i in range(1, 7)]


def watch_coins_control():
    return node("WatchForCoins", {"anchor": "topRight", "pos": [-116, 104], "size": [200, 56]}, [
        sliced("ButtonLemon", 30),
        {"type": "Button", "onClick": [call("Rewards/Coins", "WatchAd", "WatchToGetCoins", WATCH_COINS),
                                       call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]},
        {"type": "DisableInteractionGameState", "gameState": "STOPPED"}], [
        node("Coin", {"anchor": "left", "pos": [32, 0], "size": [44, 44]}, [image("Coin", raycastTarget=False)]),
        label("Amount", f"+{WATCH_COINS}", 28, {"anchor": "stretch", "offsets": [62, 0, 50, 0]}, alignment="MiddleLeft"),
        node("Play", {"anchor": "right", "pos": [-28, 0], "size": [36, 36]}, [image("ArrowRight", raycastTarget=False)]),
    ])


def watch_ads_window():
    return window("WatchAdsWindow", [600, 560], [
        label("Title", "Watch a video?", 44, {"anchor": "top", "pos": [0, 70], "size": [520, 70]}),
        node("Picture", {"anchor": "top", "pos": [0, 200], "size": [150, 120]}, children=[
            node("Screen", {"anchor": "stretch"}, [sliced("PanelBlue", 30, raycastTarget=False)]),
            node("Play", {"size": [64, 64]}, [image("ArrowRight", raycastTarget=False)]),
            node("Star", {"anchor": "topRight", "pos": [6, 6], "size": [48, 48]}, [image("Star", raycastTarget=False)]),
        ]),
        label("Description", "Watch a short video to get this reward for free!", 30,
              {"anchor": "top", "pos": [0, 330], "size": [520, 110]}),
        button("Yes", {"anchor": "bottom", "pos": [-140, -70], "size": [240, 96]}, "ButtonMint", "Watch"),
        button("No", {"anchor": "bottom", "pos": [140, -70], "size": [240, 96]}, "ButtonPink", "Cancel"),
    ])


def ad_break():
    return node("AdBreak", {"anchor": "stretch"}, [
        image("LoadingBackground"), {"type": "Button", "onClick": [call("Rewards/Ads", "Click", "AdService")]}], [
        node("Pattern", {"anchor": "stretch"}, [image("PatternDots", uvRect={"x": 0, "y": 0, "w": 6, "h": 10.67}, raycastTarget=False),
                                                {"type": "AnimatePattern", "speed": 0.15, "scrollX": True,
                                                 "scrollY": True, "horizontalDirection": "Right",
                                                 "verticalDirection": "Down"}]),
        node("Logo", {"anchor": "top", "pos": [0, 200], "size": [440, 220]}, [image("Logo", preserveAspect=True, raycastTarget=False)]),
        node("Host", {"anchor": "top", "pos": [0, 560], "size": [300, 440]}, [image("AmiruFull0", preserveAspect=True, raycastTarget=False)]),
        node("Card", {"anchor": "bottom", "pos": [0, -250], "size": [620, 330]}, [sliced("PanelCream", 48, raycastTarget=False)], [
            label("Title", "A word from our sponsor", 36, {"anchor": "top", "pos": [0, 50], "size": [560, 56]}),
            label("Tip", "", 28, {"anchor": "top", "pos": [0, 150], "size": [560, 130]}),
            node("Bar", {"anchor": "bottom", "pos": [-30, -50], "size": [480, 34]}, [image("TimerBarBack", raycastTarget=False)], [
                node("Fill", {"anchor": "stretch"}, [image("TimerBarFill", imageType="Filled", fillMethod="Horizontal",
                                                           fillAmount=0, raycastTarget=False)])]),
            node("Countdown", {"anchor": "bottomRight", "pos": [-50, -50], "size": [64, 64]}, [image("Coin", raycastTarget=False)], [
                label("Seconds", "5", 30, {"anchor": "stretch"})]),
        ]),
    ], active=False)


def rate_us_window():
    return window("RateUsWindow", [600, 700], [
        label("Title", "Rate us!", 44, {"anchor": "top", "pos": [0, 70], "size": [520, 70]}),
        node("Stars", {"anchor": "top", "pos": [0, 160], "size": [10, 10]}, children=[
            node(f"Star{i + 1}", {"pos": [(i - 2) * 76, 0], "size": [64, 64]}, [image("Star", raycastTarget=False)])
            for i in range(5)]),
        label("Description", "Enjoying Kotori Bento? Leave us a rating in the store, it really helps us!", 28,
              {"anchor": "top", "pos": [0, 270], "size": [520, 120]}),
        node("NewFood", {"anchor": "top", "pos": [0, 430], "size": [520, 110]}, [sliced("PanelMint", 40, raycastTarget=False)], [
            node("Picture", {"anchor": "left", "pos": [70, 0], "size": [90, 90]},
                 [image("MelonSodaSprite", preserveAspect=True, raycastTarget=False)]),
            label("Text", "Rate the game and unlock a special dish for your shop!", 24,
                  {"anchor": "stretch", "offsets": [140, 6, 16, 6]}, alignment="MiddleLeft"),
        ]),
        button("Sure", {"anchor": "bottom", "pos": [-140, -70], "size": [240, 96]}, "ButtonMint", "Sure!",
               [close_window("RateUsWindow"), call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]),
        button("Cancel", {"anchor": "bottom", "pos": [140, -70], "size": [240, 96]}, "ButtonPink", "Cancel",
               [close_window("RateUsWindow"), call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]),
    ])


def news_window():
    base = "Canvas/NewsWindow/Panel"
    toggle = node("DontShowAgain", {"anchor": "bottom", "pos": [0, -170], "size": [460, 64]}, [
        image("", color=[1, 1, 1, 0.01]),
        {"type": "Toggle", "isOn": False, "graphic": f"{base}/DontShowAgain/Box/Tick",
         "onValueChanged": [call("Rewards/News", "SetDontShowAgain", "NewsScreenHandler")]}], [
        node("Box", {"anchor": "left", "pos": [32, 0], "size": [52, 52]}, [sliced("PanelBlue", 20, raycastTarget=False)], [
            node("Tick", {"size": [40, 40]}, [image("Star", raycastTarget=False)], active=False)]),
        label("Label", "Don't show this again", 26, {"anchor": "stretch", "offsets": [76, 0, 0, 0]}, alignment="MiddleLeft"),
    ])
    return window("NewsWindow", [640, 1040], [
        node("Pattern", {"anchor": "top", "pos": [0, 170], "size": [600, 250]}, [
            image("PatternDots", uvRect={"x": 0, "y": 0, "w": 5, "h": 2.1}, color="#ffd9e6", raycastTarget=False),
            {"type": "AnimatePattern", "speed": 0.1, "scrollX": True, "horizontalDirection": "Left"}], [
            node("Picture", {"anchor": "stretch", "offsets": [10, 10, 10, 10]},
                 [image("NewsBanner", preserveAspect=True, raycastTarget=False)], [
                     node("Ribbon", {"anchor": "top", "pos": [0, 34], "size": [220, 42]},
                          [text("NEW!", 30, color="#ffffff", wrap=False, bestFit=True, minSize=14, raycastTarget=False),
                           local_text(("NEW!", "NOVO!", "¡NUEVO!", "NOVITÀ!"))])])]),
        label("Title", "Shop news", 44, {"anchor": "top", "pos": [0, 360], "size": [560, 70]}),
        label("Body", "", 26, {"anchor": "top", "pos": [0, 600], "size": [560, 380]}, alignment="UpperLeft"),
        toggle,
        button("Close", {"anchor": "bottom", "pos": [0, -64], "size": [240, 88]}, "ButtonMint", "Close",
               [close_window("NewsWindow"), call("Managers/Audio", "PlayButtonSFX", "PlayAudio")]),
    ])


def rewards():
    """The rewarded videos, the rate prompt, the news screen and the link opener."""
    rate = "Canvas/RateUsWindow/Panel"
    news = "Canvas/NewsWindow/Panel"
    offer = "Canvas/WatchAdsWindow/Panel"
    return node("Rewards", children=[
        node("Ads", components=[
            {"type": "AdService", "breakCard": "Canvas/AdBreak", "titleText": "Canvas/AdBreak/Card/Title",
             "tipText": "Canvas/AdBreak/Card/Tip", "progressFill": "Canvas/AdBreak/Card/Bar/Fill",
             "countdownText": "Canvas/AdBreak/Card/Countdown/Seconds", "titleKey": "adBreakTitleText",
             "tipKeys": BREAK_TIPS},
            {"type": "AdsInitializer"},
            {"type": "RewardedAd", "musicClip": "Managers/Audio/Music"}]),
        node("Offer", components=[{
            "type": "WatchAdsScreen", "showAdScreen": "Canvas/WatchAdsWindow", "title": f"{offer}/Title",
            "description": f"{offer}/Description", "yesButton": f"{offer}/Yes", "noButton": f"{offer}/No"}]),
        node("Coins", components=[{"type": "WatchToGetCoins", "toast": "Canvas/Toast"}]),
        node("RateUs", components=[{
            "type": "RateUs", "chanceToOpenRateUsWindow": 20, "objectToUnlock": "MelonSoda", "toast": "Canvas/Toast",
            "rateUsWindow": "Canvas/RateUsWindow", "goRate": f"{rate}/Sure", "rateUsTitleText": f"{rate}/Title",
            "rateUsDescriptionText": f"{rate}/Description", "rateUsSureText": f"{rate}/Sure/Label",
            "rateUsCancelText": f"{rate}/Cancel/Label", "rateUsNewFoodText": f"{rate}/NewFood/Text"}]),
        node("News", components=[{
            "type": "NewsScreenHandler", "newsScreen": "Canvas/NewsWindow",
            "dontShowAgain_Toggle": f"{news}/DontShowAgain", "newsTitle": f"{news}/Title", "newsBody": f"{news}/Body",
            "dontShowAgainLabel": f"{news}/DontShowAgain/Label", "closeLabel": f"{news}/Close/Label"}]),
        node("Links", components=[{"type": "OpenLink"}]),
    ])
