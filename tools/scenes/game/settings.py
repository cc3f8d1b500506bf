"""The settings window: mute, the three volumes, the language, moving the progress between devices
and the privacy link."""

from .common import button, call, close_window, image, label, node, text, window
from .cues import toast

TRANSFER = "Canvas/ProgressTransfer"


def volume_slider(name, y, caption, method, value):
    base = f"Canvas/SettingsWindow/Panel/{name}"
    return node(name, {"anchor": "top", "pos": [0, y], "size": [480, 90]}, children=[
        label("Caption", caption, 28, {"anchor": "stretchTop", "pivot": [0.5, 0], "offsets": [0, 0, 0, -36]},
              alignment="MiddleLeft"),
        node("Slider", {"anchor": "stretchBottom", "pivot": [0.5, 1], "offsets": [10, -40, 10, 6]},
             [image("TimerBarBack"),
              {"type": "Slider", "fillRect": f"{base}/Slider/Fill", "handleRect": f"{base}/Slider/Handle",
               "minValue": 0, "maxValue": 1, "value": value,
               "onValueChanged": [call("Canvas/SettingsWindow", method, "ConfigurationWindow")]}], [
                 node("Fill", {"anchor": "stretch"}, [image("TimerBarFill", raycastTarget=False)]),
                 node("Handle", {"anchor": "stretch", "size": [44, 44]}, [image("Coin", raycastTarget=False)]),
             ]),
    ])


def progress_transfer_buttons(y):
    """Export and import side by side, and the window's own short message (the shop's toast lies under it)."""
    audio = "Managers/Audio"
    return [
        button(name, {"anchor": "top", "pos": [x, y], "size": [260, 84]}, "ButtonSky", caption,
               [call(TRANSFER, f"{name}Progress", "ProgressTransferHandler"), call(audio, "PlayButtonSFX", "PlayAudio")],
               size=26)
        for name, x, caption in (("Export", -140, "Export progress"), ("Import", 140, "Import progress"))
    ] + [toast("Canvas/SettingsWindow/Panel/Toast", -190)]


def progress_transfer():
    """The keeper of the export and import: always active, so that it tells of an import after the restart."""
    return node("ProgressTransfer", components=[{
        "type": "ProgressTransferHandler", "toast": "Canvas/SettingsWindow/Panel/Toast", "shopToast": "Canvas/Toast"}])


def settings_window():
    audio = "Managers/Audio"
    w = window("SettingsWindow", [600, 1000], [
        label("Title", "Settings", 44, {"anchor": "top", "pos": [0, 64], "size": [520, 70]}),
        button("Mute", {"anchor": "top", "pos": [0, 170], "size": [360, 84]}, "ButtonSky", "Mute sound",
               [call("Canvas/SettingsWindow", "ChangeMuteStateButton", "ConfigurationWindow")], size=30),
        volume_slider("Music", 270, "Music", "UpdateMusicVolume", 0.35),
        volume_slider("Effects", 380, "Sound effects", "UpdateSfxVolumes", 0.8),
        volume_slider("Voices", 490, "Voices", "UpdateVoiceVolume", 1),
        button("Language", {"anchor": "top", "pos": [0, 620], "size": [360, 84]}, "ButtonLemon", "Change language",
               [call("Canvas/LanguageWindow", "SetActive", arg=True), call(audio, "PlayButtonSFX", "PlayAudio")], size=30),
        *progress_transfer_buttons(720),
        # Said once in a browser that may clear the game's storage.
        node("StorageNote", {"anchor": "top", "pos": [0, 800], "size": [540, 48]}, [text("", 17, wrap=True)],
             active=False),
        node("Privacy", {"anchor": "bottom", "pos": [0, -120], "size": [400, 36]}, [
            text("Privacy policy", 22, raycastTarget=True),
            {"type": "Button", "onClick": [call("Rewards/Links", "OpenPrivacyPolicy", "OpenLink")]}]),
        button("Close", {"anchor": "bottom", "pos": [0, -60], "size": [240, 84]}, "ButtonMint", "OK",
               [close_window("SettingsWindow"), call(audio, "PlayButtonSFX", "PlayAudio")]),
    ])
    base = "Canvas/SettingsWindow/Panel"
    w["components"].append({
        "type": "ConfigurationWindow",
        "sfxSources": [f"Managers/Audio/{n}" for n in ("ButtonSource", "CashSource", "CloseWindowSource", "OpenWindowSource",
                                                       "MissedSource", "ShutterSource")],
        "voiceSource": "Managers/Audio/VoiceSource", "musicVolumeSlider": f"{base}/Music/Slider",
        "sfxVolumeSlider": f"{base}/Effects/Slider", "voicesVolumeSlider": f"{base}/Voices/Slider",
        "configurationWindowTitleText": f"{base}/Title", "cWChangeLanguageText": f"{base}/Language/Label",
        "cWMuteAudioText": f"{base}/Mute/Label", "cWMusicVolumeText": f"{base}/Music/Caption",
        "cWSFXVolumeText": f"{base}/Effects/Caption", "cWVoicesVolumeText": f"{base}/Voices/Caption",
        "privacyPolicyText": f"{base}/Privacy", "storageNotKeptText": f"{base}/StorageNote",
        "exportProgressText": f"{base}/Export/Label", "importProgressText": f"{base}/Import/Label",
        "muteButtonImage": f"{base}/Mute",
        "soundOnSprite": "ButtonSky", "mutedSprite": "ButtonGrey"})
    return w
