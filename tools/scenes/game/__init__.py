"""The shop scene's windows, one module each; tools/scenes/game_scene.py puts them together."""
