"""Writes a resolved layout tree in the pack's binary form, which engine/layout/document.cpp reads.

All numbers are little-endian; counts, lengths and text indexes are unsigned LEB128 varints.
  file     = "BRLY" u8:version(1) u8:flags(0) strings node timelines text:autoplay
  strings  = count { length bytes }            the first is always the empty text
  node     = text:class text:kind text:member text:nested
             count { text:name value }         properties
             count { text:property text:selector varint:events }
             count { node }                    children
  value    = u8:type payload: 0 bool u8 | 1 int zigzag varint | 2 float f32 | 3 text | 4 point f32 f32 |
             5 size f32 f32 | 6 colour u8 r g b a | 7 picture text:sheet text:frame | 8 insets f32 l b r t
  timeline = text:name f32:duration count { varint:node text:property count { f32:time u8:easing f32:rate value } }
             count { f32:time text:selector }
Nodes are numbered depth-first from the root (0); a track names its node by that number.
"""
import struct
from dataclasses import dataclass, field

MAGIC = b"BRLY"
VERSION = 1

EASINGS = [
    "instant", "linear", "in", "out", "inOut", "backIn", "backOut", "backInOut", "bounceIn", "bounceOut",
    "bounceInOut", "elasticIn", "elasticOut", "elasticInOut", "sineIn", "sineOut", "sineInOut",
]


@dataclass
class Value:
    type: str  # bool int float text point size color picture insets
    data: object


@dataclass
class Node:
    class_name: str
    kind: str
    member: str = ""
    nested: str = ""
    properties: list = field(default_factory=list)  # [(name, Value)]
    selectors: list = field(default_factory=list)  # [(property, selector, events)]
    children: list = field(default_factory=list)
    unscaled: tuple = None  # the size before the node's own scale, when it has one

    def set(self, name, type_, data):
        self.properties = [(n, v) for n, v in self.properties if n != name]
        self.properties.append((name, Value(type_, data)))

    def get(self, name):
        return next((v.data for n, v in self.properties if n == name), None)


@dataclass
class Timeline:
    name: str
    duration: float
    tracks: list = field(default_factory=list)  # [(node id, property, [(time, easing, rate, Value)])]
    callbacks: list = field(default_factory=list)  # [(time, selector)]


def _varint(value):
    out = bytearray()
    while value >= 0x80:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    out.append(value)
    return bytes(out)


class _Writer:
    def __init__(self):
        self.strings = {"": 0}
        self.order = [""]
        self.body = bytearray()

    def text(self, value):
        if value not in self.strings:
            self.strings[value] = len(self.order)
            self.order.append(value)
        self.body += _varint(self.strings[value])

    def real(self, value):
        self.body += struct.pack("<f", float(value))

    def value(self, value):
        kinds = ["bool", "int", "float", "text", "point", "size", "color", "picture", "insets"]
        self.body.append(kinds.index(value.type))
        data = value.data
        if value.type == "bool":
            self.body.append(1 if data else 0)
        elif value.type == "int":
            number = int(data)
            self.body += _varint(((number << 1) ^ (number >> 31)) & 0xFFFFFFFF)
        elif value.type == "float":
            self.real(data)
        elif value.type == "text":
            self.text(data)
        elif value.type in ("point", "size"):
            self.real(data[0])
            self.real(data[1])
        elif value.type == "color":
            rgba = list(data) + [255] * (4 - len(data))
            self.body += bytes(int(c) for c in rgba[:4])
        elif value.type == "picture":
            self.text(data[0])
            self.text(data[1])
        elif value.type == "insets":
            for number in data:
                self.real(number)

    def node(self, node):
        for text in (node.class_name, node.kind, node.member, node.nested):
            self.text(text)
        self.body += _varint(len(node.properties))
        for name, value in node.properties:
            self.text(name)
            self.value(value)
        self.body += _varint(len(node.selectors))
        for prop, selector, events in node.selectors:
            self.text(prop)
            self.text(selector)
            self.body += _varint(events)
        self.body += _varint(len(node.children))
        for child in node.children:
            self.node(child)


def encode(root, timelines, autoplay=""):
    writer = _Writer()
    writer.node(root)
    writer.body += _varint(len(timelines))
    for timeline in timelines:
        writer.text(timeline.name)
        writer.real(timeline.duration)
        writer.body += _varint(len(timeline.tracks))
        for node_id, prop, keys in timeline.tracks:
            writer.body += _varint(node_id)
            writer.text(prop)
            writer.body += _varint(len(keys))
            for time, easing, rate, value in keys:
                writer.real(time)
                writer.body.append(EASINGS.index(easing))
                writer.real(rate)
                writer.value(value)
        writer.body += _varint(len(timeline.callbacks))
        for time, selector in timeline.callbacks:
            writer.real(time)
            writer.text(selector)
    writer.text(autoplay)
    table = bytearray(_varint(len(writer.order)))
    for text in writer.order:
        raw = text.encode("utf-8")
        table += _varint(len(raw)) + raw
    return MAGIC + bytes([VERSION, 0]) + bytes(table) + bytes(writer.body)


def number_nodes(root):
    """node -> depth-first id, as the reader numbers them."""
    ids = {}

    def walk(node):
        ids[id(node)] = len(ids)
        for child in node.children:
            walk(child)

    walk(root)
    return ids
