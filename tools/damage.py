"""Ways of damaging a picture, shared by the malformed-resources generator and the making
of the fuzz reproducers: each takes the bytes of a good file and gives a damaged copy."""

import random
import struct
import zlib


def png_chunks(data):
    """The chunks of a PNG as (type, payload) pairs, signature left out."""
    chunks, at = [], 8
    while at + 8 <= len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind = data[at + 4:at + 8]
        chunks.append((kind, data[at + 8:at + 8 + length]))
        at += 12 + length
    return chunks


def png_chunk(kind, payload):
    crc = zlib.crc32(kind + payload) & 0xFFFFFFFF
    return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", crc)


def png_from_chunks(chunks):
    return b"\x89PNG\r\n\x1a\n" + b"".join(png_chunk(k, p) for k, p in chunks)


def png_cut_in(data, kind, payload):
    """The PNG with an ancillary chunk `kind` after its header, cut off inside that chunk."""
    chunks = png_chunks(data)
    whole = png_from_chunks(chunks[:1] + [(kind, payload)] + chunks[1:])
    start = 8 + 12 + len(chunks[0][1])
    return whole[:start + 8 + len(payload) // 2]


def png_claiming(data, width, height):
    """The PNG with its header saying `width` × `height` (pixel data left as it was)."""
    chunks = png_chunks(data)
    header = struct.pack(">II", width, height) + chunks[0][1][8:]
    return png_from_chunks([(b"IHDR", header)] + chunks[1:])


def png_blank(width, height):
    """A valid grey PNG of `width` × `height` zero pixels: small on disk, huge decoded."""
    row = b"\x00" * (width + 1)
    comp = zlib.compressobj(9)
    idat = b"".join(comp.compress(row) for _ in range(height)) + comp.flush()
    header = struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)
    return png_from_chunks([(b"IHDR", header), (b"IDAT", idat), (b"IEND", b"")])


def jpeg_claiming(data, width, height):
    """The JPEG with its frame header (any SOFn) saying `width` × `height`."""
    at = 2
    while at + 4 <= len(data) and data[at] == 0xFF:
        marker = data[at + 1]
        (length,) = struct.unpack(">H", data[at + 2:at + 4])
        if marker in (0xC0, 0xC1, 0xC2):
            return data[:at + 5] + struct.pack(">HH", height, width) + data[at + 9:]
        at += 2 + length
    raise ValueError("no frame header")


def truncated(data, keep):
    """The first `keep` (a fraction) of the bytes."""
    return data[:max(1, int(len(data) * keep))]


def randomised(data, seed, count=16):
    """The bytes with `count` of them, after the first eight, set at random."""
    rng = random.Random(seed)
    out = bytearray(data)
    for _ in range(count):
        if len(out) > 8:
            out[rng.randrange(8, len(out))] = rng.randrange(256)
    return bytes(out)
