#!/usr/bin/env python3
"""Writes the island levels island1.txt ... island4.txt beside this script.

Each island is described below as a list of placements on a plan whose origin is the
middle of the island (x to the right, y downwards, world pixels; the island view is
zoomed to half, so images are placed at twice their pixel size). The text files are the
level sources the content build packs; edit the plans here and run the script again:

    python3 content/levels/island_levels.py
"""

import math
import os

IMAGES = "assets/graphics/sprites/"
ISLAND = IMAGES + "island/"

# Draw layers: the scene draws from 40 down to 0, so lower numbers cover higher ones.
SEA_LAYER = 40
GROUND_LAYER = 36
BEACH_LAYER = 34
PATCH_LAYER = 32
WATER_LAYER = 30
FLOOR_LAYER = 24  # runes, signs, the return point
PICKUP_LAYER = 18
SOLID_LAYER = 16  # rocks, boulders, fallen trees, doors, boats
ACTOR_LAYER = 12  # the captain and the minions
CANOPY_LAYER = 6  # tree tops, which the walkers pass beneath

# Sizes of the island's things in the world (twice their image sizes).
TREE_SIZE = 320
TREE_TRUNK_RADIUS = 70
ROCKS_SIZE = (256, 192)
ROCKS_BOX = (220, 150)
BOULDER_SIZE = 256
BOULDER_RADIUS = 105
FALLEN_SIZE = (512, 192)
FALLEN_BOX = (470, 110)
DOOR_SIZE = (384, 128)
DOOR_BOX = (384, 100)
RUNE_SIZE = 192
RUNE_RADIUS = 60
CARROTS_SIZE = 128
TRUNK_SIZE = (192, 128)
PRIZE_SIZE = 192
SIGN_SIZE = (768, 384)
PATCH_SIZE = 512
MINION_SIZE = 128
MINION_BOX = 90
PLAYER_BOX = 60
WALL_BOX = 200


def number(value):
    return "%f" % value


class Element:
    """One entity element of a level: its kind, place, parameters, masks and graphic."""

    def __init__(self, kind, x, y, layer, **params):
        self.kind = kind
        self.params = {"x": number(x), "y": number(y), "layer": str(layer)}
        for name, value in params.items():
            self.params[name.replace("_", ".")] = value
        self.children = []

    def box(self, width, height):
        self.children.append(("CollisionMask", {"type": "AABB", "width": number(width),
                                                "height": number(height), "x": number(0),
                                                "y": number(0)}))
        return self

    def circle(self, radius):
        self.children.append(("CollisionMask", {"type": "Circle", "radius": number(radius),
                                                "x": number(0), "y": number(0)}))
        return self

    def sprite(self, image, width, height, angle=0.0):
        self.children.append(("Graphic", {"type": "Sprite", "file": image, "x": number(0),
                                          "y": number(0), "width": number(width),
                                          "height": number(height), "angle": number(angle)}))
        return self

    def mesh(self, image, width, height, tile, angle=0.0, scroll=(0.0, 0.0)):
        self.children.append(("Graphic", {"type": "TexturedMesh", "file": image,
                                          "x": number(0), "y": number(0),
                                          "width": number(width), "height": number(height),
                                          "angle": number(angle),
                                          "tileX": number(width / tile),
                                          "tileY": number(height / tile),
                                          "scrollX": number(scroll[0]),
                                          "scrollY": number(scroll[1])}))
        return self

    def text(self):
        lines = ["    element " + self.kind]
        lines += ["        param %s = %s" % item for item in self.params.items()]
        for name, params in self.children:
            lines.append("        element " + name)
            lines += ["            param %s = %s" % item for item in params.items()]
            lines.append("        end")
        lines.append("    end")
        return "\n".join(lines)


def obstacle_flags(passable=False, destroy=False, amount=0):
    """The flags every configured obstacle carries; amount < 0 makes a pickup."""
    return {"canPassThrough": "True" if passable else "False",
            "destroyOnCollide": "True" if destroy else "False",
            "dmgIntervalTime": number(0), "dmgOnHit": str(amount)}


