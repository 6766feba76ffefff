"""Level checks of the fire hydrants, called by check_levels.py on the expanded scene of each level.

- Every hydrant stands under the FireHydrantManager, carries the tag "FireHydrant" with a trigger area, and has
  the children its code looks up by name: the four edges, the shielded and broken looks, a cap for each side it
  sprays, and both jets. A jet has its "Center" and "Bottom", a "HorSpray" trigger area, and pieces named
  "Part..." each with a sprite, a mask below it and its "Edge" and "StartEdge".
- From level 2 on, no spraying jet (its pieces, its ground splash and its wet area) reaches a street lamp, a
  door, a spot or a checkpoint: the figure would have to use them standing in the water.
"""

HYDRANT_CHILDREN = ["LeftEdge", "RightEdge", "LeftBottomEdge", "RightBottomEdge", "Image_FireHydrantProtected",
                    "Image_FireHydrantBroken", "Splashes_Left", "Splashes_Right"]
SIDES = {"Left": ("Left",), "Right": ("Right",), "Both": ("Left", "Right")}


def _walk(node, x=0.0, trail=""):
    """Every object below `node` with its world x and its path."""
    x += node.get("position", [0, 0])[0]
    name = f"{trail}/{node.get('name', '?')}"
    yield node, x, name
    for c in node.get("children", []):
        yield from _walk(c, x, name)


def _component(node, kind):
    return next((c for c in node.get("components", []) if c["type"] == kind), None)


def _child(node, name):
    return next((c for c in node.get("children", []) if c.get("name") == name), None)


def _span(node, x):
    """The x range a node's sprites and colliders cover, or None."""
    spans = []
    for c in node.get("components", []):
        if c["type"] == "SpriteRenderer" and "size" in c:
            w, px = c["size"][0], c.get("pivot", [0.5, 0.5])[0]
            spans.append((x - px * w, x + (1 - px) * w))
        elif c["type"] == "BoxCollider2D":
            w, off = c.get("size", [1, 1])[0], c.get("offset", [0, 0])[0]
            spans.append((x + off - w / 2, x + off + w / 2))
    if not spans:
        return None
    return min(s[0] for s in spans), max(s[1] for s in spans)


def _tree_span(node, x):
    """The same over a node (at world x) and everything below it."""
    spans = [s for n, nx, _ in _walk(node, x - node.get("position", [0, 0])[0]) if (s := _span(n, nx))]
    return (min(s[0] for s in spans), max(s[1] for s in spans)) if spans else None


def _jet_faults(where, jet):
    faults = []
    if _component(jet, "FireHydrant_Water") is None:
        faults.append(f"{where} has no FireHydrant_Water")
    if _component(jet, "Animator") is None:
        faults.append(f"{where} has no Animator for \"StartSplash\"")
    faults += [f"{where} has no {n}" for n in ("Center", "Bottom") if _child(jet, n) is None]
    sprays = [n for n, _, _ in _walk(jet) if n.get("tag") == "HorSpray" and _component(n, "BoxCollider2D")]
    if not sprays:
        faults.append(f"{where} has no trigger area tagged HorSpray")
    pieces = [n for n, _, _ in _walk(jet) if "Part" in n.get("name", "") and _component(n, "SpriteRenderer")]
    if not pieces:
        faults.append(f"{where} has no drawn pieces named Part...")
    for p in pieces:
        at = f"{where}/{p['name']}"
        if not any(_component(n, "SpriteMask") for n, _, _ in _walk(p)):
            faults.append(f"{at} has no SpriteMask to trim it")
        faults += [f"{at} has no {n}" for n in ("Edge", "StartEdge") if _child(p, n) is None]
    return faults


def _hydrant_faults(where, hydrant, kind):
    faults = []
    if hydrant.get("tag") != "FireHydrant" or _component(hydrant, "BoxCollider2D") is None:
        faults.append(f"{where} needs the tag FireHydrant and a trigger area")
    wanted = HYDRANT_CHILDREN + [f"Image_FireHydrant{side}" for side in SIDES.get(kind, ())]
    faults += [f"{where} has no {n}" for n in wanted if _child(hydrant, n) is None]
    for side in ("Left", "Right"):
        jet = _child(hydrant, f"Splashes_{side}")
        if jet is not None:
            faults += _jet_faults(f"{where}/Splashes_{side}", jet)
    return faults


def _obstacles(roots):
    """(name, span) of what a jet must not reach: street lamps, doors, spots and checkpoints."""
    out = []
    for root in roots:
        for node, x, name in _walk(root):
            parent = name.rsplit("/", 2)[-2] if name.count("/") > 1 else ""
            if parent in ("StreetLights", "Spots", "Checkpoints") or node.get("name") == "Door":
                # A lamp is in the way by its post; its glow is only light.
                pole = _child(node, "Pole") if parent == "StreetLights" else None
                span = _span(pole, x + pole.get("position", [0, 0])[0]) if pole else _span(node, x)
                if span:
                    out.append((name, span))
    return out


def hydrant_faults(level, roots):
    faults = []
    managers = [(n, x) for r in roots for n, x, _ in _walk(r) if _component(n, "FireHydrantManager")]
    if len(managers) != 1:
        return [f"Level{level}: {len(managers)} FireHydrantManagers, one wanted"]
    managed = {id(n) for n, _, _ in _walk(managers[0][0])}
    obstacles = _obstacles(roots)
    for root in roots:
        for node, x, name in _walk(root):
            hydrant = _component(node, "FireHydrant")
            if hydrant is None:
                continue
            where = f"Level{level}: {name}"
            if id(node) not in managed:
                faults.append(f"{where} does not stand under the FireHydrantManager")
            kind = hydrant.get("hydrantType", "Left")
            faults += _hydrant_faults(where, node, kind)
            if level == 1:
                continue  # the first street's hydrants stay dry
            for side in SIDES.get(kind, ()):
                jet = _child(node, f"Splashes_{side}")
                span = jet and _tree_span(jet, x + jet.get("position", [0, 0])[0])
                if not span:
                    continue
                faults += [f"{where}: its {side.lower()} jet ({span[0]:.2f} to {span[1]:.2f}) reaches {other} "
                           f"({o[0]:.2f} to {o[1]:.2f})" for other, o in obstacles if o[0] < span[1] and span[0] < o[1]]
    return faults
