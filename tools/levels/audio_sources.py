"""The sound of a level scene: the mixer with its three exposed volumes, the "AudioSources" object with
one source per kind of sound effect and per music track, and the board at the forest's edge where the
street music hands over to the forest's.

make_levels.py puts these into every level; check_levels.py reads CLIPS to check every clip a scene,
a prefab or the code names.
"""
import os

# Every clip of the game by resource path (without extension), under assets/Resources.
MUSIC = ["Main", "Forest", "Rain", "Home", "Bakery", "Grocer", "AccessoryShop", "Stationer", "FlowerStall",
         "Pharmacy", "TeaShop", "Dead1", "Dead2", "Dead3", "Ending"]
ENDING_EFFECTS = ["Sea", "Desert", "Mountain", "Rainforest"]
EFFECTS = ["DoorOpen", "DoorClose", "UmbrellaUp", "UmbrellaDown", "IceBreak1", "IceBreak2", "IceBreak3", "Click",
           "Buy", "ServiceBell", "AeolianBell", "Typing", "BicycleBell", "Horn", "MotorcyclePass", "CarPass",
           "Rain", "Splash", "SplashProtected", "SplashParticle", "SplashProtectedParticle"]
MUSIC_PATH = "Audio/Music/Music_"
EFFECT_PATH = "Audio/SoundEffect/Audio_"
ENDING_EFFECT_PATH = "Audio/SoundEffect/Ending/Audio_"
CLIPS = ([MUSIC_PATH + n for n in MUSIC] + [EFFECT_PATH + n for n in EFFECTS] +
         [ENDING_EFFECT_PATH + n for n in ENDING_EFFECTS])

# Effect names the code plays by name (door sequences, the umbrella, the ice, buttons), and the music
# names a building's `music` field may give.
CODE_EFFECTS = ["DoorOpen", "DoorClose", "UmbrellaUp", "UmbrellaDown", "IceBreak1", "IceBreak2", "IceBreak3",
                "Click", "Buy", "Typing"]
# Spots that ring their own source, and the clip it must hold.
SPOT_CLIPS = {"ServiceBell": "ServiceBell", "AeolianBell": "AeolianBell"}

# Mixer groups: the street and building music, the rain music, the effects. The settings write the
# three exposed volumes in decibels. Over them a fixed trim: each track is made at -18 LUFS, and the
# street as it is heard (its music, the rain bed and the rain on the umbrella together) would sit 3 LU
# above that and peak near full scale.
MIXER = [{"name": "Mix", "parent": "Master", "decibels": -3},
         {"name": "Music", "parent": "Mix", "exposed": "BGM_Main"},
         {"name": "Rain", "parent": "Mix", "exposed": "BGM_Rain"},
         {"name": "SFX", "parent": "Mix", "exposed": "SFX"}]

def _source(name, clip=None, loop=False, volume=1.0, play_on_awake=True, enabled=True, active=True, group="SFX"):
    comp = {"type": "AudioSource", "loop": loop, "volume": volume, "playOnAwake": play_on_awake,
            "outputGroup": group}
    if clip:
        comp["clip"] = clip
    if not enabled:
        comp["enabled"] = False
    o = {"name": name, "components": [comp]}
    if not active:
        o["active"] = False
    return o


def sources():
    """One source per kind. The one-shot sources carry no clip of their own; the loops are switched on and
    off (rain on the umbrella, splashes) or faded between 0 and 1 (hydrant jets, the two street tracks)."""
    return [
        _source("SFX_UI", play_on_awake=False),
        _source("SFX_Rain", EFFECT_PATH + "Rain", loop=True, enabled=False),
        _source("SFX_Door", play_on_awake=False),
        _source("SFX_Umbrella", play_on_awake=False),
        _source("SFX_Vehicle", play_on_awake=False),
        _source("SFX_Splash", EFFECT_PATH + "Splash", loop=True, enabled=False),
        _source("SFX_SplashParticle", EFFECT_PATH + "SplashParticle", loop=True, volume=0.0),
        _source("SFX_SplashProtectedParticle", EFFECT_PATH + "SplashProtectedParticle", loop=True, volume=0.0),
        _source("SFX_SplashProtected", EFFECT_PATH + "SplashProtected", loop=True, enabled=False),
        _source("SFX_IceBreak", play_on_awake=False),
        _source("BGM_Main", MUSIC_PATH + "Main", loop=True, group="Music"),
        _source("BGM_Forest", MUSIC_PATH + "Forest", loop=True, volume=0.0, play_on_awake=False, group="Music"),
        # Outdoors the rain bed plays at 0.8; indoors it is turned to 0.
        _source("BGM_Rain", MUSIC_PATH + "Rain", loop=True, volume=0.8, group="Rain"),
        # These start when their objects are switched on: game over, the finale, its landscapes.
        _source("BGM_Dead", active=False, group="Music"),
        _source("BGM_Ending", MUSIC_PATH + "Ending", active=False, group="Music"),
        _source("BGM_EndingEffect", loop=True, volume=0.0, active=False, group="SFX"),
        _source("BGM_AnotherEndingEffect", loop=True, volume=0.0, active=False, group="SFX"),
    ]