class Plan:
    """An island being laid out: its elements in the order they are built."""

    def __init__(self, comment):
        self.comment = comment
        self.elements = []

    def add(self, element):
        self.elements.append(element)
        return element

    # The water, the land and its edge.
    def sea(self, width, height):
        self.add(Element("Sea", 0, 0, SEA_LAYER)
                 .box(width, height)
                 .mesh(IMAGES + "entity/Sea_Tile.png", width, height, 512, scroll=(0.0004, 0.0)))

    def ground(self, image, width, height):
        self.add(Element("Island", 0, 0, GROUND_LAYER, canPassThrough="True")
                 .sprite(ISLAND + image, width, height))

    def shore_walls(self, rx, ry, count):
        """Invisible walls all round the land: boxes along an ellipse, closely spaced."""
        for i in range(count):
            angle = 2.0 * math.pi * i / count
            x = (rx + WALL_BOX / 2) * math.cos(angle)
            y = (ry + WALL_BOX / 2) * math.sin(angle)
            self.add(Element("InvisWall", x, y, SOLID_LAYER, **obstacle_flags())
                     .box(WALL_BOX, WALL_BOX))

    def wall(self, x, y, width, height):
        self.add(Element("InvisWall", x, y, SOLID_LAYER, **obstacle_flags()).box(width, height))

    def patch(self, kind, x, y, scale=1.0):
        image = {"IslandGrass": "Ground_Grass.png", "IslandDirt": "Ground_Dirt.png",
                 "IslandSand": "Ground_Sand.png"}[kind]
        size = PATCH_SIZE * scale
        self.add(Element(kind, x, y, PATCH_LAYER).sprite(ISLAND + image, size, size))

    def beach(self, x, y, width, height):
        self.add(Element("Beach", x, y, BEACH_LAYER, **obstacle_flags(passable=True))
                 .box(width, height).mesh(ISLAND + "Tile_Sand.png", width, height, 256))

    # The landing.
    def landing(self, x, y, boat_dx, boat_dy, boat_angle=0.0):
        """The return point where the captain lands and starts, with the boat beside it."""
        self.add(Element("OverworldReturn", x, y, FLOOR_LAYER, **obstacle_flags(passable=True))
                 .box(200, 200))
        self.add(Element("StaticShip", x + boat_dx, y + boat_dy, SOLID_LAYER, **obstacle_flags())
                 .box(220, 100).sprite(ISLAND + "LandingBoat.png", 256, 128, boat_angle))
        self.add(Element("Player", x, y, ACTOR_LAYER).box(PLAYER_BOX, PLAYER_BOX))

    def wreck(self, x, y, angle=0.0):
        """An old wreck run aground, in the way."""
        self.add(Element("StaticShip", x, y, SOLID_LAYER, **obstacle_flags())
                 .box(440, 200).sprite(ISLAND + "StaticShip.png", 512, 256, angle))

    def sign(self, kind, image, x, y):
        self.add(Element(kind, x, y, FLOOR_LAYER, canPassThrough="True",
                         destroyOnCollide="False")
                 .box(SIGN_SIZE[0] * 0.8, SIGN_SIZE[1] * 0.6)
                 .sprite(IMAGES + "entity/" + image, *SIGN_SIZE))

    # What shapes the paths.
    def tree(self, x, y, palm=False):
        image = "Tree_Palm.png" if palm else "Tree_Oak.png"
        self.add(Element("Tree", x, y, CANOPY_LAYER, **obstacle_flags())
                 .circle(TREE_TRUNK_RADIUS).sprite(ISLAND + image, TREE_SIZE, TREE_SIZE))

    def tree_row(self, x0, y0, x1, y1, count, palm=False):
        """A hedge of trees too close for anyone to slip between."""
        for i in range(count):
            t = i / (count - 1) if count > 1 else 0.0
            self.tree(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, palm=(palm and i % 2 == 0))

    def rocks(self, x, y):
        self.add(Element("Rocks", x, y, SOLID_LAYER)
                 .box(*ROCKS_BOX).sprite(ISLAND + "Rocks.png", *ROCKS_SIZE))

    def boulder(self, x, y):
        self.add(Element("Boulder", x, y, SOLID_LAYER, **obstacle_flags())
                 .circle(BOULDER_RADIUS).sprite(ISLAND + "Boulder.png", BOULDER_SIZE, BOULDER_SIZE))

    def fallen_tree(self, x, y, upright=False):
        """A fallen trunk lying across the way: along x, or along y when upright."""
        box = (FALLEN_BOX[1], FALLEN_BOX[0]) if upright else FALLEN_BOX
        self.add(Element("FallenTree", x, y, SOLID_LAYER, **obstacle_flags())
                 .box(*box)
                 .sprite(ISLAND + "FallenTree.png", *FALLEN_SIZE, math.pi / 2 if upright else 0.0))

    # What there is to find.
    def carrots(self, x, y, amount=5):
        self.add(Element("Carrots", x, y, PICKUP_LAYER,
                         **obstacle_flags(passable=True, destroy=True, amount=-amount))
                 .box(90, 90).sprite(ISLAND + "Carrots.png", CARROTS_SIZE, CARROTS_SIZE))

    def trunk(self, x, y):
        self.add(Element("Trunk", x, y, PICKUP_LAYER,
                         **obstacle_flags(passable=True, destroy=True, amount=-1))
                 .box(150, 90).sprite(ISLAND + "Trunk.png", *TRUNK_SIZE))

    def prize(self, x, y, amount=25):
        self.add(Element("Prize", x, y, PICKUP_LAYER, dmgIntervalTime=number(0),
                         dmgOnHit=str(-amount))
                 .box(140, 140).sprite(ISLAND + "Prize.png", PRIZE_SIZE, PRIZE_SIZE))

    # The puzzle.
    def rune(self, x, y, door, family="Rune10"):
        self.add(Element(family, x, y, FLOOR_LAYER, targetDoor=str(door))
                 .circle(RUNE_RADIUS).sprite(ISLAND + "Rune_Active.png", RUNE_SIZE, RUNE_SIZE))

    def door(self, x, y, number_, upright=False, family="Door10"):
        box = (DOOR_BOX[1], DOOR_BOX[0]) if upright else DOOR_BOX
        self.add(Element(family, x, y, SOLID_LAYER, doorNum=str(number_))
                 .box(*box)
                 .sprite(ISLAND + "Door_Closed.png", *DOOR_SIZE, math.pi / 2 if upright else 0.0))

    # Those who live here.
    def minion(self, kind, x, y, dx, dy, radius=260, speed=90):
        self.add(Element(kind, x, y, ACTOR_LAYER, endpos_x=number(dx), endpos_y=number(dy),
                         detectionRadius=number(radius), speed=number(speed))
                 .box(MINION_BOX, MINION_BOX)
                 .sprite(IMAGES + "entity/Spritesheet_Enemy.png", MINION_SIZE, MINION_SIZE))

    def rapid(self, x, y, width, height=None, push=None, kind=None):
        """Running water: a box pushing along push, or a round pool swirling as kind says
        ("clockwise", "antiClockwise", "outward", "inward")."""
        height = width if height is None else height
        params = {"dmgIntervalTime": number(1), "dmgOnHit": "0"}
        angle = 0.0
        if kind is None:
            params["type"] = "straight"
            params["pushVectorX"] = number(push[0])
            params["pushVectorY"] = number(push[1])
            angle = math.atan2(-push[1], push[0])
        else:
            params["type"] = kind
        element = Element("Rapids", x, y, WATER_LAYER, **params)
        if kind is None:
            element.box(width, height)
        else:
            element.circle(width / 2)
        # The tile flows toward +x: turned to the push, its length along the flow.
        along, across = (height, width) if abs(math.sin(angle)) > 0.5 else (width, height)
        self.add(element.mesh(ISLAND + "Rapids_Tile.png", along, across, 256, angle,
                              scroll=(-0.004, 0.0)))

    def text(self):
        header = "\n".join("# " + line for line in self.comment.strip().splitlines())
        body = "\n".join(element.text() for element in self.elements)
        return ("# Island level source, written by island_levels.py (edit that and run it).\n"
                + header + "\nelement Level\n" + body + "\nend\n")


