# Writes expected/SMALL.TXT and SMALL.DAT: the empty file as it was made.
import os, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "sedit"))
import verda_layout as L

os.makedirs(os.path.join(here, "expected"), exist_ok=True)
L.write(os.path.join(here, "expected", "SMALL.TXT"), L.txt(10, 0, "Small", []))
L.write(os.path.join(here, "expected", "SMALL.DAT"), b"")