def spot_source(clip):
    """The sound a spot plays itself when it is used (the service bell, a wind chime), on the effects."""
    return {"type": "AudioSource", "clip": EFFECT_PATH + clip, "loop": False, "volume": 1.0, "playOnAwake": False,
            "outputGroup": "SFX"}


# What each kind of vehicle sounds like as it comes into view: its pass, and a sound every few of them
# add (a bicycle rings now and then, a car rarely hoots).
VEHICLE_SOUNDS = {
    "Bicycle": {"passSound": "", "sometimesSound": "BicycleBell", "sometimesEvery": 2},
    "Motorcycle": {"passSound": "MotorcyclePass", "sometimesSound": "", "sometimesEvery": 0},
    "Car": {"passSound": "CarPass", "sometimesSound": "Horn", "sometimesEvery": 5},
    "Truck": {"passSound": "CarPass", "sometimesSound": "Horn", "sometimesEvery": 3},
}


def vehicle_sounds(kind):
    """The CarRender fields of a vehicle template of this kind."""
    return dict(VEHICLE_SOUNDS[kind])


def audio_objects():
    """The scene's first objects: the mixer comes before every manager, so the settings find its
    parameters when they apply the stored volumes."""
    mixer = {"name": "AudioMixer", "components": [{"type": "AudioMixerManager", "audioMixer": MIXER}]}
    return [mixer, {"name": "AudioSources", "children": sources()}]




def _nodes(node, trail=""):
    name = f"{trail}/{node.get('name', '?')}"
    yield node, name
    for c in node.get("children", []):
        yield from _nodes(c, name)


def clip_faults(level, roots):
    """What keeps a level from finding its sound: the sources and the mixer missing or doubled, a clip
    a source or a building names that is not one of the game's clips."""
    where = f"Level{level}"
    faults = []
    nodes = [n for r in roots for n in _nodes(r)]
    holders = [n for n, _ in nodes if n.get("name") == "AudioSources"]
    if len(holders) != 1:
        faults.append(f"{where}: {len(holders)} objects named AudioSources, expected one")
    else:
        names = [c.get("name") for c in holders[0].get("children", [])]
        wanted = [s["name"] for s in sources()]
        for n in wanted:
            if names.count(n) != 1:
                faults.append(f"{where}: AudioSources has {names.count(n)} children {n}, expected one")
    exposed = {g.get("exposed") for n, _ in nodes for c in n.get("components", [])
               if c.get("type") == "AudioMixerManager" for g in c.get("audioMixer", [])}
    for p in ("BGM_Main", "BGM_Rain", "SFX"):
        if p not in exposed:
            faults.append(f"{where}: no AudioMixerManager exposes {p}")
    for n, path in nodes:
        for c in n.get("components", []):
            if c.get("type") == "AudioSource" and c.get("clip") and c["clip"] not in CLIPS:
                faults.append(f"{where}: {path}: AudioSource clip \"{c['clip']}\" is none of the game's clips")
            if c.get("type") in ("Shop", "Home") and MUSIC_PATH + c.get("music", "") not in CLIPS:
                faults.append(f"{where}: {path}: {c['type']} music \"{c.get('music', '')}\" is none of the game's music")
            if c.get("type") == "CarRender":
                for key in ("passSound", "sometimesSound"):
                    if c.get(key) and c[key] not in EFFECTS:
                        faults.append(f"{where}: {path}: CarRender {key} \"{c[key]}\" is none of the game's effects")
        faults += _spot_source_faults(where, n, path)
    return faults


def _spot_source_faults(where, node, path):
    """A service bell or wind chime rings its own source: one on the same object, with its clip, silent until
    rung."""
    kinds = [c["type"] for c in node.get("components", []) if c.get("type") in SPOT_CLIPS]
    if not kinds:
        return []
    wanted = EFFECT_PATH + SPOT_CLIPS[kinds[0]]
    own = [c for c in node["components"] if c.get("type") == "AudioSource"]
    if len(own) != 1 or own[0].get("clip") != wanted or own[0].get("playOnAwake", True):
        return [f"{where}: {path}: {kinds[0]} needs one AudioSource with clip \"{wanted}\" and playOnAwake false"]
    return []


def missing_clip_files(resources):
    """Every clip the game names, the code's own names included, once the clips folder is there."""
    if not os.path.isdir(os.path.join(resources, "Audio")):
        return []
    named = CLIPS + [EFFECT_PATH + n for n in CODE_EFFECTS] + [MUSIC_PATH + f"Dead{lv}" for lv in (1, 2, 3)]
    return [f"assets/Resources/{c}: no .ogg or .wav" for c in dict.fromkeys(named)
            if not any(os.path.exists(os.path.join(resources, c + ext)) for ext in (".ogg", ".wav"))]