# Walkable land of the two ground images at world size: semi-axes of the sand's edge.
ROUND = ("IslandGround_Round.png", 2048, 2048, 760, 740)
WIDE = ("IslandGround_Wide.png", 2048, 1280, 790, 480)


def new_island(comment, shape):
    plan = Plan(comment)
    image, width, height, rx, ry = shape
    plan.sea(8192, 8192)
    plan.ground(image, width, height)
    plan.shore_walls(rx, ry, 48)
    return plan


def island1():
    plan = new_island("""
The first landing: walk, eat, mend the ship, meet a minion, feel a stream push, and open
the walled grove in the north with the rune in the west.
""", ROUND)
    plan.patch("IslandSand", 0, 560, 1.2)
    plan.patch("IslandDirt", 0, 200)
    plan.patch("IslandDirt", -420, 60, 0.8)
    plan.patch("IslandGrass", 380, -80, 0.9)
    plan.beach(0, 560, 200, 340)
    plan.landing(0, 620, -240, 40)
    plan.wreck(-500, 500, 0.6)
    plan.sign("TutorialText2", "Tutorial_Walk.png", 400, 440)
    plan.carrots(-160, 430)
    plan.carrots(220, 220)
    plan.trunk(560, -40)

    # The grove: a hedge across the north with its gate in the middle.
    plan.tree_row(-700, -300, -270, -300, 4)
    plan.tree_row(270, -300, 700, -300, 4)
    plan.door(0, -300, 11)
    plan.carrots(-240, -520, 8)
    plan.trunk(0, -600)
    plan.carrots(260, -500, 8)
    plan.tree(-420, -520)
    plan.tree(420, -540, palm=True)

    # The west: the rune and its lesson.
    plan.sign("TutorialText5", "Tutorial_Runes.png", -380, -20)
    plan.rune(-560, 240, 11)
    plan.rocks(-200, 250)

    # The east: a minion's beat and a stream to wade through.
    plan.minion("Minion1", 300, -150, 0, 260)
    plan.rapid(600, 260, 200, 420, push=(0.0, 3.0))
    plan.boulder(160, 40)
    return plan


