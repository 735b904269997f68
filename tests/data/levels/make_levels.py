#!/usr/bin/env python3
"""Writes the small level images the level tests and the level benchmark read.

Each image is drawn as rows of characters from the top row down: '.' black (empty),
'#' white (railing or obstacle), '*' red (the pedestrian's path), and a letter or digit for
a car, each with a colour of its own. Run it from anywhere; it writes beside itself.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

FIXED = {'.': (0, 0, 0, 255), '#': (255, 255, 255, 255), '*': (255, 0, 0, 255)}
CAR_KEYS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789'


def car_colour(index):
    # Distinct, never black, white or the path's red.
    return (40 + (index * 53) % 200, 60 + (index * 97) % 180, 30 + (index * 149) % 210, 255)


def png(rows):
    height = len(rows)
    width = len(rows[0])
    raw = b''
    for row in rows:
        assert len(row) == width, row
        raw += b'\x00'
        for ch in row:
            raw += bytes(FIXED[ch] if ch in FIXED else car_colour(CAR_KEYS.index(ch)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))

    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


LEVELS = {
    # A (an X car) runs into B and must rest beside it; once B has left, D drives down
    # through the columns B stood in, past A's front.
    'lane': [
        '.....DD.',
        '.....DD.',
        '.....DD.',
        '........',
        'AAA..BBB',
        'AAA..BBB',
        '........',
        '........',
        '........',
        '........',
    ],
    # Two cars, a fence along the top edge, an obstacle and the pedestrian's walk.
    'walk': [
        '########',
        '..#.....',
        '........',
        '....*...',
        '....*...',
        '....*...',
        '....*...',
        'AA..*...',
        'AA...BBB',
        'AA...BBB',
    ],
    # A 12 x 16 lot of 20 cars of every length, with a fence and a walk.
    'lot20': [
        '######......',
        '......******',
        '............',
        'RRSSTT......',
        'RRSSTT......',
        'RRSSTT......',
        'OOOOPPPQQQQQ',
        'OOOOPPPQQQQQ',
        'IIJJKKLLMMNN',
        'IIJJKKLLMMNN',
        'IIJJKKLLMMNN',
        'IIJJKKLLMMNN',
        'EEEEEFFFGGHH',
        'EEEEEFFFGGHH',
        'AAABBBCCCCDD',
        'AAABBBCCCCDD',
    ],
    # One car in a lot too wide for the game.
    'too_wide': ['.' * 62 + 'AAA', '.' * 62 + 'AAA'],
}

if __name__ == '__main__':
    for name, rows in LEVELS.items():
        with open(os.path.join(HERE, name + '.png'), 'wb') as out:
            out.write(png(rows))
    with open(os.path.join(HERE, 'not_a_picture.png'), 'w') as out:
        out.write('This file is text, not a PNG image.\n')
