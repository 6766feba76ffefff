"""The scene-file nodes every level generator writes: objects and trigger boxes."""


def obj(name, pos=None, components=None, children=None, **extra):
    o = {"name": name}
    for key in ("tag", "layer", "active"):
        if key in extra:
            o[key] = extra[key]
    if pos is not None:
        o["position"] = [round(p, 3) for p in pos]
    if "scale" in extra:
        o["scale"] = extra["scale"]
    if "rotation" in extra:
        o["rotation"] = extra["rotation"]
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def box(size, offset=(0, 0), trigger=True):
    return {"type": "BoxCollider2D", "isTrigger": trigger, "size": [round(s, 3) for s in size],
            "offset": [round(o, 3) for o in offset]}