def island2():
    plan = new_island("""
The long island: a river of rapids splits it, a whirlpool turns in the south, two minions
keep watch, and the rune on the northern bank opens the store behind the eastern gate.
""", WIDE)
    plan.patch("IslandSand", -600, 0, 1.0)
    plan.patch("IslandDirt", -260, 120, 0.8)
    plan.patch("IslandGrass", 200, -180, 0.9)
    plan.beach(-640, 0, 320, 200)
    plan.landing(-640, 0, -40, 200, math.pi / 2)
    plan.wreck(-300, 430, 0.15)

    # The river runs south through the middle, crossed by wading.
    plan.rapid(-60, -260, 180, 380, push=(0.0, 3.0))
    plan.rapid(-60, 120, 180, 380, push=(0.0, 3.5))
    plan.fallen_tree(-220, -80, upright=True)
    plan.rapid(180, 250, 220, kind="clockwise")

    # The store in the east: a hedge from shore to shore, its gate in the middle.
    plan.tree_row(420, -420, 420, -210, 3)
    plan.tree_row(420, 210, 420, 420, 3)
    plan.door(420, 0, 21, upright=True)
    plan.trunk(620, -120)
    plan.carrots(620, 140, 8)
    plan.trunk(700, 20)

    # The north bank: the rune behind a screen of boulders.
    plan.boulder(-420, -280)
    plan.boulder(140, -330)
    plan.rune(-320, -380, 21)
    plan.carrots(260, -380)

    plan.minion("Minion2", -420, 180, 260, 0)
    plan.minion("Minion3", 200, -150, 0, 220, speed=80)
    plan.carrots(-580, 280)
    plan.tree(-600, -260, palm=True)
    return plan


