#!/usr/bin/env python3
"""Remakes the README's pictures: builds the driver and the content pack (release preset), plays the journeys that
take them off screen and writes each screenshot, at half size, into docs/screens.

    python3 tools/readme_shots.py          # JOBS=N builds and plays with N at once (3 by default)
"""
import os
import pathlib
import subprocess
import sys

from PIL import Image

ROOT = pathlib.Path(__file__).resolve().parent.parent
SHOTS = ROOT / "build" / "release" / "tests" / "journeys"
SCREENS = ROOT / "docs" / "screens"

# The README's picture, the journey's screenshot it is made from, and the ctest case that takes it.
PICTURES = [
    ("login", "login_passport", "journey.login_first_start"),
    ("movie", "login_movie", "journey.login_first_start"),
    ("create_role", "login_create_role", "journey.login_first_start"),
    ("guide", "guide_task_button", "journey.guide_tutorial"),
    ("town", "town_first", "journey.town_restart.first"),
    ("chapters", "chapter_map", "journey.first_battle"),
    ("battle", "battle_hud", "journey.first_battle"),
    ("heroes", "heroes_detail", "journey.heroes_roster"),
    ("skills", "skill_page", "journey.heroes_skills"),
    ("bag", "bag_soul_stones", "journey.bag"),
    ("shop", "shop_market", "journey.shop"),
    ("synthesis", "synthesis_open", "journey.synthesis"),
    ("arena", "arena_ladder", "journey.arena"),
    ("legion", "legion_mine", "journey.legion"),
    ("camp_war", "camp_war_battlefield", "journey.camp_war"),
    ("activities", "activity_seven_days", "journey.activity_centre"),
]


def main():
    jobs = os.environ.get("JOBS", "3")
    if not (ROOT / "build" / "release" / "build.ninja").exists():
        subprocess.run(["cmake", "--preset", "release"], cwd=ROOT, check=True)
    subprocess.run(["cmake", "--build", "build/release", "-j", jobs, "--target", "brenmoor-drive", "content"],
                   cwd=ROOT, check=True)
    cases = sorted({case for _, _, case in PICTURES})
    pattern = "^(" + "|".join(case.replace(".", r"\.") for case in cases) + ")$"
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
    ran = subprocess.run(["ctest", "--preset", "release", "-R", pattern, "--parallel", jobs],
                         cwd=ROOT, env=env)
    if ran.returncode != 0:
        sys.exit("a journey failed: the pictures are left as they were")
    SCREENS.mkdir(parents=True, exist_ok=True)
    for picture, shot, _ in PICTURES:
        with Image.open(SHOTS / f"{shot}.png") as image:
            image.convert("RGB").resize((image.width // 2, image.height // 2), Image.LANCZOS).save(
                SCREENS / f"{picture}.png", optimize=True)
        print(f"docs/screens/{picture}.png <- {shot}.png")


if __name__ == "__main__":
    main()
