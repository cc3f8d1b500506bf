"""Drives the headless game a line at a time, as a player's script that looks before each step.

    game = Game(executable, data_dir)
    game.run("wait 5", "tap Canvas/SignHolder/Sign")
    s = game.state()
    game.finish()   # the script lines the game refused, as "line N: ..." messages
"""
import json
import subprocess
import threading
import time


class Game:
    def __init__(self, executable, data_dir, *options):
        self.proc = subprocess.Popen([executable, "--headless", "--data-dir", data_dir, *options, "--script", "-"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.lines_sent = 0
        self.errors = []
        self.reader = threading.Thread(target=self._read_errors, daemon=True)
        self.reader.start()

    def _read_errors(self):
        for line in self.proc.stderr:
            if line.startswith("line "):
                self.errors.append(line.strip())

    def run(self, *lines):
        for line in lines:
            self.proc.stdin.write(line + "\n")
            self.lines_sent += 1
        self.proc.stdin.flush()

    def output(self, *lines):
        """Runs the lines and then a state line; returns what they printed and that state."""
        self.run(*lines, "state")
        printed = []
        for line in self.proc.stdout:
            if line.startswith("{"):
                return printed, json.loads(line)
            printed.append(line.rstrip("\n"))
        raise RuntimeError("the game ended before printing its state")

    def state(self, *lines):
        return self.output(*lines)[1]

    def expect_refused(self, line, reason):
        """Runs a line that must be refused; returns whether it was, for the reason given."""
        self.run(line)
        number = self.lines_sent
        self.state()  # the refusal is written before the state line, on the other stream
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            if any(e.startswith(f"line {number}:") and reason in e for e in self.errors):
                return True
            time.sleep(0.01)
        return False

    def finish(self):
        self.run("quit")
        self.proc.stdin.close()
        self.proc.wait(timeout=120)
        self.reader.join(5)
        return self.errors