def island3():
    plan = new_island("""
The treasure island: the rune on the beach opens the outer gate, the second rune in the
courtyard opens the inner gate, and the prize waits in the vault at the top.
""", ROUND)
    plan.patch("IslandSand", 0, 560, 1.2)
    plan.patch("IslandDirt", 0, 120, 1.1)
    plan.patch("IslandDirt", 0, -420, 0.8)
    plan.beach(0, 560, 200, 340)
    plan.landing(0, 620, 240, 40)
    plan.wreck(600, 480, -0.6)

    # The outer wall: a hedge across the middle, its gate in the centre.
    plan.tree_row(-700, 0, -270, 0, 4)
    plan.tree_row(270, 0, 700, 0, 4)
    plan.door(0, 0, 31)
    plan.rune(-460, 380, 31)
    plan.carrots(460, 320)
    plan.minion("Minion1", 280, 200, 0, 230)

    # The courtyard, with the rune of the inner gate in its east.
    plan.rune(520, -180, 32, family="Rune210")
    plan.carrots(-480, -180)
    plan.minion("Minion2", -200, -200, 380, 0, speed=70)
    plan.rapid(-420, -160, 240, kind="antiClockwise")

    # The vault: fallen trunks and rocks round the top, the inner gate facing south.
    plan.fallen_tree(-430, -360)
    plan.fallen_tree(430, -360)
    plan.door(0, -360, 32, family="Door210")
    plan.prize(0, -560)
    plan.trunk(-260, -560)
    plan.trunk(260, -560)
    plan.rocks(-560, -520)
    plan.rocks(560, -520)
    plan.tree(-320, 520, palm=True)
    plan.tree(-620, 180, palm=True)
    return plan


def island4():
    plan = new_island("""
The wild island: three barriers of fallen trees and rocks leave one way through each, in
turn at the south and the north, three minions prowl the corridors, a stream runs through
the last gap, and food and timber lie in the far corners.
""", WIDE)
    plan.patch("IslandSand", 640, 0, 1.0)
    plan.patch("IslandDirt", 180, 200, 0.8)
    plan.patch("IslandDirt", -180, -220, 0.8)
    plan.patch("IslandGrass", -560, 120, 0.8)
    plan.beach(640, 0, 320, 200)
    plan.landing(640, 0, 40, 200, math.pi / 2)
    plan.carrots(560, -300)

    # The first barrier hangs from the north shore: the way on is in the south.
    plan.fallen_tree(360, -150, upright=True)
    plan.rocks(360, -420)
    plan.trunk(180, 320)
    plan.minion("Minion1", 180, -300, 0, 520, speed=80)

    # The second stands on the south shore: the way on is in the north.
    plan.fallen_tree(0, 150, upright=True)
    plan.boulder(0, 420)
    plan.carrots(-180, -380)
    plan.minion("Minion3", -180, 300, 0, -520, speed=80)

    # The third hangs from the north again, a stream running west through its gap.
    plan.fallen_tree(-360, -150, upright=True)
    plan.rocks(-360, -420)
    plan.rapid(-360, 250, 220, 280, push=(-3.0, 0.0))

    # The far west: a wood with food and timber, and its keeper.
    plan.tree_row(-640, -200, -640, 60, 3)
    plan.carrots(-560, -300)
    plan.trunk(-560, 250)
    plan.carrots(-700, 120, 8)
    plan.minion("Minion4", -500, -60, 0, 220, radius=220)
    plan.tree(520, 320, palm=True)
    return plan


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for name, build in (("island1", island1), ("island2", island2), ("island3", island3),
                        ("island4", island4)):
        with open(os.path.join(folder, name + ".txt"), "w") as out:
            out.write(build().text())


if __name__ == "__main__":
    main()
